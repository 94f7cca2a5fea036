#pragma once
// Tweens that change values: the shared stepping (ease, incremental loops, target checks) and the
// getter / setter tween of plain values. Internal to the tween library.
#include <cmath>
#include <functional>
#include <type_traits>

#include "platform/core/math.h"
#include "platform/tween/tween_core.h"

namespace eng::detail {

class Tweener : public Tween {
public:
    Tweener(TweenManager* manager, double seconds) : Tween(manager, false) {
        duration = std::max(0.0, seconds);
        inverseDuration = duration > 0 ? static_cast<float>(1 / duration) : 0.f;
    }

    bool Startup() final;
    bool ApplyTween(double prevPosition, int prevCompletedLoops, int newCompletedSteps,
                    bool useInversePosition, UpdateMode mode) final;

    // From(): tweens that support it read the current value now and jump to the end value.
    virtual bool CanFrom() const { return false; }
    virtual void ApplyFrom() {}

protected:
    // Reads the start values and resolves From and relative into start and end.
    virtual void Capture() = 0;
    // Sets the value for normalized time `u` of a loop; `increments` whole changes are added first.
    virtual void ApplyAt(float u, int increments) = 0;
    float Eased(float u) const {
        // The default ease inline (the same formula as Evaluate's), the rest through the table.
        if (ease == Ease::OutQuad && u > 0 && u < 1) return -u * (u - 2);
        return Evaluate(ease, u, overshootOrAmplitude(), period());
    }
};

// A delayed call: a tween with nothing to set; its callback is the step action.
class CallTweener : public Tweener {
public:
    using Tweener::Tweener;

protected:
    void Capture() override {}
    void ApplyAt(float, int) override {}
};

template <class T>
struct ValueMath {
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T At(const T& start, const T& change, double k) { return start + change * static_cast<float>(k); }
};

template <>
struct ValueMath<int> {
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    // Rounds half to even, as the managed runtimes do.
    static int At(int start, int change, double k) {
        return static_cast<int>(std::nearbyint(start + change * k));
    }
};

template <>
struct ValueMath<Color> {
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color At(const Color& s, const Color& c, double k) {
        float f = static_cast<float>(k);
        return {s.r + c.r * f, s.g + c.g * f, s.b + c.b * f, s.a + c.a * f};
    }
};

// The getter and setter a caller gives a value tween.
template <class T>
struct FunctionAccess {
    std::function<void(T)> set;
    std::function<T()> get;
    T Get() const { return get(); }
    void Set(const T& v) const { set(v); }
};

// A value tween read and written through `Access` (its Get and Set): a caller's functions, or a slot of
// a transform (slot_access.h).
template <class T, class Access = FunctionAccess<T>>
class ValueTweener : public Tweener {
public:
    using M = ValueMath<T>;
    ValueTweener(TweenManager* manager, Access access, T end, double seconds)
        : Tweener(manager, seconds), access_(std::move(access)), endArg_(end) {}

    bool CanFrom() const override { return true; }
    void ApplyFrom() override {
        end_ = access_.Get();  // From tweens back to the value read now
        access_.Set(relative ? M::Add(end_, endArg_) : endArg_);
    }
    // A plain frame: one loop, no parent, so no increments (as Tweener::ApplyTween computes them).
    bool StepPlain(double) override {
        ApplyPlain(static_cast<float>(position * inverseDuration));
        return !Alive();
    }
    PlainFloat PlainFloatData() const override {
        if constexpr (std::is_same_v<T, float> && std::is_same_v<Access, FunctionAccess<T>>) {
            if (ease == Ease::OutQuad && !Has(&TweenExtras::onUpdate))
                return {&access_.set, start_, change_, end_};
        }
        return {};
    }
    // The manager's ordinary frame, in one call: what MovePlain does through StepPlain.
    bool PlainFrame(double to) override {
        position = to;
        ApplyPlain(static_cast<float>(to * inverseDuration));
        if (!Alive()) return true;
        return Fire(&TweenExtras::onUpdate);
    }

protected:
    void Capture() override {
        if (isFrom) {
            start_ = relative ? M::Add(end_, endArg_) : endArg_;
        } else {
            start_ = access_.Get();
            end_ = relative ? M::Add(start_, endArg_) : endArg_;
        }
        change_ = M::Sub(end_, start_);
    }
    void ApplyAt(float u, int increments) final {
        float e = Eased(u);
        // The ends are set as captured, not recomputed, so a finished tween sits exactly on them.
        if (increments == 0 && e == 1) return access_.Set(end_);
        if (increments == 0 && e == 0) return access_.Set(start_);
        access_.Set(M::At(start_, change_, static_cast<double>(increments) + e));
    }

private:
    // ApplyAt without increments (what a plain frame has): the same values, fewer steps.
    void ApplyPlain(float u) {
        float e = Eased(u);
        if (e == 1) return access_.Set(end_);
        if (e == 0) return access_.Set(start_);
        access_.Set(M::At(start_, change_, e));
    }

    // What every frame reads first (the setter), next to the tween's own state; a getter runs only at start.
    Access access_;
    T start_{}, end_{}, change_{};
    T endArg_;
};

}  // namespace eng::detail

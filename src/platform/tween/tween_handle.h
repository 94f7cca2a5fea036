#pragma once
// Weak handles to tweens and sequences. A handle is a small copyable value; once its tween is killed
// (or completed and auto-killed, or its target destroyed, or the context gone) every call is a no-op
// and every query answers "not active". A handle never dangles.
#include <functional>
#include <memory>
#include <string>

#include "platform/tween/ease.h"
#include "platform/tween/tween_types.h"

namespace eng {

class Object;

namespace detail {
class Tween;
class Sequence;
struct HandleAccess;
}  // namespace detail

class TweenHandle {
public:
    TweenHandle() = default;

    // Settings. Ease, id, target and callbacks can change at any time (also on a tween inside a
    // sequence); delay, loops, relative and From only before the tween first updates; the rest
    // only on a tween that is not inside a sequence.
    TweenHandle& SetEase(Ease e);
    TweenHandle& SetEase(Ease e, float overshootOrAmplitude, float period = 0);
    TweenHandle& SetDelay(float seconds);
    // -1 loops forever; 0 means 1.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetAutoKill(bool autoKill);
    TweenHandle& SetUpdate(bool unscaledTime);
    // The tween is killed without callbacks once the target is destroyed. A transform stands for its
    // GameObject, the target of the transform shortcuts.
    TweenHandle& SetTarget(Object* target);
    TweenHandle& SetId(std::string id);
    TweenHandle& SetRelative(bool relative = true);
    // Reads the current value now, jumps to the end value and animates back to the current one.
    // Call SetRelative first when the end value is an offset. Shakes, punches, jumps, paths, axis-add
    // rotations and sequences ignore it.
    TweenHandle& From();

    TweenHandle& OnStart(std::function<void()> cb);  // once, when first started (after the delay)
    TweenHandle& OnPlay(std::function<void()> cb);   // on start and each time it resumes playing
    TweenHandle& OnUpdate(std::function<void()> cb);
    TweenHandle& OnStepComplete(std::function<void()> cb);  // every loop
    TweenHandle& OnComplete(std::function<void()> cb);      // once, at the very end
    TweenHandle& OnKill(std::function<void()> cb);          // when killed, also by auto-kill
    TweenHandle& OnPause(std::function<void()> cb);
    TweenHandle& OnRewind(std::function<void()> cb);

    // Control; ignored on a tween inside a sequence.
    void Play();
    void Pause();
    // Rewinds (delay included) and plays again; start values stay those first captured.
    void Restart();
    // Back to the start values, paused.
    void Rewind();
    // Jumps to the end values (OnComplete runs); nothing for endless loops.
    void Complete();
    // With `complete`, Complete() first. OnKill runs either way.
    void Kill(bool complete = false);
    // Jumps to `seconds` counted over all loops (without delay); OnStart and step callbacks do not run.
    void Goto(float seconds, bool andPlay = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Time played, over all loops, without delay.
    float Elapsed() const;
    // One loop, without delay.
    float Duration() const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }
    // Both refer to the same tween (or both to none).
    bool operator==(const TweenHandle& other) const;

protected:
    friend struct detail::HandleAccess;
    explicit TweenHandle(std::weak_ptr<detail::Tween> tween) : tween_(std::move(tween)) {}
    // The tween if active (a lost target kills it here).
    std::shared_ptr<detail::Tween> Live() const;
    // The tween if it can be controlled: active and not inside a sequence.
    std::shared_ptr<detail::Tween> Controllable() const;
    // The tween if its timeline can still change: controllable and not yet updated.
    std::shared_ptr<detail::Tween> Unstarted() const;

    std::weak_ptr<detail::Tween> tween_;
};

class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;

    // After everything so far.
    SequenceHandle& Append(TweenHandle t);
    // At the same start time as the last tween, interval or callback placed.
    SequenceHandle& Join(TweenHandle t);
    SequenceHandle& Insert(float atSeconds, TweenHandle t);
    // At the start, moving everything else later.
    SequenceHandle& Prepend(TweenHandle t);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> cb);
    SequenceHandle& InsertCallback(float atSeconds, std::function<void()> cb);

private:
    friend struct detail::HandleAccess;
    explicit SequenceHandle(std::weak_ptr<detail::Tween> tween) : TweenHandle(std::move(tween)) {}
    std::shared_ptr<detail::Sequence> Building() const;
    template <class Place>
    SequenceHandle& Add(const TweenHandle& t, Place place);
};

}  // namespace eng

#pragma once
// The game clock: scaled and unscaled time, frame count and the fixed step.

namespace eng {

class GameTime {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // Largest scaled frame time the fixed-step loop catches up on (avoids a spiral after a stall).
    static constexpr float kMaximumDeltaTime = 1.f / 3.f;

    float time() const { return inFixedStep_ ? fixedTime_ : time_; }
    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float unscaledTime() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedTime() const { return fixedTime_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    int frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Engine side.
    void BeginFrame(float realDt) {
        ++frameCount_;
        unscaledDeltaTime_ = realDt;
        unscaledTime_ += realDt;
        deltaTime_ = realDt * timeScale_;
        if (deltaTime_ > kMaximumDeltaTime) deltaTime_ = kMaximumDeltaTime;
        time_ += deltaTime_;
    }
    void SetInFixedStep(bool on) { inFixedStep_ = on; }
    void AdvanceFixed() { fixedTime_ += kFixedDeltaTime; }

private:
    float time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0, fixedTime_ = 0;
    float timeScale_ = 1;
    int frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace eng

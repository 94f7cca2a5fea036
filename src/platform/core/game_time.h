#pragma once
// The game clock: scaled and unscaled time, frame count and the fixed step. Clocks are kept in
// double so that hours of play keep frame precision (a float clock drifts by seconds after hours);
// frame deltas are float.

namespace eng {

class GameTime {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // Largest scaled frame time the fixed-step loop catches up on (avoids a spiral after a stall).
    static constexpr float kMaximumDeltaTime = 1.f / 3.f;

    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedTime() const { return fixedTime_; }
    // How far this frame is between the last fixed step and the next, 0..1: a body moved in the fixed
    // step is shown at lerp(previous, current, fixedInterpolation()) to move smoothly at any frame rate.
    float fixedInterpolation() const { return fixedInterpolation_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    int frameCount() const { return frameCount_; }
    // A run a player plays, whose frames follow the display (not a run driven frame by frame): what works
    // off the frame may hand its results over when they are ready rather than on a fixed frame.
    bool realTime() const { return realTime_; }
    void SetRealTime(bool on) { realTime_ = on; }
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
    void SetFixedInterpolation(double f) {
        fixedInterpolation_ = static_cast<float>(f < 0 ? 0 : (f > 1 ? 1 : f));
    }

private:
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedInterpolation_ = 0;
    float timeScale_ = 1;
    int frameCount_ = 0;
    bool inFixedStep_ = false;
    bool realTime_ = false;
};

}  // namespace eng

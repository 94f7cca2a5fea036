#pragma once
// The fault detector: a game whose visible state does not move for a long while of game time is stuck.
// The caller describes what it sees each step as a signature; any change of it counts as progress.
#include <string>

namespace cr::autoplay {

class StallWatch {
public:
    explicit StallWatch(double limitSeconds) : limit_(limitSeconds) {}
    // Notes what is seen at game time `time`.
    void Observe(double time, const std::string& signature);
    // True once the signature has stayed the same for longer than the limit.
    bool Stalled() const { return stalledFor() > limit_; }
    double stalledFor() const { return last_ - since_; }
    const std::string& signature() const { return signature_; }
    double limit() const { return limit_; }
    // Forgets the history (a new step begins).
    void Reset() { started_ = false; }

private:
    double limit_;
    bool started_ = false;
    std::string signature_;
    double since_ = 0, last_ = 0;
};

}  // namespace cr::autoplay

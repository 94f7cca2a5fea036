#pragma once
// Legacy clip playback for objects without a state machine (a card's wings, a pop-in of a prop): named
// clips, Play, CrossFade, Stop, with the same markers as the animator. A clip that does not loop stops at
// its end and keeps its last pose.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_player.h"
#include "platform/anim/pose_rig.h"

namespace eng {

class Animation : public AnimationPlayer {
public:
    const char* TypeName() const override { return "Animation"; }
    std::string DescribeJson() const override;

    // The clip played when the component starts (if playAutomatically) and by Play().
    ClipPtr clip;
    bool playAutomatically = true;

    // A clip under a name; the same name replaces the earlier clip.
    void AddClip(std::string name, ClipPtr clip);
    void AddClip(ClipPtr clip);
    ClipPtr GetClip(std::string_view name) const;
    int clipCount() const { return static_cast<int>(clips_.size()); }

    // Plays the default clip, or the named one, at once; a clip already playing goes on. False when
    // there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Blends from what is shown now to the named clip, started from its beginning, over `seconds`.
    bool CrossFade(std::string_view name, float seconds = 0.3f);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const { return current_.playing; }
    // Stops playback; the joints keep the pose they have.
    void Stop();
    // Seconds into the clip playing (or last played).
    float time() const { return static_cast<float>(current_.seconds); }

    void Advance(float dt) override;

protected:
    void Start() override;

private:
    struct Entry {
        std::string name;
        BoundClip bound;
    };
    struct Playhead {
        int clip = -1;
        double seconds = 0, last = 0;
        bool fresh = true, playing = false;
    };
    int Find(std::string_view name) const;
    void Rebuild();
    void Begin(int clip, float fadeSeconds);
    void Step(Playhead& p, float step);
    bool FireMarkers(Playhead& p, uint32_t serial);

    std::vector<Entry> clips_;
    PoseRig rig_;
    bool rebuildWanted_ = true, rigResolved_ = false, posed_ = false;
    Playhead current_, source_;
    bool fading_ = false, fadeFromSnapshot_ = false;
    float fadeElapsed_ = 0, fadeDuration_ = 0;
    uint32_t serial_ = 0;
    Pose target_, sourcePose_, snapshot_, output_;
};

}  // namespace eng

#pragma once
// The host off the phone: answers from settings, logs tips and dialogs, and grants rewarded videos
// itself - at once, or after a skippable stand-in of settings.videoSeconds (unscaled).
#include "platform/core/object.h"
#include "platform/host/host_bridge.h"
#include "platform/host/video_presenter.h"

namespace eng {

class Context;

class DesktopHost : public HostBridge {
public:
    explicit DesktopHost(HostSettings settings = {});
    // Lives within its context (the video stand-in runs on its engine).
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    bool IsOnDevice() const override { return false; }
    const HostSettings& settings() const override { return settings_; }
    HostValue Call(const std::string& method, const std::vector<HostValue>& args = {}) override;

    // The state code of the last "changeState"; -1 before the first.
    int lastState() const { return lastState_; }
    // Set by "exit"; the application loop ends the run.
    bool quitRequested() const { return quitRequested_; }

    // The video stand-in is showing (the reward has not come yet).
    bool videoShowing() const { return videoShowing_; }
    float videoSecondsLeft() const;
    // The player skipped the stand-in: the reward comes now.
    void SkipVideo();
    // The stand-in was closed: no reward.
    void CancelVideo();
    // Draws the stand-in from now on, while `owner` lives (null: no presenter).
    void SetVideoPresenter(VideoPresenter* presenter, Object* owner);

private:
    void OpenVideo();
    void AdvanceVideo();
    VideoPresenter* Presenter() const { return presenterOwner_ ? presenter_ : nullptr; }

    HostSettings settings_;
    int lastState_ = -1;
    bool quitRequested_ = false;
    bool videoShowing_ = false;
    int videoFrame_ = 0;       // frame the stand-in opened in
    double videoWatched_ = 0;  // unscaled seconds since
    Context* ctx_ = nullptr;   // set with the engine hook, on the first delayed video
    int systemId_ = 0;
    VideoPresenter* presenter_ = nullptr;
    Ref<Object> presenterOwner_;
};

}  // namespace eng

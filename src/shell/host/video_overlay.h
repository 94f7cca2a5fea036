#pragma once
// The desktop stand-in of a rewarded video, on the top canvas layer: a dimmed screen, a video card with a
// count-down ring and a close button. The host runs the video; this only draws it, and its close button
// tells the host that the player gave up (no reward).
#include "platform/core/core.h"
#include "platform/host/video_presenter.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace cr {

class VideoOverlay : public eng::Component, public eng::VideoPresenter {
public:
    const char* TypeName() const override { return "VideoOverlay"; }

    // Builds the overlay (hidden) under `layer` and makes it the desktop host's presenter.
    static VideoOverlay* Install(eng::Transform* layer);

    void VideoOpened(float seconds) override;
    void VideoProgress(float secondsLeft) override;
    void VideoClosed(bool granted) override;
    void OnClickClose();

    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> countdownText;
    eng::Ref<eng::Image> ring;
    eng::Ref<eng::Transform> playIcon;
    eng::Ref<eng::Button> closeBtn;

private:
    void Build();
    float seconds_ = 0;
};

}  // namespace cr

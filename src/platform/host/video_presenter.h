#pragma once
// What the player sees of a rewarded video off the phone. The host runs the video (its count-down, the
// grant, the close); a presenter only draws it. The game installs one that draws on its own canvas.
namespace eng {

class VideoPresenter {
public:
    virtual ~VideoPresenter() = default;
    virtual void VideoOpened(float seconds) = 0;
    // Every frame while the video runs.
    virtual void VideoProgress(float secondsLeft) = 0;
    // Ended: `granted` when it ran out (the reward follows at once), false when the player closed it.
    virtual void VideoClosed(bool granted) = 0;
};

}  // namespace eng

#pragma once
// Fades the screen to opaque around scene changes. Show fades in over 0.5 s and runs the notice's
// callback 0.2 s after; Hide (or "gameInitCompete") fades out over 0.5 s, then deactivates.
#include "shell/panels/view_mediator.h"

namespace cr {

class TransitionPanelView;

class TransitionPanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "TransitionPanelMediator";
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kLoadDelaySeconds = 0.2f;
    TransitionPanelMediator();

    std::vector<std::string> ListNotificationInterests() const override;
    void RegisterListenEvent() override;
    void Show(PNoticeInfo info) override;
    void Hide(std::function<void()> callBack) override;

private:
    TransitionPanelView* View() const;
    void FadeBackdrop(float from, float to, std::function<void()> done);
};

}  // namespace cr

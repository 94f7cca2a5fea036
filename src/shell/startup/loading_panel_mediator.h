#pragma once
// Drives the loading panel: plays the gem indicator while shown and has the first screens' sprites painted
// ahead meanwhile; on "gameInitCompete" it stays up a few frames more while the scene just built has its
// sprites painted (and hides at once where nothing paints them).
#include "platform/tween/tween.h"
#include "shell/panels/view_mediator.h"

namespace cr {

class LoadingPanelView;

class LoadingPanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "LoadingPanelMediator";
    LoadingPanelMediator();

    std::vector<std::string> ListNotificationInterests() const override;
    void RegisterListenEvent() override;
    void Show(PNoticeInfo info) override;
    void Hide(std::function<void()> callBack) override;

    // The looping indicator, built on the first show and kept for the life of the mediator.
    eng::SequenceHandle loadAni;

private:
    LoadingPanelView* View() const;
    void ResetGems();
    void HideOncePainted();
    void BuildIndicator();
    bool built_ = false;
};

}  // namespace cr

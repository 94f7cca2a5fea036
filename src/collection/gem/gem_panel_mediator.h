#pragma once
// Drives the coin counter: follows every coin change and grants the video coin bonus.
#include "shell/panels/view_mediator.h"

namespace cr {

class GemPanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "GemPanelMediator";
    GemPanelMediator();

    std::vector<std::string> ListNotificationInterests() const override;
    void RegisterListenEvent() override;
    void BindUIEvent() override;
    void Show(PNoticeInfo info) override;
    void OnClickReWardGemBtn();

private:
    void RefreshCoins();
};

}  // namespace cr

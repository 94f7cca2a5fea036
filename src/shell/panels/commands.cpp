#include "shell/panels/commands.h"

#include "data/data_manager.h"
#include "platform/core/core.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/mediator_factory.h"
#include "shell/panels/p_notice_info.h"
#include "shell/panels/player_data_proxy.h"
#include "shell/panels/view_mediator.h"

namespace cr {

void StartUpCommand::Execute(const eng::hub::Notification&) {
    auto& facade = GameFacade::Instance();
    if (facade.HasProxy(PlayerDataProxy::NAME)) return;
    facade.RegisterProxy(std::make_unique<PlayerDataProxy>(&DataManager::Instance().GetPlayerData()));
}

static const PNoticeInfo* NoticeOf(const eng::hub::Notification& n) {
    return std::any_cast<PNoticeInfo>(&n.body);
}

void ShowPanelCommand::Execute(const eng::hub::Notification& n) {
    const PNoticeInfo* info = NoticeOf(n);
    if (!info) {
        eng::LogWarning("showPanel without a panel notice");
        return;
    }
    auto& facade = GameFacade::Instance();
    std::string mediatorName = info->megName + "Mediator";
    if (auto* existing = dynamic_cast<ViewMediator*>(facade.RetrieveMediator(mediatorName))) {
        existing->Show(*info);
        return;
    }
    std::unique_ptr<ViewMediator> mediator = MediatorFactory::CreateMediator(mediatorName);
    if (!mediator) {
        eng::LogWarning("面板" + info->megName + "不存在");
        return;
    }
    ViewMediator* raw = mediator.get();
    PNoticeInfo copy = *info;
    raw->Init([raw, copy] { raw->Show(copy); });
    // A panel whose view could not be built is not registered, so a later show tries again.
    if (raw->view()) facade.RegisterMediator(std::move(mediator));
}

void HidePanelCommand::Execute(const eng::hub::Notification& n) {
    const PNoticeInfo* info = NoticeOf(n);
    if (!info) return;
    auto* mediator =
        dynamic_cast<ViewMediator*>(GameFacade::Instance().RetrieveMediator(info->megName + "Mediator"));
    if (mediator) mediator->Hide(info->callback);
}

}  // namespace cr

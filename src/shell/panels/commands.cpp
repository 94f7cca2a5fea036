#include "shell/panels/commands.h"

#include "data/data_manager.h"
#include "platform/core/core.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/mediator_factory.h"
#include "shell/panels/p_notice_info.h"
#include "shell/panels/panel_scope.h"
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
    // A panel's motion belongs to the panel, not to whichever component asked for it: a card or a
    // scene that goes away while the panel opens or folds must not leave it half open for ever.
    eng::OwnerOnly panelsOwnTheirMotion;
    auto& facade = GameFacade::Instance();
    std::string mediatorName = info->megName + "Mediator";
    if (auto* existing = dynamic_cast<ViewMediator*>(facade.RetrieveMediator(mediatorName))) {
        if (existing->BelongsToScene()) PanelScope::Adopt(info->megName);
        if (existing->IsBuilding())
            existing->QueueShow(*info);
        else
            existing->Show(*info);
        return;
    }
    std::unique_ptr<ViewMediator> mediator = MediatorFactory::CreateMediator(mediatorName);
    if (!mediator) {
        eng::LogWarning("面板" + info->megName + "不存在");
        return;
    }
    // The name is taken before the view is built: a show of the same panel from inside its first show
    // finds this mediator (and waits for it) instead of building a second one.
    ViewMediator* raw = mediator.get();
    facade.RegisterMediator(std::move(mediator));
    PNoticeInfo copy = *info;
    // A panel whose view could not be built leaves the hub again, so a later show tries again.
    if (!raw->BuildAndShow(copy))
        facade.RemoveMediator(mediatorName);
    else if (raw->BelongsToScene())
        PanelScope::Adopt(copy.megName);
}

void HidePanelCommand::Execute(const eng::hub::Notification& n) {
    const PNoticeInfo* info = NoticeOf(n);
    if (!info) return;
    eng::OwnerOnly panelsOwnTheirMotion;
    auto* mediator =
        dynamic_cast<ViewMediator*>(GameFacade::Instance().RetrieveMediator(info->megName + "Mediator"));
    if (mediator) mediator->Hide(info->callback);
}

}  // namespace cr

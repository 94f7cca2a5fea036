/*
 * Turns static show, hide and send calls into hub notifications, which the registered commands
 * carry out on the panels' mediators. The facade lives in the current context and is created by
 * the first Instance call. The static calls check Exists first, so they never create it
 * themselves. Whether a panel is shown is read from its mediator, not recorded here.
 */
#include "shell/panels/game_facade.h"

#include "platform/core/core.h"
#include "shell/panels/commands.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/p_notice_info.h"
#include "shell/panels/view_mediator.h"
#include "shell/panels/view_name.h"

namespace cr {

GameFacade& GameFacade::Instance() {
    auto& ctx = eng::Context::Current();
    if (auto* f = ctx.FindService<GameFacade>()) return *f;
    // Stored in the context before it is initialized, so a lookup made during initialization finds
    // this facade.
    auto& f = ctx.SetService(std::make_unique<GameFacade>());
    f.Initialize();
    return f;
}

bool GameFacade::Exists() {
    auto* ctx = eng::Context::TryCurrent();
    return ctx && ctx->FindService<GameFacade>();
}

void GameFacade::InitializeController() {
    RegisterCommand(PNotice::START_UP, [] { return std::make_unique<StartUpCommand>(); });
    RegisterCommand(PNotice::SHOW_PANEL, [] { return std::make_unique<ShowPanelCommand>(); });
    RegisterCommand(PNotice::HIDE_PANEL, [] { return std::make_unique<HidePanelCommand>(); });
}

void GameFacade::Init() {
    // Sending this again is harmless: the command returns early once the player-data proxy is
    // registered.
    SendNotification(PNotice::START_UP);
}

void GameFacade::ShowView(const std::string& viewName, std::function<void()> callBack,
                          std::vector<std::any> args) {
    if (!Exists()) return;
    Instance().SendNotification(PNotice::SHOW_PANEL,
                                PNoticeInfo(viewName, std::move(callBack), std::move(args)));
}

void GameFacade::HideView(const std::string& viewName, std::function<void()> callBack,
                          std::vector<std::any> args) {
    // Here the callback is dropped without running, as it is when the panel has no mediator, so a
    // caller must not depend on it.
    if (!Exists()) return;
    Instance().SendNotification(PNotice::HIDE_PANEL,
                                PNoticeInfo(viewName, std::move(callBack), std::move(args)));
}

void GameFacade::Send(const std::string& messageName, std::any info) {
    if (!Exists()) return;
    Instance().SendNotification(messageName, std::move(info));
}

bool GameFacade::IsShown(const std::string& viewName) {
    if (!Exists()) return false;
    // The commands build the same name from panel name plus "Mediator"; the two must stay in step.
    auto* m = dynamic_cast<ViewMediator*>(Instance().RetrieveMediator(viewName + "Mediator"));
    return m && m->IsShown();
}

std::vector<std::string> GameFacade::ShownViews() {
    std::vector<std::string> out;
    for (const char* panel : ViewName::All)
        if (IsShown(panel)) out.emplace_back(panel);
    return out;
}

}  // namespace cr

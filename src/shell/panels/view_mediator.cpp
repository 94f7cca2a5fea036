#include "shell/panels/view_mediator.h"

#include "platform/core/creator_scope.h"
#include "platform/resources/resources.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/s_canvas_manager.h"

namespace cr {

void ViewMediator::Init(std::function<void()> callBack) {
    auto& ctx = eng::Context::Current();
    std::string path = "UI/" + viewTemplateName;
    auto* canvas = SCanvasManager::Instance();
    eng::GameObject* root =
        ctx.Service<eng::Resources>().Instantiate(path, canvas ? canvas->GetViewParent(0) : nullptr);
    ViewComponent* view = root ? root->GetComponent<ViewComponent>() : nullptr;
    if (!view) {
        // No panel without its view: the registry has logged a missing template; nothing is bound
        // and the callback does not run.
        if (root) {
            eng::LogWarning(path + " has no ViewComponent on its root");
            eng::Destroy(root);
        }
        return;
    }
    if (canvas) view->transform()->SetParent(canvas->GetViewParent(view->CanvasLayer()), false);
    view_ = view;
    // The panel's bindings and animations live with its view, whoever's code asked for its first show;
    // the callback is that code's own.
    {
        eng::OwnerOnly panelCode;
        RegisterListenEvent();
        BindUIEvent();
    }
    if (callBack) callBack();
    eng::OwnerOnly panelCode;
    LaterInit();
}

bool ViewMediator::BuildAndShow(const PNoticeInfo& info) {
    building_ = true;
    Init([this, info] { Show(info); });
    building_ = false;
    // The queue is emptied and building_ cleared before the replay, so the loop walks a list of
    // its own.
    auto queued = std::move(queuedShows_);
    queuedShows_.clear();
    // A failed build discards the queued shows; on false, ShowPanelCommand removes this mediator.
    if (!view()) return false;
    for (auto& q : queued) Show(std::move(q));
    return true;
}

void ViewMediator::Show(PNoticeInfo info) {
    if (auto* v = view_.get()) v->gameObject()->SetActive(true);
    // The callback finds the view already active but not yet refreshed by UpdateViewInfo.
    if (info.callback) info.callback();
    UpdateViewInfo({});
    EventManager::Instance().EventTrigger<std::string>(EventName::ShowPanel, viewTemplateName);
}

void ViewMediator::Hide(std::function<void()> callBack) {
    if (auto* v = view_.get()) v->gameObject()->SetActive(false);
    if (callBack) callBack();
}

void ViewMediator::HandleNotification(const eng::hub::Notification& notification) {
    auto it = listenEvents.find(notification.name);
    if (it != listenEvents.end()) it->second(notification.body);
}

bool ViewMediator::IsShown() const {
    auto* v = view_.get();
    return v && v->gameObject()->activeSelf();
}

}  // namespace cr

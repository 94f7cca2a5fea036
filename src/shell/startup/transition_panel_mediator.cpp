/*
 * Drives both directions of the screen fade through one helper, which takes the step to run once
 * the fade ends: a delayed callback for Show, the base class's Hide for Hide.
 */
#include "shell/startup/transition_panel_mediator.h"

#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "shell/bus/event_manager.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"
#include "shell/startup/transition_panel_view.h"

namespace cr {

TransitionPanelMediator::TransitionPanelMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::TransitionPanel;
    belongsToScene = false;  // shown across the scene changes it covers
}

TransitionPanelView* TransitionPanelMediator::View() const {
    return ViewAs<TransitionPanelView>();
}

std::vector<std::string> TransitionPanelMediator::ListNotificationInterests() const {
    return {PNotice::GAME_INIT_COMPETE};
}

void TransitionPanelMediator::RegisterListenEvent() {
    listenEvents[PNotice::GAME_INIT_COMPETE] = [this](const std::any&) { Hide(nullptr); };
}

void TransitionPanelMediator::FadeBackdrop(float from, float to, std::function<void()> done) {
    auto* v = View();
    eng::Image* bk = v ? v->bk.get() : nullptr;
    // Without a view or a backdrop there is nothing to fade, so the step runs at once and the
    // callback or the hiding still goes ahead.
    if (!bk) {
        if (done) done();
        return;
    }
    bk->SetAlpha(from);
    eng::DOFade(bk, to, kFadeSeconds).OnComplete(std::move(done));
}

void TransitionPanelMediator::Show(PNoticeInfo info) {
    // Taken out before the notice goes to the base Show, which therefore receives none; it runs
    // about 0.7 s after this call, 0.5 of fade plus 0.2 of delay.
    std::function<void()> callback = std::move(info.callback);
    info.callback = nullptr;
    ViewMediator::Show(std::move(info));
    FadeBackdrop(0, 1, [this, callback] {
        if (callback) EventManager::DGInvoke(kLoadDelaySeconds, callback, view());
    });
}

void TransitionPanelMediator::Hide(std::function<void()> callBack) {
    FadeBackdrop(1, 0, [this, callBack] { ViewMediator::Hide(callBack); });
}

}  // namespace cr

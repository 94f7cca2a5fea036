/*
 * Ties a looping gem animation to the visibility of the loading panel. The first show builds the
 * sequence, each show plays it, and each hide pauses it and shrinks the gems. The
 * GAME_INIT_COMPETE notification ends the wait by calling Hide.
 */
#include "shell/startup/loading_panel_mediator.h"

#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"
#include "shell/startup/loading_panel_view.h"

namespace cr {

LoadingPanelMediator::LoadingPanelMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::LoadingPanel;
    belongsToScene = false;  // shown across the scene changes it covers
}

LoadingPanelView* LoadingPanelMediator::View() const {
    return ViewAs<LoadingPanelView>();
}

std::vector<std::string> LoadingPanelMediator::ListNotificationInterests() const {
    return {PNotice::GAME_INIT_COMPETE};
}

void LoadingPanelMediator::RegisterListenEvent() {
    listenEvents[PNotice::GAME_INIT_COMPETE] = [this](const std::any&) { Hide(nullptr); };
}

void LoadingPanelMediator::ResetGems() {
    if (auto* v = View())
        for (auto& gem : v->gems)
            if (auto* t = gem.get()) t->SetLocalScale(eng::Vector3(0));
}

void LoadingPanelMediator::BuildIndicator() {
    auto* v = View();
    // Without a view built_ stays false, so the next show tries again.
    if (!v) return;
    constexpr float kStep = 0.3f;
    auto scale = [&](int i, float to) {
        return eng::Tweens::DOScale(v->gems[static_cast<size_t>(i)].get(), to, kStep);
    };
    loadAni = eng::Tweens::Sequence(v);
    // Each pass moves gem 2, then 1 with 3, then 0 with 4; growing and shrinking take 6 steps of
    // 0.3 s, 1.8 s a loop.
    for (float to : {1.f, 0.f}) {
        loadAni.Append(scale(2, to));
        loadAni.Append(scale(1, to)).Join(scale(3, to));
        loadAni.Append(scale(0, to)).Join(scale(4, to));
    }
    loadAni.SetLoops(-1, eng::LoopType::Restart).SetAutoKill(false).Pause();
    built_ = true;
}

void LoadingPanelMediator::Show(PNoticeInfo info) {
    ResetGems();
    if (!built_) BuildIndicator();
    loadAni.Play();
    ViewMediator::Show(std::move(info));
}

void LoadingPanelMediator::Hide(std::function<void()> callBack) {
    ViewMediator::Hide(std::move(callBack));
    // Pausing comes before the reset, so the sequence cannot scale the gems up again.
    loadAni.Pause();
    ResetGems();
}

}  // namespace cr

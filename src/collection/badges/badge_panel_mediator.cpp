#include "collection/badges/badge_panel_mediator.h"

#include "collection/badges/badge_panel_view.h"
#include "services/runner/runner_control.h"
#include "shell/audio/audio_manager.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

// Four turns about the picture's own vertical axis, back where it started, for ever.
void Wobble(eng::GameObject* picture) {
    auto seq = eng::Tweens::Sequence(picture);
    for (float degrees : {-5.f, 5.f, 5.f, -5.f})
        seq.Append(eng::Tweens::DOLocalRotate(picture->transform(), {0, degrees, 0}, 0.5f,
                                              eng::RotateMode::LocalAxisAdd)
                       .SetEase(eng::Ease::Linear));
    seq.SetLoops(-1, eng::LoopType::Restart);
}

}  // namespace

BadgePanelMediator::BadgePanelMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::BadgePanel;
}

BadgePanelView* BadgePanelMediator::View() const {
    return ViewAs<BadgePanelView>();
}

void BadgePanelMediator::BindUIEvent() {
    BadgePanelView* v = View();
    if (auto* b = v->turnoffBtn.get()) b->onClick.AddListener(v, [this] { OnClick_CloseBtn(); });
    for (auto& ref : v->badges)
        if (BadgeItemHandler* item = ref.get())
            if (eng::GameObject* picture = item->badege.get()) Wobble(picture);
}

void BadgePanelMediator::Show(PNoticeInfo info) {
    ViewMediator::Show(std::move(info));
    if (!View()) return;
    closing_.Kill();
    openAni.Kill();
    PlayOpening();
    ShowLockStates();
    if (auto* host = Constant::Instance()) host->changeState(6);
}

void BadgePanelMediator::OnClick_CloseBtn() {
    PlaySfx("Click");
    GameFacade::HideView(ViewName::BadgePanel);
    if (auto* runner = RunnerControl::Get()) runner->SetState(GameState::InitCompete);
}

void BadgePanelMediator::Hide(std::function<void()> callBack) {
    BadgePanelView* v = View();
    if (!v || !IsShown()) {
        ViewMediator::Hide(std::move(callBack));
        return;
    }
    closing_.CloseWith(
        [this, v] {
            openAni.Kill();
            v->scrollList->StopMovement();
            v->scrollList->SetVerticalNormalizedPosition(1);
            auto seq = eng::Tweens::Sequence(v);
            seq.Append(eng::Tweens::DOScale(v->badgeList.get(), {1, 0, 1}, 0.3f));
            return seq;
        },
        [this, callBack = std::move(callBack)]() mutable { ViewMediator::Hide(std::move(callBack)); });
}

}  // namespace cr

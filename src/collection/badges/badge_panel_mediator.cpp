/*
 * Drives the badge panel through binding, opening and closing. BindUIEvent connects the close
 * button and starts the pictures wobbling; Show then plays the list's opening and refreshes the
 * lock states. The tiles already belong to the view, so nothing is created here. openAni is shared
 * by Show and PlayFold, and each kills it before starting its own animation.
 */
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
    // The turns add up: from rest the picture stands at -5, 0, 5 and 0 degrees after each half
    // second. The sum must stay zero, or every restart would jump.
    for (float degrees : {-5.f, 5.f, 5.f, -5.f})
        seq.Append(eng::Tweens::DOLocalRotate(picture->transform(), {0, degrees, 0}, 0.5f,
                                              eng::RotateMode::LocalAxisAdd)
                       .SetEase(eng::Ease::Linear));
    seq.SetLoops(-1, eng::LoopType::Restart);
}

}  // namespace

BadgePanelMediator::BadgePanelMediator() : FoldingMediator(NAME) {
    viewTemplateName = ViewName::BadgePanel;
}

BadgePanelView* BadgePanelMediator::View() const {
    return ViewAs<BadgePanelView>();
}

void BadgePanelMediator::BindUIEvent() {
    BadgePanelView* v = View();
    if (auto* b = v->turnoffBtn.get()) b->onClick.AddListener(v, [this] { OnClick_CloseBtn(); });
    // Started without asking whether the badge is earned, since the lock states are set only
    // later, in Show.
    for (auto& ref : v->badges)
        if (BadgeItemHandler* item = ref.get())
            if (eng::GameObject* picture = item->badege.get()) Wobble(picture);
}

void BadgePanelMediator::Show(PNoticeInfo info) {
    TakeBack();
    ViewMediator::Show(std::move(info));
    BadgePanelView* v = View();
    if (!v) return;
    openAni.Kill();
    TileListParts parts{v->badgeList.get(), v->headBk.get(), v->turnoffBtn.get(), v->scrollList.get(), {}};
    for (auto& ref : v->badges)
        if (ref) parts.tiles.push_back(ref->transform());
    openAni = PlayTileListOpening(v, parts, kOpening);
    // Read again at each opening, so a badge earned since the last one shows its picture.
    ShowLockStates();
    if (auto* host = Constant::Instance()) host->changeState(6);
}

void BadgePanelMediator::OnClick_CloseBtn() {
    PlaySfx("Click");
    GameFacade::HideView(ViewName::BadgePanel);
    if (auto* runner = RunnerControl::Get()) runner->SetState(GameState::InitCompete);
}

eng::TweenHandle BadgePanelMediator::PlayFold(std::function<void()> folded) {
    BadgePanelView* v = View();
    openAni.Kill();
    return FoldTileList(v->badgeList.get(), v->scrollList.get(), std::move(folded));
}

}  // namespace cr

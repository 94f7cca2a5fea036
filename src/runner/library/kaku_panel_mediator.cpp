/*
 * Drives the library panel from its opening to its folding away. Show lets the base class refresh
 * the items, resets the detail view and the blocker, and starts the unfolding; PlayFold runs the
 * reverse and reports when it has ended. Both keep their animation in panelAni and kill the
 * previous one first, so an opening and a closing don't pull at the same scale and alpha.
 */
#include "runner/library/kaku_panel_mediator.h"

#include "data/data_manager.h"
#include "platform/ui/ui_tweens.h"
#include "runner/library/kaku_card_item.h"
#include "runner/library/kaku_panel_view.h"
#include "services/runner/runner_control.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

// Flat in height only: width and depth stay at 1, so the body unfolds vertically.
const eng::Vector3 kFolded{1, 0, 1};

void SetAlpha(eng::Image* img, float a) {
    eng::Color c = img->color();
    c.a = a;
    img->SetColor(c);
}

}  // namespace

KakuPanelMediator::KakuPanelMediator() : FoldingMediator(NAME) {
    viewTemplateName = ViewName::KakuPanel;
}

KakuPanelView* KakuPanelMediator::View() const {
    return ViewAs<KakuPanelView>();
}

std::vector<std::string> KakuPanelMediator::ListNotificationInterests() const {
    return {PNotice::UPDATE_PLAYER_INFO};
}

void KakuPanelMediator::RegisterListenEvent() {
    listenEvents[PNotice::UPDATE_PLAYER_INFO] = [this](const std::any& info) { UpdateViewInfo(info); };
}

void KakuPanelMediator::BindUIEvent() {
    KakuPanelView* v = View();
    if (auto* b = v->backBtn.get()) b->onClick.AddListener(v, [this] { OnClick_BackBtn(); });
    for (auto& ref : v->cards)
        if (KakuCardItem* item = ref.get())
            if (auto* b = item->button.get()) b->onClick.AddListener(item, [item] { item->OnClick(); });
}

void KakuPanelMediator::UpdateViewInfo(const std::any&) {
    KakuPanelView* v = View();
    if (!v || !DataManager::TryInstance()) return;
    // Init switches each item on or off, and the layout below places just the active ones, so the
    // order matters.
    for (auto& ref : v->cards)
        if (KakuCardItem* item = ref.get()) item->Init();
    v->LayoutItems();
}

void KakuPanelMediator::Show(PNoticeInfo info) {
    KakuPanelView* v = View();
    // A show during the closing animation takes the panel back: the close must not finish later.
    panelAni.Kill();
    ViewMediator::Show(std::move(info));  // refreshes every item
    if (auto* host = Constant::Instance()) host->changeState(14);
    const bool battle = KakuCardItem::InBattle();
    if (auto* t = v->powerText.get()) t->SetText(std::to_string(DataManager::Instance().curPower));
    if (auto* p = v->power.get()) p->SetActive(battle);
    if (auto* m = v->masked.get()) m->SetActive(false);
    // Killed before the detail view is hidden, so that a half-finished opening or closing doesn't
    // go on under the new show.
    v->detailAni.Kill();
    if (auto* d = v->detail.get()) d->gameObject()->SetActive(false);
    TakeBack();
    if (auto* m = v->mask.get()) SetAlpha(m, 0);
    if (auto* c = v->content.get()) c->SetLocalScale(kFolded);
    panelAni = Together(v, 0.5f, eng::Ease::OutBack);
}

// The backdrop's fade and the body's unfolding (or folding) side by side.
eng::SequenceHandle KakuPanelMediator::Together(KakuPanelView* v, float seconds, eng::Ease ease) {
    // The ease doubles as the direction: OutBack opens to alpha 0.5 and full scale, any other ease
    // folds to alpha 0 and zero height.
    const bool open = ease == eng::Ease::OutBack;
    auto seq = eng::Tweens::Sequence(v);
    seq.Append(eng::DOFade(v->mask.get(), open ? 0.5f : 0, seconds));
    seq.Join(eng::Tweens::DOScale(v->content.get(), open ? eng::Vector3(1) : kFolded, seconds).SetEase(ease));
    return seq;
}

eng::TweenHandle KakuPanelMediator::PlayFold(std::function<void()> folded) {
    panelAni.Kill();
    panelAni = Together(View(), 0.35f, eng::Ease::InBack);
    // Appended after the joined tweens, so the callback runs once both the fade and the fold are
    // over, 0.35 s after the start.
    panelAni.AppendCallback(std::move(folded));
    return panelAni;
}

void KakuPanelMediator::OnClick_BackBtn() {
    if (auto* v = View()) v->PlaySound();
    GameFacade::HideView(ViewName::KakuPanel, [] {
        auto* runner = RunnerControl::Get();
        if (!runner) return;
        runner->SetDisableRays(false);
        // Only the back button resumes a paused run this way; the hide after a pick just gives the
        // rays back.
        if (runner->State() == GameState::Pause) runner->SetState(GameState::InitCompete);
    });
}

}  // namespace cr

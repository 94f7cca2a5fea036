/*
 * Relays between two channels: panel notices switch the overlay's controls on, and the player's
 * taps go out as events on the bus. Show puts the overlay back to its starting look, with the
 * controls hidden and the keys held, and the notices then reveal it step by step. The unlock and
 * claim handlers hide their control before firing, so listeners find the overlay already updated.
 */
#include "runner/chest/chest_panel_mediator.h"

#include "runner/chest/chest_panel_view.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/ui_effect_tool.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

constexpr int kChestHostState = 8;

void SetShown(eng::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

void TintKeys(ChestPanelView* v, bool held) {
    for (auto& key : v->keyIcons)
        if (auto* image = key.get()) image->SetColor(held ? ChestPanelView::kKeyHeld : ChestPanelView::kKeySpent);
    if (auto* text = v->keysText.get())
        text->SetText(held ? ChestPanelView::kKeysHeldText : ChestPanelView::kKeysSpentText);
}

}  // namespace

ChestPanelMediator::ChestPanelMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::ChestPanel;
}

ChestPanelView* ChestPanelMediator::View() const {
    return ViewAs<ChestPanelView>();
}

// RegisterListenEvent handles the same four notices; keep the two lists in step.
std::vector<std::string> ChestPanelMediator::ListNotificationInterests() const {
    return {PNotice::SHOW_TAPTOCLAIM, PNotice::SHOW_TAPTOUNLOCK, PNotice::SHOW_ITEMTITLE,
            PNotice::SHOW_ONEMOREBTN};
}

void ChestPanelMediator::RegisterListenEvent() {
    // Claim can appear in two ways: directly by this notice, or through the callback of
    // ShowItemTitle's scale-in.
    listenEvents[PNotice::SHOW_TAPTOCLAIM] = [this](const std::any&) { SetShown(View()->claim.get(), true); };
    listenEvents[PNotice::SHOW_TAPTOUNLOCK] = [this](const std::any&) { ShowTapToUnLock(); };
    listenEvents[PNotice::SHOW_ITEMTITLE] = [this](const std::any&) { ShowItemTitle(); };
    listenEvents[PNotice::SHOW_ONEMOREBTN] = [this](const std::any&) { ShowOneMoreBtns(); };
}

void ChestPanelMediator::BindUIEvent() {
    auto* v = View();
    if (!v) return;
    v->tapToUnLock->onClick.AddListener(v, [this] { OnClickTapToUnLock(); });
    v->claim->onClick.AddListener(v, [this] { OnClickClaim(); });
    v->oneMoreChest->onClick.AddListener(v, [this] { OnClickOneMoreChest(); });
    v->noThanks->onClick.AddListener(v, [this] { OnClickExit(); });
    v->turnOffBtn->onClick.AddListener(v, [this] { OnClickExit(); });
}

void ChestPanelMediator::Show(PNoticeInfo info) {
    // The base class goes first, because the lines below use the view without a null test.
    ViewMediator::Show(std::move(info));
    auto* v = View();
    // BuildChestPanel switches none of these off, so the first opening needs this reset as much as
    // a repeated one.
    SetShown(v->claim.get(), false);
    v->itemTitle->gameObject()->SetActive(false);
    v->oneMoreBtns->SetActive(false);
    SetShown(v->tapToUnLock.get(), false);
    // The close button hangs on the panel's root, outside the oneMoreBtns group, so it has to be
    // hidden and shown separately.
    SetShown(v->turnOffBtn.get(), false);
    TintKeys(v, true);
    if (auto* host = Constant::Instance()) host->changeState(kChestHostState);
}

void ChestPanelMediator::ShowTapToUnLock() {
    auto* v = View();
    SetShown(v->tapToUnLock.get(), true);
    if (auto* hint = v->tapHint.get()) {
        // A repeated notice would otherwise stack a second endless tween on the hint and start it
        // from a scale caught midway.
        eng::Tweens::Kill(hint->gameObject());
        hint->SetLocalScale(eng::Vector3(1));
        // Grows to 1.12 in 0.6 s and shrinks back in another 0.6 s, without end;
        // OnClickTapToUnLock stops it.
        eng::Tweens::DOScale(hint, 1.12f, 0.6f)
            .SetEase(eng::Ease::InOutSine)
            .SetLoops(-1, eng::LoopType::Yoyo);
    }
}

void ChestPanelMediator::ShowItemTitle() {
    auto* v = View();
    UIEffectTool::ScaleIn(
        v->itemTitle.get(), [this] { SetShown(View()->claim.get(), true); }, 1, 1, 0.5f);
}

void ChestPanelMediator::ShowOneMoreBtns() {
    PlaySfx("Click");
    auto* v = View();
    v->oneMoreBtns->SetActive(true);
    SetShown(v->oneMoreChest.get(), true);
    SetShown(v->noThanks.get(), true);
    SetShown(v->turnOffBtn.get(), true);
}

void ChestPanelMediator::OnClickTapToUnLock() {
    PlaySfx("Click");
    auto* v = View();
    // The breathing loop never finishes by itself, so it is killed before its area is hidden.
    if (auto* hint = v->tapHint.get()) eng::Tweens::Kill(hint->gameObject());
    SetShown(v->tapToUnLock.get(), false);
    TintKeys(v, false);
    EventManager::Instance().EventTrigger(EventName::ClickTapToUnLock);
}

void ChestPanelMediator::OnClickClaim() {
    PlaySfx("Click");
    auto* v = View();
    SetShown(v->claim.get(), false);
    v->itemTitle->gameObject()->SetActive(false);
    EventManager::Instance().EventTrigger(EventName::ClickClaimChest);
}

void ChestPanelMediator::OnClickOneMoreChest() {
    PlaySfx("Click");
    auto* host = Constant::Instance();
    if (!host) return;
    // The offer is hidden only when the video calls back. Until then the buttons stay, and the
    // player can still leave.
    host->openVideo([this] {
        auto* v = View();
        v->oneMoreBtns->SetActive(false);
        SetShown(v->turnOffBtn.get(), false);
        EventManager::Instance().EventTrigger(EventName::OneMoreChest);
    });
}

// Serves both "no thanks" and the close button. It hides nothing itself; the event's listeners
// decide what follows.
void ChestPanelMediator::OnClickExit() {
    PlaySfx("Click");
    EventManager::Instance().EventTrigger(EventName::ExitChestPanel);
}

}  // namespace cr

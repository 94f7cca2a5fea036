// The sub-panels' opening and closing (the dimming fades, the content scales, the avatar waits), and the
// guide's hint card and pointing hand.
#include "arcade/arcade_idle_manager.h"
#include "arcade/arcade_idle_panel_mediator.h"
#include "arcade/arcade_idle_panel_view.h"
#include "platform/tween/tween.h"
#include "services/guide/guide_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"

namespace cr {

namespace {

using eng::Ease;
using eng::Vector3;

// How one kind of sub-panel opens and closes. The content scales from `from` to 1 and later to
// `closeTo`, while the dimming image fades in and out on its own times.
struct Motion {
    Vector3 from;
    float openTime;
    Ease openEase;
    float dimOpen;
    Vector3 closeTo;
    float closeTime;
    Ease closeEase;
    float dimClose;
    bool closeBtnWaits;  // the close button shows once the opening has ended
};

// Sell, props and upgrade share `kFlat`, whose zero height in y makes the window unfold vertically
// at full width. The three are static, so the returned reference stays valid after the call.
const Motion& MotionOf(ArcSub sub) {
    static const Motion kFlat{{1, 0, 1}, 0.6f, Ease::OutBack, 0.6f, {1, 0, 1}, 0.5f, Ease::InBack, 0.5f, false};
    static const Motion kCardDraw{Vector3(0.5f), 0.3f,         Ease::OutSine, 0.35f, Vector3(0.2f),
                                  0.25f,        Ease::OutSine, 0.3f,          true};
    static const Motion kCardGame{{1, 0, 1}, 0.35f, Ease::InOutSine, 0.35f, {1, 0, 1}, 0.25f, Ease::InOutSine, 0.25f,
                                  true};
    return sub == ArcSub::CardDraw ? kCardDraw : sub == ArcSub::CardGame ? kCardGame : kFlat;
}

// The enum's value is the index, so the array must keep the order of `ArcSub`; a new sub-panel
// needs its entry at the matching place.
ArcSubPanel& PanelOf(ArcadeIdlePanelView& v, ArcSub sub) {
    ArcSubPanel* all[] = {&v.sellPanel, &v.propPanel, &v.upgradePanel, &v.cardDrawPanel, &v.cardGamePanel};
    return *all[static_cast<int>(sub)];
}

void FreezeAvatar(bool freeze) {
    if (auto* m = ArcadeIdleManager::Instance())
        if (auto* p = m->playerController.get()) p->IsShowPanel(freeze);
}

void ShowCloseButton(ArcSubPanel& p, bool on) {
    if (auto* b = p.closeBtn.get()) b->gameObject()->SetActive(on);
}

}  // namespace

// Returns before it changes anything when the view, the dimming image or the content is missing,
// so the avatar is not left frozen behind a panel that cannot open.
void ArcadeIdlePanelMediator::OpenSub(ArcSub sub, int propLv) {
    ArcadeIdlePanelView* v = View();
    if (!v) return;
    ArcSubPanel& p = PanelOf(*v, sub);
    eng::Image* dim = p.panel.get();
    eng::Transform* content = p.content.get();
    if (!dim || !content) return;
    const Motion& m = MotionOf(sub);
    FreezeAvatar(true);
    // The flag is set only when the hint was really showing, so CloseSub does not bring up one
    // that was hidden before.
    if (auto* hint = v->guided.get(); hint && hint->activeSelf()) {
        hint->SetActive(false);
        leaveHintHeld_ = true;
    }
    if (sub == ArcSub::Props) {
        if (auto* g = v->propLv1.get()) g->SetActive(propLv == 1);
        if (auto* g = v->propLv2.get()) g->SetActive(propLv == 2);
    }
    auto& hooks = eng::Context::Current().Service<ArcPanelHooks>()[sub];
    if (hooks.onOpen) hooks.onOpen(*v);
    // Tweens left from an earlier opening or closing would pull the same alpha and scale against
    // the new ones, so they go before the start values are set.
    eng::Tweens::Kill(dim->gameObject());
    eng::Tweens::Kill(content->gameObject());
    dim->gameObject()->SetActive(true);
    dim->SetAlpha(0);
    eng::DOFade(dim, 0.6f, m.dimOpen);
    content->SetLocalScale(m.from);
    if (m.closeBtnWaits) ShowCloseButton(p, false);
    // The callback runs after this method has returned, so it takes a pointer to the view's own
    // member.
    ArcSubPanel* panel = &p;
    const bool waits = m.closeBtnWaits;
    eng::Tweens::DOScale(content, 1, m.openTime).SetEase(m.openEase).OnComplete([panel, waits] {
        if (waits) ShowCloseButton(*panel, true);
    });
    if (auto* host = Constant::Instance()) host->changeState(14);
}

// The click sounds even if nothing closes: a panel that is already inactive ends the call at the
// check below.
void ArcadeIdlePanelMediator::CloseSub(ArcSub sub) {
    PlaySfx("Click");
    ArcadeIdlePanelView* v = View();
    if (!v) return;
    ArcSubPanel& p = PanelOf(*v, sub);
    eng::Image* dim = p.panel.get();
    eng::Transform* content = p.content.get();
    if (!dim || !content || !dim->gameObject()->activeSelf()) return;
    const Motion& m = MotionOf(sub);
    if (auto* hint = v->guided.get(); hint && leaveHintHeld_) hint->SetActive(true);
    leaveHintHeld_ = false;
    eng::DOFade(dim, 0, m.dimClose);
    // The panel stays active and the avatar frozen until the content has shrunk, 0.5 s for the
    // sell panel and 0.25 s for the card draw, whose event follows only then.
    eng::Tweens::DOScale(content, m.closeTo, m.closeTime).SetEase(m.closeEase).OnComplete([this, sub, dim] {
        dim->gameObject()->SetActive(false);
        FreezeAvatar(false);
        if (sub == ArcSub::CardDraw) EventManager::Instance().EventTrigger(EventName::UseCardDraw);
    });
    // During the guide, closing the sell panel moves the tutorial on at once, without waiting for
    // the tween, and shows the leave button and its hint whatever `leaveHintHeld_` was.
    if (sub == ArcSub::Sell && ArcadeIdleManager::ArcGuideRuns()) {
        EventManager::Instance().EventTrigger(EventName::SellProduct);
        if (auto* leave = v->passLevelBtn.get()) leave->gameObject()->SetActive(true);
        if (auto* g = v->guided.get()) g->SetActive(true);
    }
}

// An unset `guide_Arc1` wins over the index and picks the third hint. Otherwise index 0 picks the
// first and 2 the second; another index leaves the hints as they were, and the card still opens.
void ArcadeIdlePanelMediator::ShowTotPanel() {
    ArcadeIdlePanelView* v = View();
    auto* guide = GuideManager::Instance();
    if (!v || !guide) return;
    auto show = [](const eng::Ref<eng::GameObject>& g, bool on) {
        if (auto* o = g.get()) o->SetActive(on);
    };
    const int index = GuideManager::GuideIndex();
    if (!guide->guide_Arc1) {
        show(v->guided_1, false), show(v->guided_2, false), show(v->guided_3, true);
    } else if (index == 0) {
        show(v->guided_1, true), show(v->guided_2, false), show(v->guided_3, false);
    } else if (index == 2) {
        show(v->guided_1, false), show(v->guided_2, true), show(v->guided_3, false);
    }
    show(v->totPanel, true);
}

void ArcadeIdlePanelMediator::ShowTotArrow() {
    ArcadeIdlePanelView* v = View();
    eng::Transform* hand = v ? v->totHand.get() : nullptr;
    if (!hand) return;
    // A repeated call must not stack a second endless pulse, and the old one may have stopped
    // anywhere between 1 and 1.2, hence the reset to 1 below.
    eng::Tweens::Kill(hand->gameObject());
    hand->gameObject()->SetActive(true);
    hand->SetLocalScale(Vector3(1));
    eng::Tweens::DOScale(hand, 1.2f, 1).SetLoops(-1, eng::LoopType::Yoyo);
}

}  // namespace cr

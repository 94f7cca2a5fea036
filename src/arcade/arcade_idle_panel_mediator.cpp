/*
 * Connects the arcade panel to the rest of the game: notices come in, and texts, flashes and
 * sub-panels change in answer. Numbers are read afresh from the stored data at each refresh, so
 * whoever changes a count must do so before sending its notice. Show puts the view into its
 * starting state, hands the joystick over and then decides whether the way out is visible. Hide
 * saves everything. Open sub-panels learn of new coins or stock through hooks looked up by
 * sub-panel, so their own logic stays out of here.
 */
#include "arcade/arcade_idle_panel_mediator.h"

#include "arcade/arc_rules.h"
#include "arcade/arcade_idle_manager.h"
#include "arcade/arcade_idle_panel_view.h"
#include "data/data_manager.h"
#include "services/guide/guide_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/panel_state.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

void SetActive(const eng::Ref<eng::GameObject>& g, bool on) {
    if (auto* o = g.get()) o->SetActive(on);
}

// Any level other than 1 or 2 reads the third stock; the callers here pass only 1 to 3.
int Stock(int lv) {
    const ArcDataModel& arc = DataManager::ArcData();
    return lv == 1 ? arc.prop_Lv1 : lv == 2 ? arc.prop_Lv2 : arc.prop_Lv3;
}

}  // namespace

ArcadeIdlePanelMediator::ArcadeIdlePanelMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::ArcadeIdlePanel;
}

ArcadeIdlePanelView* ArcadeIdlePanelMediator::View() const {
    return ViewAs<ArcadeIdlePanelView>();
}

// Gives the view without needing a mediator in hand; null when either the mediator or its view is
// absent, so callers must test it.
ArcadeIdlePanelView* ArcadeIdlePanelMediator::LiveView() {
    auto* m = FindMediator<ArcadeIdlePanelMediator>();
    return m ? m->View() : nullptr;
}

std::vector<std::string> ArcadeIdlePanelMediator::ListNotificationInterests() const {
    return {PNotice::UPDATE_ARCDATA_INFO, PNotice::GET_COIN,     PNotice::GET_PROP,     PNotice::GET_JOYSTICK,
            PNotice::SHOW_TOTARROW,       PNotice::SHOW_TOTPANEL, PNotice::SHOW_PROBSELL, PNotice::SHOW_PROPS,
            PNotice::HIDE_PROPS,          PNotice::SHOW_UPGRADE,  PNotice::SHOW_CARDDRAW, PNotice::SHOW_CARDGAME,
            PNotice::GUIDECOMPLETED};
}

// Fills the handler table by notice name. The names match those in ListNotificationInterests, and
// a new notice has to be added to both. `on` wraps handlers that need no body.
void ArcadeIdlePanelMediator::RegisterListenEvent() {
    auto on = [this](const char* name, std::function<void()> fn) {
        listenEvents[name] = [fn = std::move(fn)](const std::any&) { fn(); };
    };
    listenEvents[PNotice::UPDATE_ARCDATA_INFO] = [this](const std::any& info) { UpdateViewInfo(info); };
    on(PNotice::GET_COIN, [this] { CoinRefresh(); });
    listenEvents[PNotice::GET_PROP] = [this](const std::any& body) {
        // The pointer form of any_cast gives null for a body of another type instead of throwing,
        // so such a notice is ignored.
        if (const int* lv = std::any_cast<int>(&body)) PropRefresh(*lv);
    };
    on(PNotice::GET_JOYSTICK, [this] { JoystickToAvatar(); });
    on(PNotice::SHOW_TOTARROW, [this] { ShowTotArrow(); });
    on(PNotice::SHOW_TOTPANEL, [this] { ShowTotPanel(); });
    on(PNotice::SHOW_PROBSELL, [this] { OpenSub(ArcSub::Sell); });
    listenEvents[PNotice::SHOW_PROPS] = [this](const std::any& body) {
        const int* lv = std::any_cast<int>(&body);
        // A notice without an int body still opens the panel, with 0 in place of a level.
        OpenSub(ArcSub::Props, lv ? *lv : 0);
    };
    on(PNotice::HIDE_PROPS, [this] { CloseSub(ArcSub::Props); });
    on(PNotice::SHOW_UPGRADE, [this] { OpenSub(ArcSub::Upgrade); });
    on(PNotice::SHOW_CARDDRAW, [this] { OpenSub(ArcSub::CardDraw); });
    on(PNotice::SHOW_CARDGAME, [this] { OpenSub(ArcSub::CardGame); });
    on(PNotice::GUIDECOMPLETED, [this] { OnGuideCompleted(); });
}

// Clears what an earlier showing may have left: overlays, hand, guided object and sub-panels all
// go off before the leave rule runs.
void ArcadeIdlePanelMediator::Show(PNoticeInfo info) {
    ViewMediator::Show(std::move(info));
    ArcadeIdlePanelView* v = View();
    if (!v) return;
    if (auto* t = v->coinRewardText.get()) t->SetText("+" + std::to_string(CoinBonusAmount()));
    for (auto& overlay : v->spareOverlays) SetActive(overlay, false);
    if (auto* hand = v->totHand.get()) hand->gameObject()->SetActive(false);
    // Must come before ApplyLeaveRule, which may switch this object on again and never switches it
    // off.
    SetActive(v->guided, false);
    leaveHintHeld_ = false;
    for (int lv = 1; lv <= 3; ++lv)
        if (auto* t = v->propText[static_cast<size_t>(lv - 1)].get()) t->SetText(std::to_string(Stock(lv)));
    for (ArcSubPanel* sub : {&v->sellPanel, &v->propPanel, &v->upgradePanel, &v->cardDrawPanel, &v->cardGamePanel})
        if (auto* dim = sub->panel.get()) dim->gameObject()->SetActive(false);
    JoystickToAvatar();
    // Comes after the resets so that its result stands.
    ApplyLeaveRule();
    if (auto* host = Constant::Instance()) host->changeState(5);
}

void ArcadeIdlePanelMediator::ApplyLeaveRule() {
    ArcadeIdlePanelView* v = View();
    if (!v) return;
    // First rule: the way out is hidden while an arcade guide runs. The guide_Arc3 case below
    // overrides it and shows the button even then.
    if (auto* leave = v->passLevelBtn.get()) leave->gameObject()->SetActive(!ArcadeIdleManager::ArcGuideRuns());
    auto* guide = GuideManager::Instance();
    if (guide && guide->guide_Arc3 && !guide->guide_Card) {
        SetActive(v->guided, true);
        if (auto* leave = v->passLevelBtn.get()) leave->gameObject()->SetActive(true);
    }
}

// Saves after the base class has been told to hide; with no data manager left, the save is
// skipped.
void ArcadeIdlePanelMediator::Hide(std::function<void()> callBack) {
    ViewMediator::Hide(std::move(callBack));
    if (auto* data = DataManager::TryInstance()) data->SaveAll();
}

void ArcadeIdlePanelMediator::UpdateViewInfo(const std::any&) {
    ArcadeIdlePanelView* v = View();
    // The texts below come from the data manager, so nothing is redrawn without one.
    if (!v || !DataManager::TryInstance()) return;
    if (auto* t = v->coinText.get()) t->SetText(std::to_string(DataManager::GetCoins()));
    for (int lv = 1; lv <= 3; ++lv)
        if (auto* t = v->propText[static_cast<size_t>(lv - 1)].get()) t->SetText(std::to_string(Stock(lv)));
}

// Used for both the label in Show and the payment in OnClick_CoinReward, so both follow one
// formula.
int ArcadeIdlePanelMediator::CoinBonusAmount() {
    return arc::CoinBonus(DataManager::GetLv());
}

void ArcadeIdlePanelMediator::JoystickToAvatar() {
    ArcadeIdlePanelView* v = View();
    // Sends the view's joystick as a plain pointer, null if the view has none, so listeners must
    // accept null.
    if (v) EventManager::Instance().EventTrigger<eng::Joystick*>(EventName::RegisterArcJoyStick, v->joystick.get());
}

void ArcadeIdlePanelMediator::CoinRefresh() {
    ArcadeIdlePanelView* v = View();
    if (!v) return;
    if (auto* flash = v->coinFlash.get()) flash->Play();
    if (auto* t = v->coinText.get()) t->SetText(std::to_string(DataManager::GetCoins()));
    auto& hooks = eng::Context::Current().Service<ArcPanelHooks>()[ArcSub::CardGame];
    // The card game is told of new coins only while open, and only if it has set a hook.
    if (v->cardGamePanel.IsOpen() && hooks.onCoins) hooks.onCoins(*v);
}

void ArcadeIdlePanelMediator::PropRefresh(int lv) {
    ArcadeIdlePanelView* v = View();
    // Levels outside 1 to 3 stop here, before `lv - 1` is used as an index; GetProp can send such
    // a level.
    if (!v || lv < 1 || lv > 3) return;
    const auto i = static_cast<size_t>(lv - 1);
    if (auto* flash = v->propFlash[i].get()) flash->Play();
    if (auto* t = v->propText[i].get()) t->SetText(std::to_string(Stock(lv)));
    auto& hooks = eng::Context::Current().Service<ArcPanelHooks>();
    const std::pair<ArcSub, ArcSubPanel*> open[] = {
        {ArcSub::CardDraw, &v->cardDrawPanel}, {ArcSub::Sell, &v->sellPanel}, {ArcSub::Props, &v->propPanel}};
    // Runs after the text is updated and skips closed panels, so a hook may count on its sub-panel
    // being open.
    for (auto [sub, panel] : open)
        if (panel->IsOpen() && hooks[sub].onStock) hooks[sub].onStock(*v);
}

void ArcadeIdlePanelMediator::OnGuideCompleted() {
    eng::LogInfo("引导完成");
    ArcadeIdlePanelView* v = View();
    if (!v) return;
    // Reopens the way out directly, without going through ApplyLeaveRule, so the button shows
    // whatever the guide's flags read at this moment.
    SetActive(v->guided, true);
    if (auto* leave = v->passLevelBtn.get()) leave->gameObject()->SetActive(true);
}

}  // namespace cr

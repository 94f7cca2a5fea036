/*
 * Keeps the money text of the currency bar in step with DataManager and sets the bar out for boss
 * or normal levels. The money handlers ignore the amount in the event and read curMoney, so the
 * balance has to be updated before the event is raised. Gains appear at once while losses count
 * down, and both stop a running count-down first.
 */
#include "frontend/currency/currency_panel_mediator.h"

#include <cstdlib>

#include "data/data_manager.h"
#include "frontend/currency/currency_panel_view.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/view_name.h"
#include "shell/widgets/ui_particle_burst.h"
#include "shell/widgets/ref_ops.h"

namespace cr {

CurrencyPanelMediator::CurrencyPanelMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::CurrencyPanel;
}

CurrencyPanelView* CurrencyPanelMediator::View() const {
    return ViewAs<CurrencyPanelView>();
}

bool CurrencyPanelMediator::IsBossLevel() {
    // Lv is 0-based, so Lv 4, shown as level 5, is the first boss level.
    return (DataManager::GetLv() + 1) % 5 == 0;
}

void CurrencyPanelMediator::RegisterListenEvent() {
    // Registered for the rest of the run: the bar also follows the money while hidden.
    auto& bus = EventManager::Instance();
    // Three separate statics give each subscription its own address, which stays the same for the
    // whole run; their equal values do not matter.
    static const int kMoney = 0, kLoss = 0, kCard = 0;
    CurrencyPanelView* v = View();
    bus.AddEventListener<int>(EventName::GetMoney,
                              Listener<int>::Bound(v, &kMoney, [this](int n) { OnGetMoney(n); }));
    bus.AddEventListener<int>(EventName::LossMoney,
                              Listener<int>::Bound(v, &kLoss, [this](int n) { OnLossMoney(n); }));
    bus.AddEventListener<CardInfo>(
        EventName::GetCurCard, Listener<CardInfo>::Bound(v, &kCard, [this](CardInfo c) { OnGetCurCard(c); }));
}

void CurrencyPanelMediator::Show(PNoticeInfo info) {
    CurrencyPanelView* v = View();
    // Read once, so that exactly one of the power and card groups is switched on.
    const bool boss = IsBossLevel();
    SetActive(v->power, boss);
    SetActive(v->cards, !boss);
    if (!boss)
        for (auto& slot : v->cardItems)
            if (auto* s = slot.get()) s->gameObject()->SetActive(false);
    // Hides the large card, its effect and its title, so nothing left from an earlier pick shows
    // when the bar opens.
    if (auto* r = v->cardRenderer.get()) r->gameObject()->SetActive(false);
    SetActive(v->effectObj, false);
    SetActive(v->titleObj, false);
    // Comes after the layout is set; info is moved from here and must not be used afterwards.
    ViewMediator::Show(std::move(info));
}

void CurrencyPanelMediator::UpdateViewInfo(const std::any&) {
    CurrencyPanelView* v = View();
    auto& data = DataManager::Instance();
    if (auto* t = v->currencyText.get()) t->SetText(std::to_string(data.curMoney));
    if (auto* t = v->powerText.get()) t->SetText(std::to_string(data.curPower));
}

void CurrencyPanelMediator::OnGetMoney(int) {
    // A count-down still running would overwrite the new total on its next step.
    loseMoneyAni.Kill();
    CurrencyPanelView* v = View();
    if (auto* splash = v->moneySplash.get()) {
        // Stopped first so that the burst starts over when gains follow each other quickly.
        splash->Stop();
        splash->Play();
    }
    if (auto* t = v->currencyText.get()) t->SetText(std::to_string(DataManager::Instance().curMoney));
}

void CurrencyPanelMediator::OnLossMoney(int) {
    loseMoneyAni.Kill();
    eng::Ref<eng::Text> text = View()->currencyText;
    if (!text) return;
    // Counts from the number shown now, so a second loss picks up where the first one stopped.
    int shown = std::atoi(text->text().c_str());
    // With 120 shown and 90 left, the text runs down to 90 in one second. The callbacks hold their
    // own reference to the text and test it on each use, since it may be gone before the tween
    // ends.
    loseMoneyAni = eng::Tweens::To(
        text.get(), [shown, text] { return text ? std::atoi(text->text().c_str()) : shown; },
        [text](int n) {
            if (auto* t = text.get()) t->SetText(std::to_string(n));
        },
        DataManager::Instance().curMoney, 1.f);
}

}  // namespace cr

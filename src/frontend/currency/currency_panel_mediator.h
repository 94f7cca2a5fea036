#pragma once
// Drives the currency bar: follows the run's money (a count-down tween on losses), and shows each picked
// card large, possibly upgraded by the hidden card bonus, before it flies into its slot or into the
// power counter of a boss level.
#include "data/config_records.h"
#include "platform/tween/tween.h"
#include "shell/panels/view_mediator.h"

namespace cr {

class CurrencyPanelView;

class CurrencyPanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "CurrencyPanelMediator";
    CurrencyPanelMediator();

    void RegisterListenEvent() override;
    void Show(PNoticeInfo info) override;
    void UpdateViewInfo(const std::any& info) override;

    void OnGetMoney(int amount);
    void OnLossMoney(int amount);
    void OnGetCurCard(CardInfo card);

    // The running money count-down, if any.
    eng::TweenHandle loseMoneyAni;

private:
    CurrencyPanelView* View() const;
    static bool IsBossLevel();
    void ShowFace(const CardInfo& card);
    void FlyIn(CardInfo card);
};

// The sprite of a card's face.
std::string CardFaceSprite(const CardInfo& card);

}  // namespace cr

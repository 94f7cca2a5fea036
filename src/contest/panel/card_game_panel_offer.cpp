// The free-cards offer a repeat opens when the collection is too small for the tier.
#include "contest/card_game_mgr.h"
#include "contest/panel/card_game_panel_mediator.h"
#include "contest/panel/card_game_panel_view.h"
#include "contest/panel/panel_fx.h"
#include "data/data_manager.h"
#include "shell/host/constant.h"

namespace cr {

// Reached from OnClick_RetryBtn, which returns right after this call and leaves the result screen
// in place behind the offer.
void CardGamePanelMediator::OnShowRewardPanel() {
    CardGamePanelView* v = View();
    contest_fx::Open(v->rewardPanel.get(), v->rewardContent.get(), 0.6f, {1, 0, 1}, 0.5f, eng::Ease::OutBack);
    if (auto* host = Constant::Instance()) host->changeState(14);
}

void CardGamePanelMediator::OnClick_RewardConfirmBtn() {
    contest_fx::Click();
    contest_fx::OpenVideo(View(), [this] {
        auto& data = DataManager::Instance();
        auto& random = eng::Context::Current().random();
        // The shortfall is read once, before the first card is added, so the loop hands out a
        // fixed number: 5 needed and 3 owned give 2 passes. With enough cards n starts at zero or
        // below and nothing is given.
        for (int n = CardGameMgr::NeedCardCount() - data.GetCardAllCount(); n > 0; --n)
            data.SetCardCount(data.GetRandomCard(random.Range(1, 4)).id, 1);
        OnHideRewardPanel();
    });
}

void CardGamePanelMediator::OnClick_RewardCloseBtn() {
    contest_fx::Click();
    OnHideRewardPanel();
}

// Shared by the close button and the confirm callback. Neither starts a new game, so the player
// has to press repeat again.
void CardGamePanelMediator::OnHideRewardPanel() {
    CardGamePanelView* v = View();
    contest_fx::Close(v->rewardPanel.get(), v->rewardContent.get(), {1, 0, 1}, 0.35f, eng::Ease::InBack);
}

}  // namespace cr

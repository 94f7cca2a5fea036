/*
 * Keeps the coin counter's text in step with the saved coins and pays out the video bonus. The
 * counter is not adjusted by hand: a payout changes the data and sends a notice, and this mediator
 * answers it by reading the total again. Other code that sends the same notices refreshes the
 * counter in the same way.
 */
#include "collection/gem/gem_panel_mediator.h"

#include "collection/gem/gem_panel_view.h"
#include "data/data_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

GemPanelMediator::GemPanelMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::GemPanel;
}

// These names must match the keys filled in RegisterListenEvent, so a new notice has to be added
// in both places.
std::vector<std::string> GemPanelMediator::ListNotificationInterests() const {
    return {PNotice::UPDATE_PLAYER_INFO, PNotice::GAME_INIT_COMPETE};
}

void GemPanelMediator::RegisterListenEvent() {
    listenEvents[PNotice::UPDATE_PLAYER_INFO] = [this](const std::any&) { RefreshCoins(); };
    listenEvents[PNotice::GAME_INIT_COMPETE] = [this](const std::any&) { RefreshCoins(); };
}

void GemPanelMediator::BindUIEvent() {
    auto* v = ViewAs<GemPanelView>();
    if (auto* b = v->rewardGemBtn.get()) b->onClick.AddListener(v, [this] { OnClickReWardGemBtn(); });
}

void GemPanelMediator::Show(PNoticeInfo info) {
    ViewMediator::Show(std::move(info));
    RefreshCoins();
    if (auto* t = ViewAs<GemPanelView>()->coinRewardText.get())
        t->SetText("+" + std::to_string(DataManager::GetCoinRewardCount()));
}

void GemPanelMediator::RefreshCoins() {
    // A notice can find no view, and then there is nothing to update; Show reads the total itself.
    if (auto* v = ViewAs<GemPanelView>())
        if (auto* t = v->currencyText.get()) t->SetText(std::to_string(DataManager::GetCoins()));
}

void GemPanelMediator::OnClickReWardGemBtn() {
    PlaySfx("Click");
    auto* host = Constant::Instance();
    if (!host) return;
    host->openVideo([] {
        // The amount is read again at payout and not taken from the label, which was written when
        // the panel was shown.
        const int amount = DataManager::GetCoinRewardCount();
        DataManager::Instance().UpdataCoins(amount);
        // Sent after the coins are changed, because RefreshCoins reads the total from DataManager.
        GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
        EventManager::Instance().EventTrigger<std::string, int>(EventName::AchieveTask,
                                                                EventName::ObtainCoins, amount);
    });
}

}  // namespace cr

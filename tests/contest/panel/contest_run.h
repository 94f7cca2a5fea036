#pragma once
// The whole game in this process, entered into the contest: an in-memory save with a given collection,
// a test host that answers a rewarded video only when the test delivers the reward.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "contest/card_game_mgr.h"
#include "contest/panel/card_game_panel_mediator.h"
#include "contest/panel/card_game_panel_view.h"
#include "contest/panel/card_game_result_panel.h"
#include "data/data_manager.h"
#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/ui.h"
#include "services/reward_card/finish_card_item.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"
#include "shell/startup/game_install.h"

namespace cr::test {

struct ContestRun {
    eng::Context ctx;
    eng::TestHost* host = nullptr;

    // `tutorial`: the contest tutorial is still pending.
    explicit ContestRun(bool tutorial = false) {
        ctx.log().SetEcho(false);
        eng::PlayerPrefs::Install(std::make_unique<eng::MemoryPrefs>());
        eng::PlayerPrefs::SetInt("GuideCard", tutorial ? 1 : 0);
        eng::HostSettings settings;
        settings.channel = "none";
        auto testHost = std::make_unique<eng::TestHost>(settings);
        host = testHost.get();
        eng::InstallHost(std::move(testHost));
        InstallGame(ctx);
        ctx.scenes().BeginApplication(kFirstScene);
        Wait(2.5f);
    }
    DataManager& data() { return DataManager::Instance(); }
    // Replaces the saved collection by `cards` (id, copies).
    void Own(std::initializer_list<std::pair<int, int>> cards) {
        for (auto& c : data().cardDataList.data) c.count = 0;
        for (auto [id, n] : cards) data().SetCardCount(id, n - data().GetCardCount(id));
    }
    int Copies(int id) { return data().GetCardCount(id); }
    // Loads the contest of `tier` as the arcade's entry does (without the fee) and waits for the chooser.
    void Enter(int tier) {
        data().CardGameMode = tier;
        ctx.scenes().LoadScene("CardGame");
        Wait(1.2f);
    }
    void Wait(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) ctx.engine().Tick(1.f / 60);
    }
    CardGameMgr& mgr() { return *CardGameMgr::Instance(); }
    CardGamePanelMediator& mediator() {
        return *dynamic_cast<CardGamePanelMediator*>(
            GameFacade::Instance().RetrieveMediator(CardGamePanelMediator::NAME));
    }
    CardGamePanelView& view() { return *mediator().View(); }
    CardGameResultPanel& result() { return *view().resultItem; }
    // Presses and releases the pointer on `b`, one frame each; false when the button could not take it.
    bool Press(eng::Button* b) {
        if (!b || !b->gameObject()->activeInHierarchy() || !b->IsInteractable()) return false;
        eng::Vector2 c = eng::ScreenCenterOf(static_cast<eng::RectTransform*>(b->transform()));
        ctx.Service<eng::Input>().PushPointer(eng::PointerEventType::Down, c);
        ctx.engine().Tick(1.f / 60);
        ctx.Service<eng::Input>().PushPointer(eng::PointerEventType::Up, c);
        ctx.engine().Tick(1.f / 60);
        return true;
    }
    bool PressGridCard(int id) {
        for (auto& ref : view().selectCards)
            if (ref && ref->id == id) return Press(ref->button.get());
        return false;
    }
    // Picks `ids` in order, confirms and waits for the opponent's card.
    void Stake(std::initializer_list<int> ids) {
        for (int id : ids) ASSERT_TRUE(PressGridCard(id)) << id;
        ASSERT_TRUE(Press(view().confirmBtn.get()));
        Wait(0.9f);
    }
    // Ends the contest on the spot with `r` (the opponent's stake as given) and opens the result screen.
    void Finish(CardGameResult r, std::vector<CardInfo> opponent = {}) {
        if (!opponent.empty()) mgr().opponentCards = std::move(opponent);
        mgr().result = r;
        GameFacade::Send(PNotice::HIDE_CARDGAMEPLAY);
        GameFacade::Send(PNotice::SHOW_CARDRESULT);
        Wait(1.1f);  // the backdrop's fade, then a win's card overlay grows
    }
    bool Shown(const eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    bool Shown(const eng::GameObject* g) { return g && g->activeInHierarchy(); }
    // Turns the first won card (free) and closes the overlay, as a player does to reach the buttons.
    void TakeFirstCardAndClose() {
        CardGameResultPanel& r = result();
        ASSERT_TRUE(Press(r.cardRewards[0]->button.get()));
        Wait(0.7f);
        ASSERT_TRUE(Press(r.rewardCancelBtn->GetComponent<eng::Button>()));
        Wait(0.5f);
    }
    // The screen code of the last changeState call to the host (-1 without one).
    int LastScreen() {
        int code = -1;
        for (auto& call : host->calls())
            if (call.method == "changeState" && !call.args.empty())
                if (auto* n = std::get_if<int>(&call.args[0])) code = *n;
        return code;
    }
    int Videos() { return host->CallCount("openVideo"); }
    void GrantVideo() {
        host->Deliver("RewardSuccess");
        Wait(0.1f);
    }
};

}  // namespace cr::test

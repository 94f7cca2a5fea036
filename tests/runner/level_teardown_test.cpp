// A level destroyed in the middle of a run (the tester's `transition Game`) leaves nothing of itself
// behind: no trigger, tween, routine or listener of the old level runs or stays registered.
#include <gtest/gtest.h>

#include "../support/game_in_process.h"
#include "data/data_manager.h"
#include "platform/host/host.h"
#include "platform/physics/physics.h"
#include "platform/prefs/prefs.h"
#include "platform/tween/tween.h"
#include "runner/cards/card_group.h"
#include "runner/cards/card_holder.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"
#include "shell/startup/game_install.h"

using namespace cr;

namespace {

struct WholeGame : testing::Test, test::GameInProcess<eng::DesktopHost> {
    WholeGame() : GameInProcess(Start()) {}
    static test::GameStart Start() {
        test::GameStart start;
        start.seed = 11;
        return start;
    }
    void WaitForLevel() {
        for (int i = 0; i < 60 * 10; ++i) {
            if (GameManager::Instance() && gm().gameState == GameState::InitCompete) return;
            ctx.engine().Tick(1.f / 60);
        }
        FAIL() << "the level was not built";
    }
    template <class T>
    std::vector<T*> Live() {
        std::vector<T*> out;
        for (auto* scene : ctx.scenes().loadedScenes())
            for (auto* root : scene->GetRootGameObjects())
                for (auto* c : root->GetComponentsInChildren<T>(true)) out.push_back(c);
        return out;
    }
    size_t Listeners(const std::string& name, const std::string& argType) {
        return EventManager::Instance().ListenerCount(name + argType);
    }
};

}  // namespace

TEST_F(WholeGame, RestartInTheMiddleOfARunLeavesNothingOfTheOldLevel) {
    WaitForLevel();
    EventManager::Instance().EventTrigger(EventName::ClickStartGame);
    DataManager::Instance().curMoney = 100000;
    Wait(2.5f);
    ASSERT_EQ(gm().gameState, GameState::Running);
    // A knock-back under way: its timer and the hit animation are pending when the level goes.
    EventManager::Instance().EventTrigger(EventName::EnCounterTrap);
    Wait(0.1f);

    std::vector<eng::Ref<eng::Object>> old;
    for (auto* c : Live<CardHolder>()) old.emplace_back(c);
    for (auto* c : Live<eng::Collider>()) old.emplace_back(c);
    old.emplace_back(gm().curLevel.get());
    const size_t oldCards = Live<CardHolder>().size();
    ASSERT_GT(oldCards, 0u);
    const long moneyListenersBesideCards =
        static_cast<long>(Listeners(EventName::GetMoney, "Int32")) - static_cast<long>(oldCards);
    const long cardListenersBesideGroups = static_cast<long>(Listeners(EventName::GetCard, "CardHolder")) -
                                           static_cast<long>(Live<CardGroup>().size());

    GameFacade::ShowView(ViewName::TransitionPanel, [] { GameManager::Instance()->InitGame(); });
    WaitForLevel();
    Wait(2);  // anything of the old level that still fired would run on freed memory now

    for (auto& ref : old) EXPECT_FALSE(ref) << "an object of the old level is alive";
    EXPECT_EQ(eng::RunningRoutineCount(&gm()), 0);
    EXPECT_TRUE(gm().allowControl);
    EXPECT_EQ(static_cast<long>(Listeners(EventName::GetMoney, "Int32")) -
                  static_cast<long>(Live<CardHolder>().size()),
              moneyListenersBesideCards);
    EXPECT_EQ(static_cast<long>(Listeners(EventName::GetCard, "CardHolder")) -
                  static_cast<long>(Live<CardGroup>().size()),
              cardListenersBesideGroups);
    // Every tween left belongs to something alive: each card's sway, the panels' own.
    for (auto* card : Live<CardHolder>()) EXPECT_TRUE(card->wingSeq.IsActive());
}

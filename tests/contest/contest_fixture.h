#pragma once
// The contest scene in a fresh context: the shipped tables, the character models, the tutorial flag as the
// test wants it, and a recorder of every notification the controller sends to the contest panel.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "contest/card_game_mgr.h"
#include "contest/contest_install.h"
#include "contest/game_card_item.h"
#include "data/data_manager.h"
#include "platform/core/core.h"
#include "platform/prefs/prefs.h"
#include "services/characters/character_templates.h"
#include "services/guide/guide_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

namespace crtest {

struct Sent {
    std::string name;
    std::any body;
};

class NoticeRecorder : public eng::hub::Mediator {
public:
    explicit NoticeRecorder(std::vector<Sent>* out) : Mediator("ContestNoticeRecorder"), out_(out) {}
    std::vector<std::string> ListNotificationInterests() const override {
        using namespace cr::PNotice;
        return {GAME_INIT_COMPETE, UPDATE_CARDGAME_INFO, UPDATE_SELECTED_INFO, UPDATE_GAMEROUND_INFO,
                SHOW_CARDSELECTED, SHOW_CARDGAMEPLAY,    SHOW_OPPONENTINFO,    SHOW_CARDRESULT,
                HIDE_CARDSELECTED, HIDE_CARDGAMEPLAY,    HIDE_OPPONENTINFO};
    }
    void HandleNotification(const eng::hub::Notification& n) override { out_->push_back({n.name, n.body}); }

private:
    std::vector<Sent>* out_;
};

class ContestFixture : public testing::Test {
protected:
    // The recorder's list comes first: it outlives the context, whose hub holds the recorder.
    std::vector<Sent> sent;
    // `tutorial`: whether the contest tutorial is still pending.
    explicit ContestFixture(bool tutorial = false) {
        ctx.log().SetEcho(false);
        ctx.SeedRandom(20261223);
        eng::PlayerPrefs::SetInt("GuideCard", tutorial ? 1 : 0);
        cr::DataManager::Load();
        cr::RegisterCharacterTemplates(ctx);
        cr::InstallContest(ctx);
        for (const char* name : {"Game", "ArcadeIdle", "health"})
            ctx.scenes().Register(name, [](eng::Scene&) {});
        cr::GameFacade::Instance().RegisterMediator(std::make_unique<NoticeRecorder>(&sent));
        eng::GameObject* main = eng::GameObject::Create("Main");
        eng::DontDestroyOnLoad(main);
        main->AddComponent<cr::GuideManager>();
        ctx.scenes().BeginApplication("CardGame");
        Run(1.f / 60);
    }

    cr::DataManager& D() { return cr::DataManager::Instance(); }
    cr::CardGameMgr* M() { return cr::CardGameMgr::Instance(); }
    void Run(float seconds) {
        const int frames = std::max(1, static_cast<int>(seconds * 60 + 0.5f));
        for (int i = 0; i < frames; ++i) ctx.engine().Tick(1.f / 60);
    }
    // The saved collection holds `n` copies of `id`; the contest's copy is taken again.
    void Give(int id, int n) {
        D().SetCardCount(id, n - D().GetCardCount(id));
        cr::CardGameMgr::ResetCardData();
    }
    // A new contest of `tier` staking `ids`, confirmed, accepted and dealt: the player's turn is next.
    void Deal(int tier, const std::vector<int>& ids) {
        D().CardGameMode = tier;
        for (int id : ids) Give(id, D().GetCardCount(id) + 1);
        M()->Game_Ready();
        for (int id : ids) cr::CardGameMgr::AddSelectedCard(D().GetCardInfo(id));
        M()->Game_Info();
        Run(0.4f);
        M()->Game_Start();
        Run(0.4f);
    }
    // Every table card gets this base chance: far below 0 never flips, far above 100 always does.
    void SetBase(float base) {
        for (auto& c : M()->gameCards) c.get()->prob_Base = base;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& s : sent) n += s.name == name;
        return n;
    }
    std::vector<bool> RoundInfos() const {
        std::vector<bool> out;
        for (auto& s : sent)
            if (s.name == cr::PNotice::UPDATE_GAMEROUND_INFO) out.push_back(std::any_cast<bool>(s.body));
        return out;
    }
    std::vector<std::string> FlopLines() {
        std::vector<std::string> out;
        for (auto& l : ctx.log().lines())
            if (l.text.rfind("成功", 0) == 0 || l.text.rfind("失败", 0) == 0) out.push_back(l.text);
        return out;
    }

    eng::Context ctx;
};

}  // namespace crtest

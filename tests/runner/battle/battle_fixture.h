#pragma once
// A level with a real battle place: the controller, the lanes and boss lane the layouts build, the hand's
// holder, a camera over the place for pointer picks, and a record of the fight-button notifications.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "../runner_fixture.h"
#include "platform/hub/mediator.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "runner/battle/battle_place.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/card_templates.h"
#include "runner/cards/lane_handler.h"
#include "runner/level/level_handler.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

namespace crtest {

// Keeps the names of the fight-button notifications in order.
struct FightButtonNotes : eng::hub::Mediator {
    std::vector<std::string>* out;
    explicit FightButtonNotes(std::vector<std::string>* o) : Mediator("FightButtonNotes"), out(o) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {cr::PNotice::SHOW_FIGHTBTN, cr::PNotice::HIDE_FIGHTBTN};
    }
    void HandleNotification(const eng::hub::Notification& n) override { out->push_back(n.name); }
};

struct BattleFixture : RunnerFixture {
    cr::BattlePlaceHandler* place = nullptr;
    eng::Camera* camera = nullptr;
    cr::LevelHandler* level = nullptr;
    std::vector<std::string> notes;
    std::deque<int> counters;

    BattleFixture() {
        eng::PlayerPrefs::Install(std::make_unique<eng::MemoryPrefs>());
        cr::RegisterCardTemplates(ctx);
        level = eng::GameObject::Create("Level")->AddComponent<cr::LevelHandler>();
        gm->curLevel = level;
        auto* placeObj = eng::GameObject::Create("BattlePlace", level->transform());
        cr::BattlePlace built = cr::BuildBattlePlace(placeObj);
        place = built.handler;
        level->battlePlaceHandler = place;
        level->playerCardsHodler = built.playerCards;
        auto* cam = eng::GameObject::Create("Main Camera");
        cam->transform()->SetPosition({0, 16, -6});
        cam->transform()->LookAt({0, 0, 8});
        camera = cam->AddComponent<eng::Camera>();
        cr::GameFacade::Instance().RegisterMediator(std::make_unique<FightButtonNotes>(&notes));
    }

    // Counts the triggers of a bus event without arguments from now on.
    void SetLv(int lv) { D().GetPlayerData().Lv = lv; }
    void Wait(float seconds) {
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) ctx.engine().Tick(1.f / 60);
    }
    const int& CountEvent(const std::string& name) {
        int& n = counters.emplace_back(0);
        cr::EventManager::Instance().AddEventListener<>(
            name, cr::Listener<>::Bound(&ctx.root(), &n, [&n] { ++n; }));
        return n;
    }
    cr::LaneHandler* Lane(const eng::Ref<eng::GameObject>& l) { return cr::BattlePlaceHandler::LaneOf(l); }
    cr::BossLaneHandler* Boss() { return place->BossLane(); }

    // A run that reached the battle at level index `lv` with `cards` bought (records of these ids).
    void ReachBattle(int lv, const std::vector<int>& cards) {
        SetLv(lv);
        place->InitBattlePlace();
        gm->gameState = cr::GameState::Running;
        auto& d = D();
        d.ownerCards.clear();
        d.curCards.clear();
        for (int id : cards) {
            d.ownerCards.emplace_back(gm);
            d.curCards.push_back(d.GetCardInfo(id));
        }
        gm->InitBattle();
    }

    // The hand's cards, in slot order.
    std::vector<cr::CardHolder*> Hand() {
        std::vector<cr::CardHolder*> out;
        auto* h = level->playerCardsHodler.get();
        for (int i = 0; i < h->childCount(); ++i)
            if (auto* c = h->GetChild(i)->gameObject()->GetComponentInChildren<cr::CardHolder>(true))
                out.push_back(c);
        return out;
    }

    eng::Vector2 Screen(eng::Vector3 world) {
        eng::Vector3 p = camera->WorldToScreenPoint(world, {1080, 1920});
        return {p.x, p.y};
    }
    // A drag by the pointer from one world point to another, a few frames of motion between.
    void DragPointer(eng::Vector3 from, eng::Vector3 to, int steps = 12) {
        auto& input = ctx.Service<eng::Input>();
        input.PushPointer(eng::PointerEventType::Down, Screen(from));
        Wait(1.f / 60);
        for (int i = 1; i <= steps; ++i) {
            input.PushPointer(eng::PointerEventType::Move,
                              Screen(glm::mix(from, to, float(i) / float(steps))));
            Wait(1.f / 60);
        }
        for (int i = 0; i < 3; ++i) {  // linger, so the card settles into a slot under the pointer
            input.PushPointer(eng::PointerEventType::Move, Screen(to));
            Wait(1.f / 60);
        }
        input.PushPointer(eng::PointerEventType::Up, Screen(to));
        Wait(2.f / 60);
    }
    void Tap(eng::Vector3 at) {
        auto& input = ctx.Service<eng::Input>();
        input.PushPointer(eng::PointerEventType::Down, Screen(at));
        Wait(1.f / 60);
        input.PushPointer(eng::PointerEventType::Up, Screen(at));
        Wait(2.f / 60);
    }
    eng::Vector3 SlotPos(cr::LaneHandler* l) { return l->playerPos->position(); }
};

}  // namespace crtest

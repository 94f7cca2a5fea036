// Draws a battle place in an OpenGL window, through the runner's own placement camera, and writes the frame
// as PNG:
//   battle_showcase OUT.png lanes|won             a three-lane battle with a card in every lane, before and
//                                                 after the fight
//   battle_showcase OUT.png duel [SECONDS]        the same, SECONDS (default 0.65) into the fight
//   battle_showcase OUT.png boss THEME            a boss level of that theme (0..8), its three slots filled
// On standard output: one line of JSON per shown object ({"name", "box": [x0, y0, x1, y1]}, pixels from the
// top-left) for tests that judge the picture, then one with the scene's shown labels ({"labels": [...]}).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "gl_window.h"
#include "platform/core/core.h"
#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/render/render.h"
#include "runner/battle/battle_place.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/camera/g_cam_manager.h"
#include "runner/camera/runner_cameras.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/lane_handler.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/startup/game_install.h"
#include "world_boxes.h"

namespace {

using namespace eng;

// The window, the input's screen size and the projected boxes share this size, so the boxes match
// the picture's pixels.
constexpr int kWidth = 540, kHeight = 960;

// An object to report once the frame is saved. The pointer is not owned, so the object has to live
// until PrintBoxes has run.
struct Shown {
    std::string name;
    GameObject* object;
};

// Plays the game in fixed steps of a sixtieth of a second, independent of the wall clock, so a
// slow machine still reaches the same moment.
void Tick(float seconds) {
    for (float t = 0; t < seconds; t += 1.f / 60) Context::Current().engine().Tick(1.f / 60);
}

cr::GameManager* Stage(int lv) {
    // The runner's cameras framing a stand-in player where the runner stops, at the battle place's origin.
    cr::GCamManager* cams = cr::BuildRunnerCameras();
    cams->ChangeCamera(cams->CMPlacement.get(), GameObject::Create("Player")->transform());
    auto* gm = GameObject::Create("Main")->AddComponent<cr::GameManager>();
    auto* level = GameObject::Create("Level")->AddComponent<cr::LevelHandler>();
    cr::BattlePlace built = cr::BuildBattlePlace(GameObject::Create("BattlePlace", level->transform()));
    level->battlePlaceHandler = built.handler;
    level->playerCardsHodler = built.playerCards;
    gm->curLevel = level;
    const int theme = (lv % 75) / 5 % 9;
    for (int i = 0; i < built.bossPlaceRoot->childCount(); ++i)
        built.bossPlaceRoot->GetChild(i)->gameObject()->SetActive(i == theme);
    cr::DataManager::Instance().GetPlayerData().Lv = lv;
    built.handler->InitBattlePlace();
    gm->gameState = cr::GameState::Running;
    return gm;
}

std::vector<Shown> Lanes(const std::string& mode, float seconds) {
    cr::GameManager* gm = Stage(5);
    auto& d = cr::DataManager::Instance();
    for (int id : {203, 102, 301, 104}) {
        d.ownerCards.emplace_back(gm);
        d.curCards.push_back(d.GetCardInfo(id));
    }
    gm->InitBattle();
    Tick(1.5f);
    cr::BattlePlaceHandler* place = gm->BattlePlace();
    auto* hand = gm->curLevel->playerCardsHodler.get();
    std::vector<Shown> shown;
    const std::pair<const char*, cr::LaneHandler*> lanes[3] = {
        {"left", cr::BattlePlaceHandler::LaneOf(place->laneLeft)},
        {"mid", cr::BattlePlaceHandler::LaneOf(place->laneMid)},
        {"right", cr::BattlePlaceHandler::LaneOf(place->laneRight)}};
    for (int i = 0; i < 3; ++i) {
        auto* card = hand->GetChild(i)->gameObject()->GetComponentInChildren<cr::CardHolder>();
        card->transform()->SetPosition(lanes[i].second->playerPos->position());
        card->inputIn = true;
        lanes[i].second->InitPlayerMonster(card);
        shown.push_back({std::string("player_") + lanes[i].first, card->gameObject()});
        shown.push_back(
            {std::string("enemy_") + lanes[i].first, lanes[i].second->enemyCardHolder->gameObject()});
        shown.push_back({std::string("road_") + lanes[i].first, lanes[i].second->battleRoad->gameObject()});
        for (cr::CardHolder* c : {card, lanes[i].second->enemyCardHolder.get()})
            shown.push_back({std::string(c == card ? "playerBar_" : "enemyBar_") + lanes[i].first,
                             c->cardHp->gameObject()});
    }
    Tick(0.2f);
    if (mode != "lanes") {
        cr::EventManager::Instance().EventTrigger(cr::EventName::StartFight);
        if (mode == "duel") Tick(seconds);
    }
    if (mode == "won") {
        // Drawn once the duels are over, before the result swings the camera away from the lanes.
        auto battling = [&] {
            return std::any_of(std::begin(lanes), std::end(lanes),
                               [](const auto& l) { return l.second->battling; });
        };
        Tick(0.5f);
        for (float t = 0; t < 10 && battling(); t += 0.1f) Tick(0.1f);
        Tick(0.3f);
    }
    return shown;
}

// Stages the boss of a theme and fills its left, middle and right slots, reported as slot0 to
// slot2.
std::vector<Shown> Boss(int theme) {
    auto& d = cr::DataManager::Instance();
    d.SetCardCount(203, 3);
    // The last level of the theme's five: theme 3 gives level 19, which Stage maps back to 19 / 5
    // = 3.
    cr::GameManager* gm = Stage(theme * 5 + 4);
    gm->InitBattle();
    Tick(1);
    cr::BossLaneHandler* boss = gm->BattlePlace()->BossLane();
    eng::Collider* slots[3] = {boss->leftCollider.get(), boss->midCollider.get(), boss->rightCollider.get()};
    const int ids[3] = {203, 302, 104};
    std::vector<Shown> shown{{"boss", boss->boss->gameObject()},
                             {"bossCard", boss->bossCardHolder->gameObject()}};
    for (int i = 0; i < 3; ++i) {
        // PlaceCard is given only the card, so the slot is chosen through selectedCollider
        // beforehand.
        gm->selectedCollider = slots[i];
        gm->PlaceCard(d.GetCardInfo(ids[i]));
        shown.push_back({"slot" + std::to_string(i), boss->GetCardHolder(slots[i])->gameObject()});
    }
    Tick(0.8f);
    return shown;
}

// The box of an object on the image: its renderers' bounds projected, from the top-left (a card or a bar,
// drawn with sprites: its frame or its sprite).
void PrintBoxes(const std::vector<Shown>& shown) {
    const Vector2 size(kWidth, kHeight);
    for (const Shown& s : shown) {
        crtest::ScreenBox box;
        box.AddRenderers(*Camera::main(), size, s.object);
        if (auto* sprite = s.object->GetComponent<SpriteRenderer>(); box.empty() && sprite)
            box.Add(*Camera::main(), size, s.object->transform()->localToWorldMatrix(),
                    {-sprite->size.x * 0.5f, -sprite->size.y * 0.5f, 0},
                    {sprite->size.x * 0.5f, sprite->size.y * 0.5f, 0});
        if (box.empty())
            box.Add(*Camera::main(), size, s.object->transform()->localToWorldMatrix(), {-0.9f, -1.2f, 0},
                    {0.9f, 1.2f, 0});
        crtest::PrintBox(s.name, box);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: battle_showcase OUT.png lanes|duel|won|boss [THEME|SECONDS]\n");
        return 2;
    }
    const std::string mode = argv[2];
    const int theme = argc > 3 && mode == "boss" ? std::stoi(argv[3]) : 0;
    const float seconds = argc > 3 && mode == "duel" ? std::stof(argv[3]) : 0.65f;
    crtest::GLWindow window("Battle", kWidth, kHeight, crtest::GLWindow::Text::IfFound);
    if (!window.ok()) {
        std::fprintf(stderr, "%s\n", window.error().c_str());
        return 1;
    }
    Context ctx;
    ctx.log().SetEcho(false);
    ctx.random().Seed(7);
    ctx.Service<Input>().SetScreenSize(kWidth, kHeight);
    PlayerPrefs::Install(std::make_unique<MemoryPrefs>());
    HostSettings host;
    host.channel = "none";
    InstallHost(std::make_unique<DesktopHost>(host));
    cr::InstallGame(ctx);
    cr::DataManager::Load();
    auto shown = mode == "boss" ? Boss(theme) : Lanes(mode, seconds);
    window.Draw(ctx);
    std::string error;
    int status = 1;
    if (window.SavePng(argv[1], &error)) {
        PrintBoxes(shown);
        std::printf("%s\n", nlohmann::ordered_json{{"labels", crtest::WorldLabels()}}.dump().c_str());
        status = 0;
    } else {
        std::fprintf(stderr, "no picture: %s\n", error.c_str());
    }
    ctx.Shutdown();
    return status;
}

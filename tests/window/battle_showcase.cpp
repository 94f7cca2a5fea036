// Draws a battle place in an OpenGL window, as the placement camera sees it, and writes the frame as PNG:
//   battle_showcase OUT.png lanes|duel|won        a three-lane battle with a card in every lane
//   battle_showcase OUT.png boss THEME            a boss level of that theme (0..8), its three slots filled
// On standard output: one line of JSON per shown object ({"name", "box": [x0, y0, x1, y1]}, pixels from the
// top-left) for tests that judge the picture.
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
#include "runner/cards/card_holder.h"
#include "runner/cards/lane_handler.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/startup/game_install.h"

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

// Builds by hand the scene a battle needs: camera, light, game manager, level and battle place.
// The level gets its handler and cards, and the manager its level, before InitBattlePlace runs.
// Callers add the cards and call InitBattle themselves.
cr::GameManager* Stage(int lv) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 60;
    camera->backgroundColor = {0.55f, 0.82f, 0.98f};
    cam->transform()->SetPosition({0, 12.5f, -4});
    cam->transform()->LookAt({0, 0, 10});
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform()->SetEulerAngles({50, 30, 0});
    sun->intensity = 0.62f;
    sun->ambient = {0.55f, 0.55f, 0.6f};
    auto* gm = GameObject::Create("Main")->AddComponent<cr::GameManager>();
    auto* level = GameObject::Create("Level")->AddComponent<cr::LevelHandler>();
    cr::BattlePlace built = cr::BuildBattlePlace(GameObject::Create("BattlePlace", level->transform()));
    level->battlePlaceHandler = built.handler;
    level->playerCardsHodler = built.playerCards;
    gm->curLevel = level;
    // Five levels in a row share a theme: level 5 gives 5 / 5 = 1, level 44 gives 44 / 5 = 8. Past
    // the ninth theme the count wraps, so level 49 gives 9 % 9 = 0.
    const int theme = (lv % 75) / 5 % 9;
    // Leaves one boss place active, the child whose index is the theme.
    for (int i = 0; i < built.bossPlaceRoot->childCount(); ++i)
        built.bossPlaceRoot->GetChild(i)->gameObject()->SetActive(i == theme);
    cr::DataManager::Instance().GetPlayerData().Lv = lv;
    built.handler->InitBattlePlace();
    gm->gameState = cr::GameState::Running;
    return gm;
}

// Plays level 5 with one card of the hand in each lane, then stops at the moment the mode asks
// for.
std::vector<Shown> Lanes(const std::string& mode) {
    cr::GameManager* gm = Stage(5);
    auto& d = cr::DataManager::Instance();
    // Each id goes into both the owned cards and the current hand, before InitBattle. Four are
    // dealt, and the loop below places the first three children of the hand.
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
    // Puts child i of the hand into lane i without pointer input: the card is moved to the lane's
    // player position and flagged as inside, then handed to the lane.
    for (int i = 0; i < 3; ++i) {
        auto* card = hand->GetChild(i)->gameObject()->GetComponentInChildren<cr::CardHolder>();
        card->transform()->SetPosition(lanes[i].second->playerPos->position());
        card->inputIn = true;
        lanes[i].second->InitPlayerMonster(card);
        shown.push_back({std::string("player_") + lanes[i].first, card->gameObject()});
        shown.push_back(
            {std::string("enemy_") + lanes[i].first, lanes[i].second->enemyCardHolder->gameObject()});
        shown.push_back({std::string("road_") + lanes[i].first, lanes[i].second->battleRoad->gameObject()});
    }
    Tick(0.2f);
    if (mode != "lanes") {
        cr::EventManager::Instance().EventTrigger(cr::EventName::StartFight);
        // "duel" stops 0.65 seconds after the fight starts; any other mode that gets here, such as
        // "won", plays 6 seconds.
        Tick(mode == "duel" ? 0.65f : 6.f);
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

// The box of an object on the image: its renderers' bounds projected, from the top-left (a card without
// renderers: its frame).
void PrintBoxes(const std::vector<Shown>& shown) {
    const Vector2 size(kWidth, kHeight);
    for (const Shown& s : shown) {
        crtest::ScreenBox box;
        box.AddRenderers(*Camera::main(), size, s.object);
        // With no mesh to measure the box is still inverted, so a flat frame 1.8 wide and 2.4
        // high, centred on the object, stands in for it.
        if (box.empty())
            box.Add(*Camera::main(), size, s.object->transform()->localToWorldMatrix(), {-0.9f, -1.2f, 0},
                    {0.9f, 1.2f, 0});
        crtest::PrintBox(s.name, box);
    }
}

}  // namespace

// Exits with 2 on missing arguments, 1 when the window or the picture fails, and 0 once the PNG is
// written and the boxes are printed.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: battle_showcase OUT.png lanes|duel|won|boss [THEME]\n");
        return 2;
    }
    const std::string mode = argv[2];
    const int theme = argc > 3 ? std::stoi(argv[3]) : 0;
    // Declared before the context, so it is destroyed after it and the GL context is still there
    // while the game shuts down. Without a font the battle is drawn without texts.
    crtest::GLWindow window("Battle", kWidth, kHeight, crtest::GLWindow::Text::IfFound);
    if (!window.ok()) {
        std::fprintf(stderr, "%s\n", window.error().c_str());
        return 1;
    }
    Context ctx;
    ctx.log().SetEcho(false);
    // A fixed seed makes the game's random draws repeat from run to run.
    ctx.random().Seed(7);
    ctx.Service<Input>().SetScreenSize(kWidth, kHeight);
    // Preferences in memory keep a run from reading or changing a stored save. They and the host
    // are installed before the game.
    PlayerPrefs::Install(std::make_unique<MemoryPrefs>());
    HostSettings host;
    host.channel = "none";
    InstallHost(std::make_unique<DesktopHost>(host));
    cr::InstallGame(ctx);
    cr::DataManager::Load();
    auto shown = mode == "boss" ? Boss(theme) : Lanes(mode);
    window.Draw(ctx);
    std::string error;
    int status = 1;
    if (window.SavePng(argv[1], &error)) {
        // Boxes are printed only for a saved picture, and before Shutdown, because they are
        // projected from the live objects and main camera.
        PrintBoxes(shown);
        status = 0;
    } else {
        std::fprintf(stderr, "no picture: %s\n", error.c_str());
    }
    ctx.Shutdown();
    return status;
}

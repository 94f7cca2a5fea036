// The game in a window with one more driver command, for the window tests of the HUD and the card
// library: `stage` sets up in a moment what a long play would reach.
//   stage cards ID N    adds N copies of card ID to the collection
//   stage skip [N]      puts the runner N (default 25) road units before the end of the road
//   stage power N       sets the run's power
//   stage key           a key picked up just ahead of the runner
//   stage hand N        the runner buys one card of each of N road pairs, as running through them does
//   stage notify NAME [N] sends a hub notification (the battle's "showFightBtn"), with the whole number N as
//                       its body when given (the arcade's "ShowPropPanel" 1)
//   stage picker        opens the card library as a boss slot does (battle input off)
//   stage show NAME     shows the panel NAME as the hub does
//   stage rect PATH     answers the window pixels the UI object at PATH covers, "rect": [x0, y0, x1, y1]
//                       from the top-left as the screenshots have them (also for an inactive object)
//   stage battle        the window boxes of the battle's cards and their hit-point bars (each lane's enemy
//   and
//                       player card, the hand cards, the boss model, its card and its slots' cards)
//   stage world PATH    the window box of the meshes and sprites of the world object at PATH (or the first
//                       shown object of that name)
//   stage labels        the world's shown labels (texts in the scene) with the boxes they cover on the window
//   stage place         puts hand cards into the free lanes of battle preparation, as dropping them does
// Usage: panel_stage SCRIPT DATA_DIR ASSETS_DIR [SEED]   (a seed makes the run's draws the same every time)
#include <algorithm>
#include <cstdio>
#include <string>

#include "data/data_manager.h"
#include "platform/app/app.h"
#include "platform/app/desktop_runner.h"
#include "platform/app/driver_extensions.h"
#include "platform/core/context.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/cards/card_group.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/lane_handler.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"
#include "shell/startup/game_install.h"
#include "world_boxes.h"

namespace {

using Args = std::vector<std::string>;

int Number(const Args& args, size_t i) {
    if (i >= args.size()) throw eng::DriverError("stage: missing number");
    return std::stoi(args[i]);
}

// UI objects are placed in screen points (origin bottom-left), which are the window's pixels.
nlohmann::ordered_json RectOnScreen(const std::string& path) {
    auto* g = eng::GameObject::FindByPath(path, true);
    auto* rt = g ? dynamic_cast<eng::RectTransform*>(g->transform()) : nullptr;
    if (!rt) throw eng::DriverError("stage rect: no UI object at " + path);
    const float h = static_cast<float>(eng::Context::Current().Service<eng::Input>().screenHeight());
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const eng::Vector3& c : rt->GetWorldCorners()) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, h - c.y), y1 = std::max(y1, h - c.y);
    }
    return {x0, y0, x1, y1};
}

// Hand cards into the lanes still free, in the order the lanes are listed, as a drop in each does.
void PlaceHand(cr::GameManager& gm, nlohmann::ordered_json& answer) {
    auto* place = gm.BattlePlace();
    auto* level = gm.curLevel.get();
    if (!place || !level || !level->playerCardsHodler || gm.gameState != cr::GameState::BattleReadiness)
        throw eng::DriverError("stage place: no battle preparation");
    std::vector<cr::CardHolder*> hand;
    for (auto* card : level->playerCardsHodler->gameObject()->GetComponentsInChildren<cr::CardHolder>())
        if (!card->inputIn) hand.push_back(card);
    int placed = 0;
    for (const auto* lane : {&place->laneLeft, &place->laneMid, &place->laneRight}) {
        cr::LaneHandler* l = cr::BattlePlaceHandler::LaneOf(*lane);
        if (!l || !l->gameObject()->activeInHierarchy() || l->playerCardHolder || hand.empty()) continue;
        cr::CardHolder* card = hand.front();
        hand.erase(hand.begin());
        card->transform()->SetPosition(l->playerPos->position());
        card->inputIn = true;
        card->cardBase = l->slotCollider.get();
        l->InitPlayerMonster(card);
        ++placed;
    }
    gm.BattleReadiness();
    answer["placed"] = placed;
}

nlohmann::ordered_json CardBoxes(cr::CardHolder* card) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (!card) return out;
    out["card"] = crtest::RenderedBox(*card->gameObject());
    if (auto* bar = card->cardHp.get(); bar && bar->gameObject()->activeInHierarchy())
        out["bar"] = crtest::RenderedBox(*bar->gameObject());
    return out;
}

nlohmann::ordered_json BattleBoxes(cr::GameManager& gm) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    auto* place = gm.BattlePlace();
    if (!place) throw eng::DriverError("stage battle: no battle place");
    const std::pair<const char*, const eng::Ref<eng::GameObject>*> lanes[] = {
        {"left", &place->laneLeft}, {"mid", &place->laneMid}, {"right", &place->laneRight}};
    for (const auto& [name, lane] : lanes)
        if (cr::LaneHandler* l = cr::BattlePlaceHandler::LaneOf(*lane);
            l && l->gameObject()->activeInHierarchy())
            out["lanes"][name] = {{"enemy", CardBoxes(l->enemyCardHolder.get())},
                                  {"player", CardBoxes(l->playerCardHolder.get())}};
    out["hand"] = nlohmann::ordered_json::array();
    if (auto* level = gm.curLevel.get(); level && level->playerCardsHodler)
        for (auto* card : level->playerCardsHodler->gameObject()->GetComponentsInChildren<cr::CardHolder>())
            if (!card->inputIn) out["hand"].push_back(CardBoxes(card));
    if (cr::BossLaneHandler* b = place->BossLane(); b && b->gameObject()->activeInHierarchy()) {
        if (auto* model = b->boss.get()) out["boss"] = crtest::RenderedBox(*model->gameObject());
        out["bossCard"] = CardBoxes(b->bossCardHolder.get());
        for (eng::Collider* slot : {b->leftCollider.get(), b->midCollider.get(), b->rightCollider.get()})
            out["slots"].push_back(CardBoxes(b->GetCardHolder(slot)));
    }
    return out;
}

cr::GameManager& Runner() {
    auto* gm = cr::GameManager::Instance();
    if (!gm) throw eng::DriverError("stage: no runner");
    return *gm;
}

void Stage(const Args& args, nlohmann::ordered_json& answer) {
    const std::string what = args.empty() ? "" : args[0];
    auto& data = cr::DataManager::Instance();
    if (what == "cards") {
        data.SetCardCount(Number(args, 1), Number(args, 2));
    } else if (what == "skip") {
        auto* level = Runner().curLevel.get();
        auto* follower = level ? level->runingHolder.get() : nullptr;
        if (!follower || !follower->spline) throw eng::DriverError("stage: no road");
        follower->SetDistance(follower->spline->length() - (args.size() > 1 ? Number(args, 1) : 25));
    } else if (what == "power") {
        data.curPower = Number(args, 1);
    } else if (what == "key") {
        // A key picked up a few road units ahead of the runner, as the road's key does it.
        auto* level = Runner().curLevel.get();
        auto* follower = level ? level->runingHolder.get() : nullptr;
        if (!follower) throw eng::DriverError("stage: no road");
        data.GetPlayerData().keys += 1;
        eng::Transform* t = follower->transform();
        cr::EventManager::Instance().EventTrigger<eng::Vector3>(
            cr::EventName::GetKey, t->position() + t->forward() * 6.f + eng::Vector3(0, 1, 0));
    } else if (what == "hand") {
        auto* level = Runner().curLevel.get();
        eng::GameObject* player = eng::GameObject::FindWithTag("Player");
        auto* body = player ? player->GetComponent<eng::Collider>() : nullptr;
        if (!level || !body) throw eng::DriverError("stage: no road");
        auto pairs = level->gameObject()->GetComponentsInChildren<cr::CardGroup>();
        const int n = Number(args, 1);
        if (n > static_cast<int>(pairs.size())) throw eng::DriverError("stage: the road has fewer pairs");
        const size_t before = data.ownerCards.size();
        data.curMoney += 100000;  // so the price never stops the purchase
        for (int i = 0; i < n; ++i)
            if (auto* card = pairs[static_cast<size_t>(i)]->cardHolders.front().get())
                card->OnTriggerEnter(body);
        if (data.ownerCards.size() != before + static_cast<size_t>(n))
            throw eng::DriverError("stage: a card was not bought");
        answer["hand"] = data.ownerCards.size();
    } else if (what == "notify") {
        if (args.size() != 2 && args.size() != 3) throw eng::DriverError("stage notify NAME [N]");
        if (args.size() == 3)
            cr::GameFacade::Send(args[1], Number(args, 2));
        else
            cr::GameFacade::Send(args[1]);
    } else if (what == "show") {
        if (args.size() != 2) throw eng::DriverError("stage show NAME");
        cr::GameFacade::ShowView(args[1]);
    } else if (what == "rect") {
        if (args.size() != 2) throw eng::DriverError("stage rect PATH");
        answer["path"] = args[1];
        answer["rect"] = RectOnScreen(args[1]);
    } else if (what == "battle") {
        answer["battle"] = BattleBoxes(Runner());
    } else if (what == "world") {
        auto* g = args.size() == 2 ? eng::GameObject::FindByPath(args[1], false) : nullptr;
        if (!g && args.size() == 2) g = eng::GameObject::Find(args[1]);
        if (!g) throw eng::DriverError("stage world PATH: no shown object there");
        answer["path"] = args[1];
        answer["rect"] = crtest::RenderedBox(*g);
    } else if (what == "labels") {
        answer["labels"] = crtest::WorldLabels();
    } else if (what == "place") {
        PlaceHand(Runner(), answer);
    } else if (what == "picker") {
        Runner().disableRays = true;
        cr::GameFacade::ShowView(cr::ViewName::KakuPanel);
    } else {
        throw eng::DriverError(
            "stage cards ID N | skip | power N | key | hand N | notify NAME | picker | show NAME | "
            "rect PATH | world PATH | battle | labels | place");
    }
    answer["stage"] = what;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: panel_stage SCRIPT DATA_DIR ASSETS_DIR [SEED]\n");
        return 2;
    }
    eng::AppOptions options;
    options.argv0 = argv[0];
    options.script = argv[1];
    options.dataDir = argv[2];
    options.assetsDir = argv[3];
    options.channel = "none";
    if (argc == 5) options.seed = std::stoull(argv[4]);
    eng::GameDefinition game{[](eng::Context& ctx) {
                                 cr::InstallGame(ctx);
                                 ctx.Service<eng::DriverExtensions>().RegisterCommand("stage", Stage);
                             },
                             cr::kFirstScene,
                             {}};
    return eng::RunDesktop(options, game);
}

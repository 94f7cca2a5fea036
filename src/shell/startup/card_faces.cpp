#include "shell/startup/card_faces.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/data_manager.h"
#include "platform/render/card_face_registry.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace cr {

namespace {

void RegisterTable(eng::Context& ctx) {
    constexpr std::string_view kFace = "CardFace/";
    auto& registry = ctx.Service<eng::CardFaceRegistry>();
    // Every face wears the card frame the player has chosen.
    const std::string frame = "CardFrame/" + DataManager::Instance().GetPlayerData().cardSkin;
    for (const CardInfos& level : DataManager::Instance().cardList.list)
        for (const CardInfo& card : level.cards) {
            // The record names its face; one that names none is shown under its id.
            std::string id =
                card.card.rfind(kFace, 0) == 0 ? card.card.substr(kFace.size()) : std::to_string(card.id);
            if (id.empty()) continue;
            eng::CardFaceInfo info;
            info.name = card.name;
            info.level = card.lv;
            info.hp = card.hp, info.atk = card.atk, info.def = card.def;
            info.frameColor = CardFrameColor(card.lv);
            info.frame = frame;
            registry.Set(id, std::move(info));
        }
}

bool DataLoaded() {
    auto* data = DataManager::TryInstance();
    return data && data->initialized();
}

}  // namespace

eng::Color CardFrameColor(int lv) {
    // Rising rarity: stone, leaf, sky, violet, gold, far apart in hue so neighbouring levels never blur.
    static constexpr eng::Color kColors[] = {{0.64f, 0.67f, 0.72f},
                                             {0.33f, 0.74f, 0.4f},
                                             {0.27f, 0.55f, 0.95f},
                                             {0.66f, 0.38f, 0.9f},
                                             {0.98f, 0.68f, 0.16f}};
    return kColors[std::clamp(lv, 1, 5) - 1];
}

void RegisterCardFaces(eng::Context& ctx) {
    // A new frame choice redraws every face (only the entries that changed are redrawn).
    static const int kFrameChangeKey = 0;
    EventManager::Instance().AddEventListener<>(EventName::ChangeCardFrame,
                                                Listener<>::Bound(&ctx.root(), &kFrameChangeKey, [&ctx] {
                                                    if (DataLoaded()) RegisterTable(ctx);
                                                }));
    if (DataLoaded()) {
        RegisterTable(ctx);
        return;
    }
    // The render phase follows the end-of-frame work that starts the game, so faces are known before the
    // first frame that could show a card is drawn.
    auto system = std::make_shared<int>(0);
    *system = ctx.engine().AddSystem(eng::Phase::Render, [&ctx, system] {
        if (!DataLoaded()) return;
        ctx.engine().RemoveSystem(*system);
        RegisterTable(ctx);
    });
}

}  // namespace cr

#include "shell/startup/card_faces.h"

#include <algorithm>
#include <string>

#include "data/data_manager.h"
#include "platform/render/card_face_registry.h"

namespace cr {

eng::Color CardFrameColor(int lv) {
    // Rising rarity: stone, leaf, sky, violet, gold, far apart in hue so neighbours never blur together.
    static constexpr eng::Color kColors[] = {{0.64f, 0.67f, 0.72f},
                                             {0.33f, 0.74f, 0.4f},
                                             {0.27f, 0.55f, 0.95f},
                                             {0.66f, 0.38f, 0.9f},
                                             {0.98f, 0.68f, 0.16f}};
    return kColors[std::clamp(lv, 1, 5) - 1];
}

void RegisterCardFaces(eng::Context& ctx) {
    constexpr std::string_view kFace = "CardFace/";
    auto& registry = ctx.Service<eng::CardFaceRegistry>();
    for (const CardInfos& level : DataManager::Instance().cardList.list)
        for (const CardInfo& card : level.cards) {
            // The record names its face; a record without one is shown under its id, as the kit would be
            // asked.
            std::string id =
                card.card.rfind(kFace, 0) == 0 ? card.card.substr(kFace.size()) : std::to_string(card.id);
            if (id.empty()) continue;
            eng::CardFaceInfo info;
            info.name = card.name;
            info.level = card.lv;
            info.hp = card.hp, info.atk = card.atk, info.def = card.def;
            info.frameColor = CardFrameColor(card.lv);
            registry.Set(id, std::move(info));
        }
}

}  // namespace cr

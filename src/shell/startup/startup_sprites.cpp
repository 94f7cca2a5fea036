#include "shell/startup/startup_sprites.h"

#include "data/data_manager.h"

namespace cr {

namespace {

// The pictures of the first screens, in the order a player meets them.
const char* const kScreens[] = {
    "Fx/Particle",      "Road/ThemeAtlas",     "UI/RoundRect",  "UI/Panel",        "UI/Circle",
    "UI/Frame",         "Icons/Coin",          "Icons/Gem",     "Icons/Gear",      "Icons/Medal",
    "Icons/Album",      "Icons/Book",          "Icons/Scroll",  "Icons/CardFrame", "Icons/Arcade",
    "Icons/Upgrade",    "Icons/Roster",        "Icons/Video",   "Icons/Hand",      "Icons/Pin",
    "Icons/Diamond",    "Icons/Enemy_default", "Icons/Star",    "Icons/Default",   "Icons/ArrowLeft",
    "Icons/ArrowRight", "Icons/Plus",          "Button/Gray",   "Button/Purple",   "Button/Green",
    "Button/Orange",    "Button/Blue",         "Button/Yellow", "Button/Red",      "CardSign/Lv1",
    "CardSign/Lv2",     "CardSign/Lv3",        "CardSign/Lv4",  "CardSign/Lv5",    "Results/Rays",
    "Results/Ribbon",   "Results/CardBack",    "Results/Wheel", "Results/Needle",  "Fx/Star",
    "CardBk/Purple",    "CardBk/Blue",         "CardBk/Red",    "Opponent/1",
};

}  // namespace

std::vector<std::string> StartupSprites() {
    std::vector<std::string> paths(std::begin(kScreens), std::end(kScreens));
    auto* data = DataManager::TryInstance();
    if (!data || !data->initialized()) return paths;
    // Every face wears the frame the player has chosen; the faces themselves are the level's, asked for
    // once it is built (LoadingPanelMediator).
    paths.push_back("CardFrame/" + data->GetPlayerData().cardSkin);
    return paths;
}

}  // namespace cr

/*
 * Fills a roster tile from a character record and the player's data. Worn or not is decided by
 * comparing names, and that choice drives both the colours and the sign, so a tile has to be
 * initialised again after the worn character changes.
 */
#include "collection/roster/character_item_handler.h"

#include <string>

#include "data/data_manager.h"

namespace cr {

TileColors TileColorsFor(bool worn) {
    if (worn) return {{0.376f, 0.819f, 0.388f}, {0.596f, 0.984f, 0.509f}};
    return {{1, 0.5882353f, 0.09411765f}, {1, 0.7764706f, 0.2509804f}};
}

void CharacterItemHandler::Init(const CharacterInfo& character) {
    info = character;
    const bool worn = info.name == DataManager::Instance().GetPlayerData().character;
    powerText->SetText(std::to_string(DataManager::GetDefaultPlayerAttack() + info.attackBuff));
    const TileColors colors = TileColorsFor(worn);
    if (auto* bk = dynamic_cast<eng::Image*>(itemBtn->targetGraphic.get())) bk->SetColor(colors.background);
    unLockCap->SetColor(colors.frame);
    characterIcon->sprite = "Icons/" + info.name;
    // The same tile is initialised repeatedly, so old marks are cleared first. An unlocked
    // character that is not worn keeps none.
    equipmentSign->SetActive(false);
    rewardSign->SetActive(false);
    priceSign->SetActive(false);
    missionSign->SetActive(false);
    if (!info.lockState) {
        equipmentSign->SetActive(worn);
    } else if (info.lockType == LockType::Video) {
        rewardSign->SetActive(true);
    } else if (info.lockType == LockType::Mission) {
        missionSign->SetActive(true);
    } else if (info.lockType == LockType::Coin) {
        priceTextSign->SetText(std::to_string(info.cost));
        priceSign->SetActive(true);
    }
}

}  // namespace cr

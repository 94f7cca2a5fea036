/*
 * Draws a card frame tile from its record and the name of the frame in use. The colours tell only
 * whether the frame is in use, while the marks also depend on the lock and its type.
 */
#include "collection/card_frames/card_frame_item_handler.h"

#include <map>

#include "data/config.h"

namespace cr {

std::string CardFrameTitle(const std::string& name) {
    static const std::map<std::string, std::string> kTitles = {{"Level0", "原木"}, {"Level1", "翠叶"},
                                                               {"Level2", "海珠"}, {"Level3", "紫晶"},
                                                               {"Level4", "黄金"}, {"Level5", "彩虹"}};
    auto it = kTitles.find(name);
    // "Level2" gives "海珠", while a name outside the map, such as "Level9", comes back unchanged.
    return it == kTitles.end() ? name : it->second;
}

void CardFrameItemHandler::Init(const CardFrameInfo& frame, const std::string& inUse) {
    info = frame;
    const bool used = info.name == inUse;
    if (auto* bk = dynamic_cast<eng::Image*>(itemBtn->targetGraphic.get()))
        bk->SetColor(used ? Config::unLockCharacterBkColor : Config::lockCharacterBkColor);
    unLockCap->SetColor(used ? Config::unLockCharacterFrameColor : Config::lockCharacterFrameColor);
    cardFrameIcon->sprite = "CardFrame/" + info.name;
    titleText->SetText(CardFrameTitle(info.name));
    // All marks go off first because Init also runs on tiles already showing one: a frame just
    // bought would otherwise keep its price.
    equipmentSign->SetActive(false);
    rewardSign->SetActive(false);
    priceSign->SetActive(false);
    // At most one mark shows. An unlocked frame that is not in use has none, nor has a locked one
    // of any other lock type.
    if (!info.onLock) {
        equipmentSign->SetActive(used);
    } else if (info.lockType == LockType::Video) {
        rewardSign->SetActive(true);
    } else if (info.lockType == LockType::Coin) {
        priceTextSign->SetText(std::to_string(info.cost));
        priceSign->SetActive(true);
    }
}

}  // namespace cr

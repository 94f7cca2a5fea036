#pragma once
// What the unlockable tiles (the roster's characters, the card frames) share: a card whose background is
// its button, the cap coloured over it while locked, the tick of the one in use and the pills telling
// how it unlocks (free by video, a coin price). An item type fits when it has the fields these fill.
#include "platform/ui/ui.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

struct UnlockTileBase {
    eng::Button* button = nullptr;  // on the background, its target graphic
    eng::Image* cap = nullptr;
};
// The background and the cap, on a tile root already sized.
UnlockTileBase AddUnlockTileBase(eng::GameObject* root);

// A pill at height `y` over the tile's foot: an icon and `text` (its label answered in `label`).
eng::GameObject* UnlockPill(const char* name, eng::Transform* parent, float y, const char* icon,
                            const char* text, eng::Color color, eng::Text** label = nullptr);

struct UnlockMarks {
    eng::GameObject* equipment = nullptr;
    eng::GameObject* reward = nullptr;
    eng::GameObject* price = nullptr;
    eng::Text* priceText = nullptr;  // the price pill's label
};
// The in-use tick at the top corner, then the video and coin pills at `pillY`.
UnlockMarks BuildUnlockMarks(eng::Transform* tile, float pillY);

// The tile's item component on `root`, with its button and cap.
template <class Item>
Item* BuildUnlockTile(eng::GameObject* root) {
    ui::RectOf(root)->SetSizeDelta({280, 340});
    auto* item = root->AddComponent<Item>();
    const UnlockTileBase base = AddUnlockTileBase(root);
    item->itemBtn = base.button;
    item->unLockCap = base.cap;
    return item;
}

template <class Item>
void AddUnlockMarks(Item* item, float pillY) {
    const UnlockMarks marks = BuildUnlockMarks(item->transform(), pillY);
    item->equipmentSign = marks.equipment;
    item->rewardSign = marks.reward;
    item->priceSign = marks.price;
    item->priceTextSign = marks.priceText;
}

}  // namespace cr

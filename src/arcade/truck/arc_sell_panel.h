#pragma once
// The sell sub-panel's content: a row per prop level (its card, the stock and price, the count picker,
// the coins it fetches and the sell button) over a hint about the truck.
#include <vector>

#include "arcade/truck/arc_sell_item.h"

namespace cr {
class ArcadeIdlePanelView;
}

namespace cr::arc {

std::vector<ArcSellItem*> BuildSellItems(eng::Transform* window);
// The rows of the panel's sell sub-panel, by prop level.
std::vector<ArcSellItem*> SellItemsOf(const ArcadeIdlePanelView& view);

}  // namespace cr::arc

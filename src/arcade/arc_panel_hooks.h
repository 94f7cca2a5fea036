#pragma once
// Where the arcade's other parts plug their items into the arcade panel's sub-panels (a context service):
// the truck's sell items, the connect band's prop items, the upgrades, the card draw and the contest entry.
// The panel owns each sub-panel's frame, its opening and closing and the avatar's freeze; a part fills the
// content when the template is built and refreshes its items through the calls below.
#include <array>
#include <functional>

#include "platform/core/core.h"

namespace cr {

class ArcadeIdlePanelView;

enum class ArcSub { Sell = 0, Props = 1, Upgrade = 2, CardDraw = 3, CardGame = 4 };
inline constexpr int kArcSubCount = 5;

struct ArcSubHooks {
    // Builds the items into the sub-panel's content (under `content`, the window's face).
    std::function<void(ArcadeIdlePanelView& view, eng::Transform* content)> build;
    // Each opening, before the opening animation: the items' refresh from the records.
    std::function<void(ArcadeIdlePanelView& view)> onOpen;
    // While open: the prop stock changed (a prop refresh) or the coins changed (a coin refresh).
    std::function<void(ArcadeIdlePanelView& view)> onStock;
    std::function<void(ArcadeIdlePanelView& view)> onCoins;
};

struct ArcPanelHooks {
    std::array<ArcSubHooks, kArcSubCount> sub;
    ArcSubHooks& operator[](ArcSub s) { return sub[static_cast<size_t>(s)]; }
};

}  // namespace cr

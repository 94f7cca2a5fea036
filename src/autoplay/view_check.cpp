/*
 * Compares two readings group by group, collecting a label for each group that differs in the
 * fixed order of the checks, and falls back on equality of the whole view when no group differs.
 */
#include "autoplay/view_check.h"

namespace cr::autoplay {

std::string Differences(const eng::view::State& a, const eng::view::State& b) {
    std::string out;
    auto note = [&out](bool same, const char* name) {
        // The separator goes in only once something is noted, so differing coins and chest give
        // "player, chest".
        if (!same) out += (out.empty() ? "" : ", ") + std::string(name);
    };
    // Values must match exactly, with no tolerance. A label stands for its whole group: "player"
    // may mean the level, coins, keys or the presence of a player.
    note(a.scene == b.scene && a.time == b.time && a.panels == b.panels, "scene, time or panels");
    note(a.gameState == b.gameState && a.allowControl == b.allowControl, "runner.gameState or allowControl");
    note(a.horOffset == b.horOffset && a.distance == b.distance && a.roadLength == b.roadLength,
         "runner.horOffset, distance or roadLength");
    note(a.curMoney == b.curMoney && a.ownerCards == b.ownerCards, "runner.curMoney or ownerCards");
    note(a.road == b.road, "runner.road");
    note(a.showsHand == b.showsHand && a.hand == b.hand, "runner.hand");
    note(a.showsSlots == b.showsSlots && a.slots == b.slots, "runner.slots");
    note(a.enemies == b.enemies, "runner.lanes");
    note(a.hasPlayer == b.hasPlayer && a.lv == b.lv && a.coins == b.coins && a.keys == b.keys, "player");
    note(a.videoPending == b.videoPending, "video");
    note(a.success == b.success, "successPanel");
    note(a.fail == b.fail, "failPanel");
    note(a.hud == b.hud, "hud");
    note(a.library == b.library, "library");
    note(a.chest == b.chest, "chest");
    note(a.upgrade == b.upgrade, "upgrade");
    // A field added to the view and left out above still shows.
    if (out.empty() && !(a == b)) out = "a field of the view";
    // The general message never joins a named one, since the whole-view comparison counts only
    // while `out` is empty.
    return out;
}

}  // namespace cr::autoplay

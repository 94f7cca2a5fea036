#pragma once
// The runner as the menu, the result panels, the library, the roster and the arcade see it: the few
// things they ask of it. The runner implements it and the composition root installs it, so no feature
// includes the runner to start a level or to move the showcase camera.
#include <functional>

#include "data/config_records.h"
#include "platform/core/core.h"
#include "services/runner/game_state.h"

namespace cr {

class RunnerControl {
public:
    virtual ~RunnerControl() = default;

    // The installed runner while its controller lives (it survives scene loads), else null.
    static RunnerControl* Get();
    // Installs the runner's implementation in `ctx` (the composition root does, once).
    static void Install(eng::Context& ctx, std::unique_ptr<RunnerControl> control);

    // Whether the runner controller exists now.
    virtual bool Live() const = 0;
    // The object the controller sits on: it outlives scene loads, so delayed work that must survive a
    // panel's reload belongs to it.
    virtual eng::GameObject* Keeper() const = 0;

    virtual GameState State() const = 0;
    virtual void SetState(GameState state) = 0;
    // (Re)starts the runner at the saved level index: reloads the game scene and builds the level.
    virtual void InitGame() = 0;
    // Revives after a road failure, or into a fresh battle preparation.
    virtual void RebirthRun() = 0;
    virtual void RebirthBattle() = 0;
    // Ends the run or battle under way as won or lost, opening the result panels.
    virtual void ShowWinResult() = 0;
    virtual void ShowFailResult() = 0;
    // The main menu opens the character upgrade after the next reload (set by the lost level's panel).
    virtual bool GoUpgradeView() const = 0;
    virtual void SetGoUpgradeView(bool go) = 0;
    // Rays of the battle place (card drags, slot taps) are held off while a panel covers it.
    virtual void SetDisableRays(bool disable) = 0;
    // A card picked in the card library goes into the selected boss slot.
    virtual void PlaceCard(const CardInfo& info) = 0;
    // The chest ceremony of a won level with the keys held; `done` runs when it is over (at once when
    // there is no chest area).
    virtual void RunChestArea(std::function<void()> done) = 0;
    // The showcase camera move in (main menu, character panels) and out (their close buttons).
    virtual void ChangeToSkinCame() = 0;
    virtual void CloseSkinCame() = 0;
};

}  // namespace cr

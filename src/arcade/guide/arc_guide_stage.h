#pragma once
// What the arcade guide reaches in the yard: per mark, the object it shows or hides and the place its line
// points at, plus the two band operations it calls. The parts of the arcade fill their own marks where
// they stand in the yard (`FillGuideStage`); a mark no part has filled stays empty, and the guide neither
// shows it nor points at it.
#include <array>
#include <functional>

#include "arcade/arc_panel_hooks.h"
#include "platform/core/core.h"

namespace cr {

enum class GuideMark {
    MainPile,          // the main pile's zone
    CardBandPayIn,     // the card band's pay-in zone
    CardBandInput,     // its input zone
    CardBandOutput,    // its output zone
    MonsterBand,       // the monster band as a whole
    MonsterBandPayIn,  // its pay-in zone
    ConnectBandPayIn,  // the connect band's pay-in zone
    ConnectOutput,     // its output pile
    ConnectLv1Side,    // its level-1 input side (the target: the side's parent)
    ConnectLv2Side,    // its level-2 input side
    Truck,             // the truck with its zones
    TruckSell,         // the truck's sell zone
    UpgradeSpot,
    CardDrawSpot,
    ContestSpot,
    ScooterPayIn,
    WheelPayIn,
    DecorPayIn,
};
inline constexpr int kGuideMarkCount = static_cast<int>(GuideMark::DecorPayIn) + 1;
// The mark's name as the driver reports it ("CardBandPayIn").
const char* ToString(GuideMark mark);

struct ArcGuideStage {
    struct Mark {
        eng::Ref<eng::GameObject> shown;  // what showing or hiding the mark switches
        eng::Ref<eng::Transform> target;  // where the line points
    };
    std::array<Mark, kGuideMarkCount> marks;
    // The monster band's set-up (it restores the band's queue; calling it again is harmless).
    std::function<void()> initMonsterBand;
    // Whether the connect band's output pile holds products.
    std::function<bool()> connectHasProducts;
    // The arcade panel's sub-panels a part has filled with its items (a tutorial that leads into an empty
    // one would leave the player nowhere to go).
    std::array<bool, kArcSubCount> filled{};

    Mark& operator[](GuideMark m) { return marks[static_cast<size_t>(m)]; }
    const Mark& operator[](GuideMark m) const { return marks[static_cast<size_t>(m)]; }
    void Set(GuideMark m, eng::GameObject* shown, eng::Transform* target) {
        (*this)[m] = {eng::Ref<eng::GameObject>(shown), eng::Ref<eng::Transform>(target)};
    }
    // Sets a mark no part has set yet: a part that names its own objects keeps them.
    void Offer(GuideMark m, eng::GameObject* shown, eng::Transform* target) {
        if (!(*this)[m].shown && !(*this)[m].target) Set(m, shown, target);
    }
    void SetShown(GuideMark m, bool shown) const {
        if (auto* g = (*this)[m].shown.get()) g->SetActive(shown);
    }
    eng::Transform* Target(GuideMark m) const { return (*this)[m].target.get(); }
    bool Filled(ArcSub sub) const { return filled[static_cast<size_t>(sub)]; }
};

// Fills the marks still empty from what stands in the yard under `yardRoot`.
void FillGuideStage(ArcGuideStage& stage, eng::GameObject* yardRoot);

}  // namespace cr

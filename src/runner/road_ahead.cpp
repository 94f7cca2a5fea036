#include "runner/road_ahead.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runner/cards/card_holder.h"
#include "runner/level/level_handler.h"
#include "runner/level_access.h"
#include "runner/pickups/key_holder.h"
#include "runner/pickups/money_holder.h"
#include "runner/pickups/obstacle_base2_holder.h"
#include "runner/pickups/obstacle_turn_holder.h"
#include "runner/pickups/onstacle_base4_holder.h"

namespace cr {

namespace {

using OrderedJson = nlohmann::ordered_json;

double Rounded(double v) {
    return std::round(v * 100) / 100;
}

// What the volume belongs to, or an empty object for a volume that is no road item (or no longer one).
OrderedJson Describe(const eng::Collider& volume) {
    const eng::GameObject* g = volume.gameObject();
    if (auto* card = g->GetComponentInParent<CardHolder>()) {
        if (!card->isFree) return {};
        const CardInfo& info = card->cardInfo;
        return {{"kind", "card"}, {"id", info.id},   {"lv", info.lv},  {"price", info.temp},
                {"hp", info.hp},  {"atk", info.atk}, {"def", info.def}};
    }
    if (auto* money = g->GetComponentInParent<MoneyHolder>())
        return {{"kind", money->isBig ? "bigMoney" : "money"}, {"amount", money->moneyNum}};
    if (g->GetComponentInParent<KeyHolder>()) return {{"kind", "key"}};
    if (g->GetComponentInParent<ObstacleBase2Holder>()) return {{"kind", "trap"}, {"name", "SpinBar"}};
    if (auto* turn = g->GetComponentInParent<ObstacleTurnHolder>())
        return {{"kind", "trap"}, {"name", turn->isMove ? "Sweeper" : "Turnstile"}};
    if (g->GetComponentInParent<OnstacleBase4Holder>()) return {{"kind", "trap"}, {"name", "Hammer"}};
    return {};
}

}  // namespace

OrderedJson RoadAhead(const LevelHandler& level, double range) {
    OrderedJson items = OrderedJson::array();
    auto* follower = Raw(level.runingHolder);
    auto* spline = follower ? follower->spline.get() : nullptr;
    auto* root = Raw(level.RoadBlockRoot);
    if (!spline || !root) return items;
    const double here = follower->distance();
    const eng::Vector3 runner = spline->EvaluateAtDistance(here).position;
    std::vector<std::pair<double, OrderedJson>> found;
    for (eng::Collider* volume : root->gameObject()->GetComponentsInChildren<eng::Collider>()) {
        if (!volume->isTrigger || !volume->enabled()) continue;
        const eng::Bounds box = volume->bounds();
        // A cheap cut before projecting onto the road: the road never bends back within reach.
        if (glm::length(box.center - runner) > range + 10) continue;
        OrderedJson item = Describe(*volume);
        if (item.empty()) continue;
        const double percent = spline->Project(box.center);
        const double ahead = spline->DistanceAtPercent(percent) - here;
        if (ahead < -1 || ahead > range) continue;
        const eng::SplineSample s = spline->Evaluate(percent);
        // The box's extent across the road: its four ground corners on the road's right axis.
        float from = 1e9f, to = -1e9f;
        for (float dx : {-1.f, 1.f})
            for (float dz : {-1.f, 1.f}) {
                eng::Vector3 corner = box.center + eng::Vector3(dx * box.extents.x, 0, dz * box.extents.z);
                float across = glm::dot(corner - s.position, s.right);
                from = std::min(from, across), to = std::max(to, across);
            }
        item["ahead"] = Rounded(ahead);
        item["from"] = Rounded(from);
        item["to"] = Rounded(to);
        found.emplace_back(ahead, std::move(item));
    }
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& f : found) items.push_back(std::move(f.second));
    return items;
}

}  // namespace cr

#include "runner/road_ahead.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "runner/cards/card_holder.h"
#include "runner/level/level_handler.h"
#include "runner/level/player_parent.h"
#include "runner/level_access.h"
#include "runner/pickups/key_holder.h"
#include "runner/pickups/money_holder.h"
#include "runner/pickups/obstacle_base2_holder.h"
#include "runner/pickups/obstacle_turn_holder.h"
#include "runner/pickups/onstacle_base4_holder.h"

namespace cr {

namespace {

using OrderedJson = nlohmann::ordered_json;

double Hundredths(double v) {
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
    if (g->GetComponentInParent<ObstacleBase2Holder>())
        return {{"kind", "trap"}, {"name", "SpinBar"}, {"spins", true}};
    if (auto* turn = g->GetComponentInParent<ObstacleTurnHolder>()) {
        if (turn->isMove) return {{"kind", "trap"}, {"name", "Sweeper"}, {"spins", true}, {"moves", true}};
        return {{"kind", "trap"}, {"name", "Turnstile"}, {"spins", true}};
    }
    if (g->GetComponentInParent<OnstacleBase4Holder>()) return {{"kind", "trap"}, {"name", "Hammer"}};
    return {};
}

// The volume's four corners in the ground plane, in the world: a box's own corners (a world-aligned box
// around a box turned with the road would be far wider than it is), else its world bounds' corners.
std::array<eng::Vector3, 4> GroundCorners(const eng::Collider& volume, const eng::Bounds& box) {
    std::array<eng::Vector3, 4> out;
    size_t i = 0;
    if (auto* b = dynamic_cast<const eng::BoxCollider*>(&volume)) {
        const eng::Transform* t = b->transform();
        for (float dx : {-0.5f, 0.5f})
            for (float dz : {-0.5f, 0.5f})
                out[i++] = t->TransformPoint(b->center + eng::Vector3(dx * b->size.x, 0, dz * b->size.z));
        return out;
    }
    for (float dx : {-1.f, 1.f})
        for (float dz : {-1.f, 1.f})
            out[i++] = box.center + eng::Vector3(dx * box.extents.x, 0, dz * box.extents.z);
    return out;
}

// How far a spinning volume reaches from its middle: the half-diagonal of its two longest sides (a bar
// turning about its short side sweeps a disc of that radius).
float SpinReach(const eng::Collider& volume, const eng::Bounds& box) {
    auto* b = dynamic_cast<const eng::BoxCollider*>(&volume);
    if (!b) return std::max({box.extents.x, box.extents.y, box.extents.z});
    const eng::Transform* t = b->transform();
    const eng::Vector3 middle = t->TransformPoint(b->center);
    std::array<float, 3> half{};
    for (int axis = 0; axis < 3; ++axis) {
        eng::Vector3 d(0);
        d[axis] = b->size[axis] * 0.5f;
        half[axis] = glm::length(t->TransformPoint(b->center + d) - middle);
    }
    std::sort(half.begin(), half.end());
    return std::hypot(half[2], half[1]);
}

struct Across {
    float from = 1e9f, to = -1e9f;
    void Take(float a, float b) { from = std::min(from, a), to = std::max(to, b); }
};

// A turning trap's volume turns with it, so it covers its whole reach about its middle; a sweeper's
// middle also travels from one end of its sweep to the other (wherever it happens to be now).
void TakeSpin(Across& across, const eng::Collider& volume, const eng::Bounds& box, const eng::SplineSample& s) {
    auto* turn = volume.gameObject()->GetComponentInParent<ObstacleTurnHolder>();
    if (!turn) return;
    const float reach = SpinReach(volume, box);
    const eng::Transform* t = turn->transform();
    const eng::Transform* parent = t->parent();
    const float half = turn->isMove ? std::abs(turn->side()) : 0.f;
    for (float end : {-half, half}) {
        eng::Vector3 local = t->localPosition();
        if (turn->isMove) local.x = end;
        const eng::Vector3 at = parent ? parent->TransformPoint(local) : local;
        const float middle = glm::dot(at + (box.center - t->position()) - s.position, s.right);
        across.Take(middle - reach, middle + reach);
    }
}

// The runner's own half-width: a trap hurts a runner whose middle is that much outside the trap's reach.
float RunnerRadius(const LevelHandler& level) {
    auto* runner = Raw(level.playerParent);
    auto* body = runner ? runner->gameObject()->GetComponent<eng::CapsuleCollider>() : nullptr;
    return body ? body->radius : 0.f;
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
    const float radius = RunnerRadius(level);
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
        if (ahead < -1.5 || ahead > range) continue;
        const eng::SplineSample s = spline->Evaluate(percent);
        Across across;
        for (const eng::Vector3& corner : GroundCorners(*volume, box)) {
            const float a = glm::dot(corner - s.position, s.right);
            across.Take(a, a);
        }
        if (item["kind"] == "trap") {
            TakeSpin(across, *volume, box, s);
            across.from -= radius, across.to += radius;
        }
        item["ahead"] = Hundredths(ahead);
        item["from"] = Hundredths(across.from);
        item["to"] = Hundredths(across.to);
        found.emplace_back(ahead, std::move(item));
    }
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& f : found) items.push_back(std::move(f.second));
    return items;
}

}  // namespace cr

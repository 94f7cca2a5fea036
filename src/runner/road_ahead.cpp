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

// What the volume belongs to; an empty kind for a volume that is no road item (or no longer one).
eng::view::RoadItem Describe(const RoadHolders::Found& h) {
    eng::view::RoadItem item;
    if (auto* card = h.card) {
        if (!card->isFree) return item;
        const CardInfo& info = card->cardInfo;
        item.kind = "card";
        item.id = info.id, item.lv = info.lv, item.price = info.temp;
        item.hp = info.hp, item.atk = info.atk, item.def = info.def;
    } else if (auto* money = h.money) {
        item.kind = money->isBig ? "bigMoney" : "money";
        item.amount = money->moneyNum;
    } else if (h.key) {
        item.kind = "key";
    } else if (h.spinBar) {
        item.kind = "trap", item.name = "SpinBar", item.spins = true;
    } else if (auto* turn = h.turn) {
        item.kind = "trap", item.name = turn->isMove ? "Sweeper" : "Turnstile", item.spins = true;
        item.moves = turn->isMove;
    } else if (h.hammer) {
        item.kind = "trap", item.name = "Hammer";
    }
    return item;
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
void TakeSpin(Across& across, const eng::Collider& volume, const ObstacleTurnHolder* turn,
              const eng::Bounds& box, const eng::SplineSample& s) {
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

const RoadAhead::Place& RoadAhead::PlaceOf(const eng::Collider& volume, const eng::Vector3& center,
                                           const eng::SplineComputer& spline, const eng::Matrix4& m) {
    const uint64_t version = spline.version();
    Place& p = places_[&volume];
    p.seen = look_;
    if (p.spline == &spline && p.center == center && p.splineToWorld == m && p.splineVersion == version)
        return p;
    const double percent = spline.Project(center);
    p.center = center, p.splineToWorld = m, p.splineVersion = version, p.spline = &spline;
    p.distance = spline.DistanceAtPercent(percent);
    p.sample = spline.Evaluate(percent);
    return p;
}

std::vector<eng::view::RoadItem> RoadAhead::Items(const LevelHandler& level, double range) {
    std::vector<eng::view::RoadItem> items;
    auto* follower = Raw(level.runingHolder);
    auto* spline = follower ? follower->spline.get() : nullptr;
    auto* root = Raw(level.RoadBlockRoot);
    if (!spline || !root) return items;
    ++look_;
    struct Found {
        double ahead;
        const eng::Collider* volume;
        eng::view::RoadItem item;
    };
    std::vector<Found> found;
    const double here = follower->distance();
    const eng::Vector3 runner = spline->EvaluateAtDistance(here).position;
    const float radius = RunnerRadius(level);
    const eng::Matrix4 splineToWorld = spline->transform()->localToWorldMatrix();
    for (const RoadVolumes::Volume& v : volumes_.Find(*root, runner, static_cast<float>(range + 10))) {
        const eng::Collider* volume = v.collider;
        const eng::Bounds& box = v.box;
        // A cheap cut before projecting onto the road: the road never bends back within reach.
        if (glm::length(box.center - runner) > range + 10) continue;
        const RoadHolders::Found holders = holders_.Of(volume->gameObject());
        eng::view::RoadItem item = Describe(holders);
        if (item.kind.empty()) continue;
        const Place& place = PlaceOf(*volume, box.center, *spline, splineToWorld);
        const double ahead = place.distance - here;
        if (ahead < -1.5 || ahead > range) continue;
        const eng::SplineSample& s = place.sample;
        Across across;
        for (const eng::Vector3& corner : GroundCorners(*volume, box)) {
            const float a = glm::dot(corner - s.position, s.right);
            across.Take(a, a);
        }
        if (item.kind == "trap") {
            TakeSpin(across, *volume, holders.turn, box, s);
            across.from -= radius, across.to += radius;
        }
        item.ahead = Hundredths(ahead);
        item.from = Hundredths(across.from);
        item.to = Hundredths(across.to);
        found.push_back({ahead, volume, std::move(item)});
    }
    // Places not used by this look are of items out of reach (or gone): they are searched again if needed.
    std::erase_if(places_, [this](const auto& p) { return p.second.seen != look_; });
    // Nearest first; items as near as each other in the order a walk of the road's tree meets them.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.ahead < b.ahead || (a.ahead == b.ahead && RoadVolumes::WalkedBefore(*a.volume, *b.volume));
    });
    for (auto& f : found) items.push_back(std::move(f.item));
    return items;
}

OrderedJson RoadAhead::ToJson(const std::vector<eng::view::RoadItem>& items) {
    OrderedJson out = OrderedJson::array();
    for (const eng::view::RoadItem& i : items) {
        OrderedJson j{{"kind", i.kind}};
        if (i.kind == "card") {
            j["id"] = i.id, j["lv"] = i.lv, j["price"] = i.price;
            j["hp"] = i.hp, j["atk"] = i.atk, j["def"] = i.def;
        } else if (i.kind == "money" || i.kind == "bigMoney") {
            j["amount"] = i.amount;
        } else if (i.kind == "trap") {
            j["name"] = i.name;
            if (i.spins) j["spins"] = true;
            if (i.moves) j["moves"] = true;
        }
        j["ahead"] = i.ahead;
        j["from"] = i.from;
        j["to"] = i.to;
        out.push_back(std::move(j));
    }
    return out;
}

}  // namespace cr

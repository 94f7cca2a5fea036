/*
 * Works out a road's geometry by moving a cursor along its segments. Walker holds the current
 * frame and adds a control point and widens the bounds at each step. PlanRoad drives it through
 * lead-in, segments and run-out, noting each slot's starting frame before walking over it, and
 * then measures the finish and fight places back from the end. Values are read through Number,
 * which puts a default in place of a bad one, so planning carries on after a problem.
 */
#include "runner/level/road_plan.h"

#include <cmath>

#include "runner/level/road_block_content.h"

namespace cr {

using eng::Vector3;

Vector3 RoadFrame::forward() const {
    const float r = yaw * eng::math::kDeg2Rad;
    return {std::sin(r), 0, std::cos(r)};
}
// This is forward turned a further 90 degrees: +x at yaw 0, -z at yaw 90. Both vectors have y 0,
// so the road stays level.
Vector3 RoadFrame::right() const {
    const float r = yaw * eng::math::kDeg2Rad;
    return {std::cos(r), 0, -std::sin(r)};
}

namespace {

constexpr float kPointStep = 2;  // control point spacing on straights

class Walker {
public:
    // Emits the origin before any step, so the first control point matches plan.start, which keeps
    // its default frame. The zero bounds are right for the same reason. The plan must outlive the
    // walker.
    explicit Walker(RoadPlan& plan) : plan_(plan) { Emit(); }
    void Straight(float length) {
        // Rounding up keeps the spacing at 2 or less: a length of 5 gives 3 steps, at 1.67, 3.33
        // and 5. Each point is measured from the start of the straight, so rounding errors do not
        // add up.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / kPointStep)));
        const Vector3 from = at_.pos;
        const float d0 = at_.distance;
        for (int i = 1; i <= steps; ++i) {
            const float t = length * static_cast<float>(i) / static_cast<float>(steps);
            at_.pos = from + at_.forward() * t;
            at_.distance = d0 + t;
            Emit();
        }
    }
    void Turn(float degrees, float radius) {
        const float s = degrees > 0 ? 1.f : -1.f;
        // The centre lies to the right for a positive turn and to the left otherwise. Turning 90
        // with radius 12 from the origin puts it at (12, 0, 0); the turn ends at (12, 0, 12) after
        // 12 steps, with about 18.85 added to the distance.
        const Vector3 centre = at_.pos + at_.right() * (s * radius);
        const float yaw0 = at_.yaw, d0 = at_.distance;
        const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(degrees) / 7.5f)));
        for (int i = 1; i <= steps; ++i) {
            const float phi = degrees * static_cast<float>(i) / static_cast<float>(steps);
            // The yaw has to change first, since right() on the next line reads it.
            at_.yaw = yaw0 + phi;
            at_.pos = centre - at_.right() * (s * radius);
            at_.distance = d0 + std::abs(phi) * eng::math::kDeg2Rad * radius;
            Emit();
        }
    }
    const RoadFrame& at() const { return at_; }

private:
    void Emit() {
        plan_.points.push_back(at_.pos);
        plan_.boundsMin = glm::min(plan_.boundsMin, at_.pos);
        plan_.boundsMax = glm::max(plan_.boundsMax, at_.pos);
    }
    RoadPlan& plan_;
    RoadFrame at_;
};

// Both bounds are inclusive. A missing key gives the default silently; a wrong type or range gives
// it with a report.
float Number(const nlohmann::json& j, const char* key, float def, float lo, float hi,
             std::vector<std::string>* problems) {
    if (!j.contains(key)) return def;
    if (!j[key].is_number() || j[key].get<float>() < lo || j[key].get<float>() > hi) {
        if (problems) problems->push_back(std::string("\"") + key + "\" out of range");
        return def;
    }
    return j[key].get<float>();
}

}  // namespace

RoadPlan PlanRoad(const nlohmann::json& given, std::vector<std::string>* problems) {
    static const nlohmann::json kEmpty = nlohmann::json::object();
    if (!given.is_object() && problems) problems->push_back("is not an object of road numbers");
    const nlohmann::json& layout = given.is_object() ? given : kEmpty;
    RoadPlan plan;
    Walker w(plan);
    w.Straight(Number(layout, "leadIn", 8, 2, 100, problems));
    static const nlohmann::json kNoSegments = nlohmann::json::array();
    auto found = layout.find("segments");
    if (found != layout.end() && !found->is_array() && problems)
        problems->push_back("\"segments\" is not a list");
    const nlohmann::json& segments = found != layout.end() && found->is_array() ? *found : kNoSegments;
    for (const auto& seg : segments) {
        // A segment carrying both keys counts as a straight.
        if (seg.contains("straight")) {
            // The cast drops a fraction, so 2.7 gives 2 blocks.
            const int blocks = static_cast<int>(Number(seg, "straight", 1, 1, 20, problems));
            for (int b = 0; b < blocks; ++b) {
                plan.slots.push_back({BlockType::Straight, w.at(), kBlockLength});
                w.Straight(kBlockLength);
            }
        } else if (seg.contains("turn")) {
            const float deg = Number(seg, "turn", 90, -180, 180, problems);
            const float radius = Number(seg, "radius", 12, 4, 100, problems);
            // A copy, because Turn moves the walker's own frame and the corner needs its starting
            // point and distance.
            const RoadFrame from = w.at();
            w.Turn(deg, radius);
            plan.slots.push_back({BlockType::Corner, from, w.at().distance - from.distance});
        } else if (problems) {
            problems->push_back("a segment is neither \"straight\" nor \"turn\"");
        }
    }
    const float runOut = Number(layout, "runOut", 34, 12, 100, problems);
    w.Straight(runOut);
    plan.end = w.at();
    plan.length = plan.end.distance;
    // Steps back in a straight line along the final heading, so it is only on the road for
    // distances within the run-out.
    auto along = [&](float back) {
        RoadFrame f = plan.end;
        f.pos = plan.end.pos - plan.end.forward() * back;
        f.distance = plan.end.distance - back;
        return f;
    };
    // The caps keep both places on the run-out. With runOut 12 and the other defaults, fight stays
    // at 6 and finish drops from 24 to 10.
    const float fightBack = std::min(Number(layout, "fight", 6, 1, 60, problems), runOut - 4);
    float finishBack = std::min(Number(layout, "finish", 24, 4, 90, problems), runOut - 2);
    if (finishBack <= fightBack) {  // the runner must pass the finish volume first
        if (problems) problems->push_back("\"finish\" must lie before \"fight\"");
        // With fight 20, finish 10 and runOut 34 this gives 28. Since fight is at most runOut - 4,
        // the finish still comes at least 4 units earlier on the road.
        finishBack = std::min(fightBack + 8, runOut);
    }
    plan.finish = along(finishBack);
    plan.fight = along(fightBack);
    return plan;
}

}  // namespace cr

/*
 * Reads the force meter and works out how many frames to wait before pressing. PlanSlap draws
 * whether the aim is good, AimFor turns that into a range, and StepsInto simulates the hand step
 * by step until it stands inside.
 */
#include "autoplay/slap_aim.h"

#include <stdexcept>

namespace cr::autoplay {

namespace {

constexpr float kTop = 500;

void ReadRange(const nlohmann::json& j, const char* key, float out[2]) {
    const auto& r = j.at(key);
    // This error is no JSON exception, so it leaves ParseMeter with its own message naming the
    // range.
    if (!r.is_array() || r.size() != 2)
        throw std::runtime_error(std::string("meter ") + key + " is no range");
    out[0] = r[0].get<float>(), out[1] = r[1].get<float>();
}

}  // namespace

Meter ParseMeter(const nlohmann::json& j) {
    try {
        Meter m;
        m.position = j.at("position").get<float>();
        m.speed = j.at("speed").get<float>();
        // Any non-negative direction, zero included, becomes 1, so StepsInto has just two cases to
        // handle.
        m.dir = j.at("dir").get<int>() < 0 ? -1 : 1;
        ReadRange(j, "yellow", m.yellow);
        ReadRange(j, "green", m.green);
        return m;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("the force meter does not read: ") + e.what());
    }
}

AimRange AimFor(const Meter& m, bool good) {
    if (good) return {m.green[0], m.green[1]};
    // With yellow at 200 to 320, 200 points lie below and 180 above, so the bad aim takes 0 to
    // 200; a tie also goes below.
    const float below = m.yellow[0], above = kTop - m.yellow[1];
    return below >= above ? AimRange{0, m.yellow[0]} : AimRange{m.yellow[1], kTop};
}

int StepsInto(const Meter& m, AimRange range) {
    if (m.speed <= 0 || range.high <= range.low) return -1;
    float y = m.position;
    int dir = m.dir;
    // One full sweep there and back is enough: past it the hand repeats itself.
    const int limit = static_cast<int>(2 * kTop / m.speed) + 4;
    for (int n = 1; n <= limit; ++n) {
        // The hand's step as the meter takes it: it turns at the ends instead of passing them.
        if (dir > 0)
            y < kTop - m.speed ? y += m.speed : dir = -1;
        else
            y > m.speed ? y -= m.speed : dir = 1;
        // A turn uses up a step without moving the hand. From 460 going up at speed 20, the steps
        // give 480, 480 (turn), 460, 440, so a range of 400 to 450 is reached at n = 4.
        if (y >= range.low && y < range.high) return n;
    }
    return -1;
}

SlapPlan PlanSlap(const Meter& m, SeededChoice& choice, double goodChance) {
    SlapPlan plan;
    plan.good = choice.Chance(goodChance);
    const int steps = StepsInto(m, AimFor(m, plan.good));
    // Four steps mean three frames of waiting; one step, or -1 for unreachable, means none.
    plan.waitFrames = steps > 1 ? steps - 1 : 0;
    return plan;
}

}  // namespace cr::autoplay

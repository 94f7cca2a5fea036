#include "autoplay/steering.h"

#include <algorithm>
#include <cmath>

namespace cr::autoplay {

namespace {

constexpr double kTrap = -100;
constexpr double kUnaffordableCard = -60;
// Candidate offsets are this far apart.
constexpr double kStep = 0.05;

// How much of its value an item keeps at `ahead` road units: the nearest matter most.
double Nearness(double ahead) {
    return 1 / (1 + std::max(0.0, ahead) / 4);
}

bool Touches(const RoadItem& item, double offset, double radius) {
    return offset + radius > item.from && offset - radius < item.to;
}

}  // namespace

double ItemValue(const RoadItem& item, int money) {
    if (item.kind == "trap") return kTrap;
    if (item.kind == "card") {
        if (money < item.price) return kUnaffordableCard;
        // Every card is worth more than any money; a stronger one more than a weaker one.
        return 40 + item.lv * 5 + item.atk * 0.5 + item.hp * 0.05;
    }
    if (item.kind == "key") return 12;
    if (item.kind == "money" || item.kind == "bigMoney") return 4 + item.amount / 60.0;
    return 0;
}

double ChooseOffset(const std::vector<RoadItem>& road, double offset, int money, const SteerRules& rules) {
    double best = std::clamp(offset, -rules.reach, rules.reach), bestScore = -1e18;
    const int n = static_cast<int>(std::lround(2 * rules.reach / kStep));
    for (int i = 0; i <= n; ++i) {
        const double c = -rules.reach + i * kStep;
        double score = -0.5 * std::abs(c - offset);  // moving for nothing is not worth it
        for (const RoadItem& item : road) {
            if (item.ahead < -0.5 || item.ahead > rules.lookAhead) continue;
            const double value = ItemValue(item, money);
            // Keep well clear of what hurts; go well into what is wanted, not for a graze of its edge.
            const double radius = value < 0 ? rules.runnerRadius + rules.margin : rules.runnerRadius / 2;
            if (Touches(item, c, radius)) score += value * Nearness(item.ahead);
        }
        if (score > bestScore + 1e-9) best = c, bestScore = score;
    }
    return best;
}

float PointerStep(double offset, double target) {
    const double error = target - offset;
    if (std::abs(error) < 0.04) return 0;
    // About a hundred points of drag move the runner one unit in a step; overshoot is corrected next frame.
    return static_cast<float>(std::clamp(error * 80, -160.0, 160.0));
}

}  // namespace cr::autoplay

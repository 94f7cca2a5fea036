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
    // A sweeping trap travels across the road while the runner closes in: its reach counts wider.
    const double drift = item.moves ? 1.5 : 0;
    return offset + radius > item.from - drift && offset - radius < item.to + drift;
}

}  // namespace

double ItemValue(const RoadItem& item, int money, int shortfall) {
    if (item.kind == "trap") return kTrap;
    if (item.kind == "card") {
        if (money < item.price) return kUnaffordableCard;
        // Every card is worth more than any money; a stronger one more than a weaker one.
        return 40 + item.lv * 5 + item.atk * 0.5 + item.hp * 0.05;
    }
    if (item.kind == "key") return 12;
    if (item.kind == "money" || item.kind == "bigMoney") {
        // Money is worth most while it is what stands between the player and the next card.
        const double toward = shortfall > 0 ? 30.0 * std::min(1.0, double(item.amount) / shortfall) : 0;
        return 4 + item.amount / 60.0 + toward;
    }
    return 0;
}

int Shortfall(const std::vector<RoadItem>& road, int money) {
    int cheapest = 0;
    for (const RoadItem& item : road)
        if (item.kind == "card" && item.ahead > 0 && (cheapest == 0 || item.price < cheapest))
            cheapest = item.price;
    return std::max(0, cheapest - money);
}

double ChooseOffset(const std::vector<RoadItem>& road, double offset, int money, const SteerRules& rules) {
    const int shortfall = Shortfall(road, money);
    double best = std::clamp(offset, -rules.reach, rules.reach), bestScore = -1e18;
    const int n = static_cast<int>(std::lround(2 * rules.reach / kStep));
    for (int i = 0; i <= n; ++i) {
        const double c = -rules.reach + i * kStep;
        double score = -0.5 * std::abs(c - offset);  // moving for nothing is not worth it
        for (const RoadItem& item : road) {
            // An item just passed still touches the runner until its back edge is behind the runner's.
            if (item.ahead < -rules.behind || item.ahead > rules.lookAhead) continue;
            const double value = ItemValue(item, money, shortfall);
            // Keep well clear of what hurts; go well into what is wanted, not for a graze of its edge.
            const double radius = item.kind == "trap" ? rules.runnerRadius + rules.margin
                                  : value < 0         ? rules.runnerRadius
                                                      : rules.runnerRadius / 2;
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

// The bot at the character upgrades, opened from the menu as a player strengthens the team with the coins
// the levels and the arcade brought: the cheapest upgrade paid with coins, a few levels a visit, a handful
// of coins always kept.
#include <optional>

#include "autoplay/autoplay_bot.h"
#include "autoplay/state_parts.h"

namespace cr::autoplay {

using nlohmann::json;

namespace {

constexpr int kKeep = 30;
constexpr int kLevelsAVisit = 3;

// The cheapest item that takes coins now, if any; its index in the panel's list.
std::optional<size_t> Cheapest(const json& upgrade) {
    std::optional<size_t> best;
    const json items = upgrade.value("items", json::array());
    for (size_t i = 0; i < items.size(); ++i) {
        const json& item = items[i];
        if (!item.value("coins", false) || !Usable(item)) continue;
        if (!best || item.value("price", 0) < items[*best].value("price", 0)) best = i;
    }
    return best;
}

}  // namespace

void AutoplayBot::BuyUpgrades() {
    for (int bought = 0; bought < kLevelsAVisit; ++bought) {
        const json s = Do("state");
        const json upgrade = Part(s, "upgrade");
        const std::optional<size_t> pick = Cheapest(upgrade);
        const int coins = s.value("player", json::object()).value("coins", 0);
        if (!pick) {
            round_.SawUpgrades(std::nullopt);
            return;
        }
        const json item = upgrade["items"][*pick];
        const int price = item.value("price", 0);
        round_.SawUpgrades(price + kKeep);
        if (coins - price < kKeep) return;
        Press(item, "the upgrade " + std::to_string(*pick + 1));
        AwaitState(
            [&](const json& now) {
                return now.value("player", json::object()).value("coins", 0) == coins - price;
            },
            "the upgrade's price paid");
        ++menu_.upgradesBought;
        menu_.upgradeCoins += price;
    }
}

}  // namespace cr::autoplay

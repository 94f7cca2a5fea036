// The bot in the missions panel: claims every ready mission row by row, then collects every reward tier
// they opened; the last tier's character is noted, to be worn next.
#include <algorithm>

#include "autoplay/autoplay_bot.h"
#include "autoplay/state_parts.h"

namespace cr::autoplay {

using nlohmann::json;

namespace {

// At most one press per row or tier: each press is checked, so a longer loop would be a fault anyway.
constexpr int kPresses = 5;

json Missions(const json& state) {
    return Part(state, "missions");
}

}  // namespace

void AutoplayBot::ClaimMissions() {
    for (int n = 0; n < kPresses; ++n) {
        const json rows = Missions(Do("state")).value("rows", json::array());
        auto row = std::find_if(rows.begin(), rows.end(),
                                [](const json& r) { return Usable(r.value("claimBtn", json())); });
        if (row == rows.end()) return;
        const std::string name = row->value("name", "");
        Press(row->value("claimBtn", json()), "the claim button of the mission " + name);
        Frames(2);
        bool claimed = false;
        for (const json& r : Missions(Do("state")).value("rows", json::array()))
            claimed |= r.value("name", "") == name && r.value("finish", false);
        if (!claimed) Fault("the mission " + name + " was not claimed by its claim button");
        ++menu_.missionsClaimed;
    }
}

void AutoplayBot::CollectTiers() {
    for (int n = 0; n < kPresses; ++n) {
        const json panel = Missions(Do("state")), tiers = panel.value("tiers", json::array());
        size_t tier = 0;
        while (tier < tiers.size() && !Usable(tiers[tier].value("claimBtn", json()))) ++tier;
        if (tier == tiers.size()) return;
        // The last tier wins the character its picture shows, if any is still to be won.
        const json character = tier + 1 == tiers.size() ? panel.value("rewardCharacter", json()) : json();
        Press(tiers[tier].value("claimBtn", json()),
              "the claim button of reward tier " + std::to_string(tier));
        Frames(2);
        // The collected mark, shown before the missions are drawn anew after the last tier.
        const json now = Missions(Do("state")).value("tiers", json::array());
        if (tier >= now.size() || !now[tier].value("claimedSign", false))
            Fault("reward tier " + std::to_string(tier) + " was not collected by its claim button");
        ++menu_.tiersCollected;
        if (character.is_string()) {
            wonCharacter_ = character.get<std::string>();
            menu_.missionCharacters.push_back(wonCharacter_);
        }
    }
}

}  // namespace cr::autoplay

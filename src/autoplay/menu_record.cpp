/*
 * Turns the record of menu actions into JSON, with the fields in the order written here.
 */
#include "autoplay/menu_record.h"

namespace cr::autoplay {

nlohmann::ordered_json MenuRecord::Json() const {
    nlohmann::ordered_json out;
    // Set first so that a run that opened no panel gives {} here; the map then adds its panels
    // sorted by name.
    out["opened"] = nlohmann::ordered_json::object();
    for (const auto& [panel, times] : opened) out["opened"][panel] = times;
    out["missionsClaimed"] = missionsClaimed;
    out["tiersCollected"] = tiersCollected;
    out["missionCharacters"] = missionCharacters;
    out["charactersUnlocked"] = charactersUnlocked;
    out["charactersWorn"] = charactersWorn;
    out["framesUnlocked"] = framesUnlocked;
    out["frameChanges"] = frameChanges;
    out["soundToggles"] = soundToggles;
    out["upgradesBought"] = upgradesBought;
    out["upgradeCoins"] = upgradeCoins;
    return out;
}

}  // namespace cr::autoplay

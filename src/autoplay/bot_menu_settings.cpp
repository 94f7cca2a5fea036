// The bot in the settings: switches the sound off and on again (on and off, when it was off), as a player
// tries the switch, so the setting ends as it was.
#include "autoplay/autoplay_bot.h"
#include "autoplay/state_parts.h"

namespace cr::autoplay {

using nlohmann::json;

void AutoplayBot::ToggleSound() {
    const int was = Part(Do("state"), "settings").value("sound", 1);
    for (const int want : {was == 0 ? 1 : 0, was}) {
        Press(Do("state")["settings"]["soundBtn"], "the settings' sound switch");
        AwaitState([want](const json& s) { return Part(s, "settings").value("sound", -1) == want; },
                   "the sound switched " + std::string(want ? "on" : "off"));
        ++menu_.soundToggles;
        Frames(30);  // a moment to hear the change
    }
}

}  // namespace cr::autoplay

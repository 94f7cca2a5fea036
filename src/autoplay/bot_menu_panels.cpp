// The bot at the menu between levels: opens its panels by their buttons as a player looks around (which
// ones, and when, MenuRound says), uses each and closes it by its own close button.
#include <algorithm>

#include "autoplay/autoplay_bot.h"
#include "autoplay/state_parts.h"

namespace cr::autoplay {

using nlohmann::json;

namespace {

// What the menu's mission mark shows: a mission ready and not claimed yet.
bool MissionReady(const json& player) {
    const json missions = player.value("currentMissions", json::array());
    return std::any_of(missions.begin(), missions.end(), [](const json& m) {
        return !m.value("finish", false) && m.value("currentNum", 0) >= m.value("targetNum", 1);
    });
}

}  // namespace

bool AutoplayBot::VisitMenuPanels() {
    const json state = Do("state");
    const json player = state.value("player", json::object()), guide = state.value("guide", json::object());
    // A new player's first menu points at the start button alone; and without the game's data there is
    // nothing in the panels to use.
    if (!player.contains("currentMissions") ||
        (guide.value("guide_Game", false) && guide.value("guideIndex", 0) == 0))
        return false;
    const MenuPlan plan = round_.Next(MissionReady(player), player.value("coins", 0));
    bool used = plan.missions && UsePanel("MissionBtn", "missions", "turnOffBtn", [this] {
                    ClaimMissions();
                    CollectTiers();
                });
    // A character the missions won is put on at once, as a player tries what they have just won.
    if (plan.roster || !wonCharacter_.empty())
        used |= UsePanel("PlayerListBtn", "roster", "turnOffBtn", [this] { PressTile("roster"); });
    if (plan.frames)
        used |= UsePanel("CardFrameBtn", "cardFrames", "turnOffBtn", [this] { PressTile("cardFrames"); });
    if (plan.upgrades) used |= UsePanel("PlayerUpgrageBtn", "upgrade", "backBtn", [this] { BuyUpgrades(); });
    if (plan.look == "album")
        used |= UsePanel("MonsterListBtn", "album", "turnOffBtn", [this] {
            AwaitState([](const json& s) { return Part(s, "album").value("loading", 0) == 0; },
                       "the album's pictures");
        });
    if (plan.look == "badges") used |= UsePanel("BadgeBtn", "badges", "turnoffBtn", [] {});
    if (plan.look == "settings") used |= UsePanel("SetBtn", "settings", "backBtn", [this] { ToggleSound(); });
    return used;
}

bool AutoplayBot::UsePanel(const char* menuButton, const char* field, const char* closeBtn,
                           const std::function<void()>& use) {
    if (!TryClick("MenuPanel", menuButton)) return false;
    ++menu_.opened[field];
    const std::string panel = std::string("the panel of MenuPanel/") + menuButton;
    AwaitState(
        [&](const json& s) {
            const json p = Part(s, field);
            return p.value("shown", false) && !p.value("animating", false) && Usable(Part(p, closeBtn));
        },
        panel + " ready to use");
    progress_ << "autoplay: menu: " << field << std::endl;
    use();
    Press(Do("state")[field][closeBtn], panel + "'s close button");
    AwaitState(
        [&](const json& s) {
            return !Part(s, field).value("shown", false) && s.value("gameState", "") == "InitCompete";
        },
        panel + " closed and the menu back");
    return true;
}

json AutoplayBot::AwaitState(const std::function<bool(const json&)>& ready, const std::string& what) {
    json s = Do("state");
    const double deadline = s.value("time", 0.0) + settings_.buttonSeconds;
    while (!ready(s)) {
        if (s.value("time", 0.0) > deadline)
            Fault(what + " did not come within " + std::to_string(int(settings_.buttonSeconds)) + " s");
        Frames(kIdleFrames);
        s = Do("state");
    }
    return s;
}

void AutoplayBot::Press(const json& button, const std::string& what) {
    const std::string path = button.is_object() ? button.value("path", "") : "";
    // Quoted: a path may hold a blank (the mission rows' go button ends in one).
    if (path.empty() || !Try("click \"" + path + "\"").value("ok", false))
        Fault(what + " (" + path + ") took no press");
}

}  // namespace cr::autoplay

/*
 * Extends the driver's `set` command with the tutorial flags and step index, and adds the same
 * values to the reported state. One table ties each flag's name to its GuideManager member and
 * preference key, and it serves both the lookup of a flag and the description. Targets without the
 * "guide." prefix go to the `set` handler found at installation.
 */
#include "services/guide/guide_driver.h"

#include <nlohmann/json.hpp>

#include "platform/app/driver_extensions.h"
#include "platform/prefs/prefs.h"
#include "services/guide/guide_manager.h"

namespace cr {

namespace {

struct Flag {
    const char* name;  // as in `set guide.NAME`
    bool GuideManager::*field;
    const char* key;  // null: not stored
};

// The order here is the order of the flags in the answer, since ordered_json keeps insertion
// order. Each name must begin with "guide_", because FindFlag cuts off six characters to get the
// short form.
constexpr Flag kFlags[] = {
    {"guide_Game", &GuideManager::guide_Game, "GuideGame"},
    {"guide_Fail", &GuideManager::guide_Fail, "GuideFail"},
    {"guide_Boss", &GuideManager::guide_Boss, "GuideBoss"},
    {"guide_Upgrade", &GuideManager::guide_Upgrade, nullptr},
    {"guide_Arc1", &GuideManager::guide_Arc1, "GuideArc1"},
    {"guide_Arc2", &GuideManager::guide_Arc2, "GuideArc2"},
    {"guide_Arc3", &GuideManager::guide_Arc3, "GuideArc3"},
    {"guide_Arc4", &GuideManager::guide_Arc4, "GuideArc4"},
    {"guide_Card", &GuideManager::guide_Card, "GuideCard"},
};

nlohmann::ordered_json Describe(const GuideManager& g) {
    nlohmann::ordered_json j;
    j["guideIndex"] = g.guideIndex;
    for (const Flag& f : kFlags) j[f.name] = g.*f.field;
    return j;
}

// Accepts the field name (guide_Arc1), its short form (Arc1) or the stored key (GuideArc1).
const Flag* FindFlag(const std::string& name) {
    for (const Flag& f : kFlags) {
        std::string field = f.name, shortName = field.substr(6);
        if (name == field || name == shortName || (f.key && name == f.key)) return &f;
    }
    return nullptr;
}

void SetGuide(const std::string& name, const std::string& value, nlohmann::ordered_json& answer) {
    GuideManager* guide = GuideManager::Instance();
    if (!guide) throw eng::DriverError("no GuideManager in the game");
    int number = 0;
    try {
        size_t used = 0;
        // stoi stops at the first character that is no digit, so `used` is compared with the
        // length: "1x" parses as 1 with `used` 1 against a size of 2. Empty or out-of-range text
        // makes stoi itself throw.
        number = std::stoi(value, &used);
        if (used != value.size()) throw eng::DriverError("");
    } catch (const std::exception&) {
        throw eng::DriverError("guide." + name + " takes a number, not '" + value + "'");
    }
    // The index takes whatever int was parsed; the limit to 0 and 1 below applies to flags alone.
    if (name == "index" || name == "guideIndex" || name == "GuideIndex") {
        GuideManager::SetGuideIndex(number);
    } else if (const Flag* flag = FindFlag(name)) {
        if (number != 0 && number != 1) throw eng::DriverError("guide." + name + " takes 0 or 1");
        guide->*(flag->field) = number == 1;
        // The live member is already set; storing it as well lets the next Load read the same
        // value. guide_Upgrade has a null key and changes in memory only.
        if (flag->key) GuideManager::StoreFlag(flag->key, number == 1);
    } else {
        throw eng::DriverError("unknown guide flag '" + name + "'");
    }
    answer["guide"] = Describe(*guide);
}

}  // namespace

void InstallGuideDriver(eng::Context& ctx) {
    auto& driver = ctx.Service<eng::DriverExtensions>();
    const eng::DriverExtensions::Command* existing = driver.FindCommand("set");
    // Copied before the new registration under the same name, so the lambda owns the earlier
    // handler instead of a pointer into the registry. With no earlier handler the copy is an empty
    // function, which is tested before the call.
    eng::DriverExtensions::Command previous = existing ? *existing : eng::DriverExtensions::Command{};
    driver.RegisterCommand("set",
                           [previous](const std::vector<std::string>& args, nlohmann::ordered_json& answer) {
                               static constexpr std::string_view kPrefix = "guide.";
                               // rfind with position 0 matches at the start only. "guide.Arc1"
                               // passes, and "Arc1" is handed to SetGuide.
                               if (!args.empty() && args[0].rfind(kPrefix, 0) == 0) {
                                   if (args.size() != 2) throw eng::DriverError("usage: set guide.FLAG 0|1");
                                   SetGuide(args[0].substr(kPrefix.size()), args[1], answer);
                                   return;
                               }
                               if (previous) return previous(args, answer);
                               throw eng::DriverError("usage: set guide.FLAG 0|1");
                           });
    driver.AddStateField([](nlohmann::ordered_json& state) {
        // The manager is looked up on each call, so the state has no "guide" entry while none
        // exists.
        if (auto* guide = GuideManager::Instance()) state["guide"] = Describe(*guide);
    });
}

}  // namespace cr

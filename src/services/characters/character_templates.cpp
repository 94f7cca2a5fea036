/*
 * Collects character names from the JSON table and the roster looks into one set, then registers a
 * model-building callback for each name and a provider for the player's animator controller.
 */
#include "services/characters/character_templates.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/anim/anim.h"
#include "platform/resources/resources.h"
#include "services/characters/character_animations.h"
#include "services/characters/character_looks.h"

namespace cr {

namespace {

// The names of the character table, read without logging when the table is absent (a test's assets).
std::set<std::string> TableNames(eng::Resources& resources) {
    std::set<std::string> names;
    if (!std::filesystem::exists(resources.root() / "Config/CharacterList.json")) return names;
    auto table = resources.LoadJson("Config/CharacterList");
    // A table of another shape yields the empty set, so the roster looks alone are registered.
    if (!table || !table->is_object() || !table->contains("list") || !(*table)["list"].is_array())
        return names;
    for (auto& record : (*table)["list"])
        if (record.is_object() && record.contains("name") && record["name"].is_string())
            names.insert(record["name"].get<std::string>());
    return names;
}

}  // namespace

void RegisterCharacterTemplates() {
    RegisterCharacterTemplates(eng::Context::Current());
}

void RegisterCharacterTemplates(eng::Context& ctx) {
    auto& resources = ctx.Service<eng::Resources>();
    std::set<std::string> names = TableNames(resources);
    // The set merges both sources: a name found in the table and in the roster is registered once.
    for (auto& look : CharacterLooks()) names.insert(look.name);
    for (const std::string& name : names) {
        resources.RegisterTemplate(
            "Character/" + name,
            [look = CharacterLookFor(name)](eng::GameObject* root) { BuildCharacter(root, look); });
    }
    // The provider holds the context by reference, so it may run only while that context lives.
    ctx.Service<eng::AnimatorControllerRegistry>().Register(
        "AnimatorController/Player", [&ctx] { return ctx.Service<CharacterAnimations>().player(); });
}

}  // namespace cr

/*
 * Holds the roster of character looks and finds a look for any name. The roster is built once and
 * shared by reference, while a lookup returns a copy that callers may change freely. A name
 * outside the roster still gets a look, made from a roster entry and colours drawn from the name's
 * hash.
 */
#include "services/characters/character_looks.h"

#include <functional>

#include "services/characters/character_outfits.h"

namespace cr {

namespace {

using eng::Color;

// Sets only what every look has to state; the other fields keep their defaults until the caller
// changes them.
CharacterLook Look(const char* name, Color shirt, Color pants, Color shoes, void (*outfit)(CharacterModel&)) {
    CharacterLook l;
    l.name = name;
    l.shirt = shirt, l.pants = pants, l.shoes = shoes;
    l.outfit = outfit;
    return l;
}

// Each `v.back()` line adjusts the look pushed just before it, so it must stay below its own push.
// The order counts as well: unknown names pick their base by index, and adding or moving a look
// changes what they get.
std::vector<CharacterLook> MakeLooks() {
    std::vector<CharacterLook> v;
    v.push_back(
        Look("Default", {1, 0.62f, 0.16f}, {0.24f, 0.42f, 0.82f}, {0.96f, 0.96f, 0.96f}, outfits::Default));
    v.push_back(
        Look("Ninja", {0.18f, 0.19f, 0.27f}, {0.18f, 0.19f, 0.27f}, {0.1f, 0.1f, 0.12f}, outfits::Ninja));
    v.back().hairCap = false;
    v.back().skin = {0.98f, 0.8f, 0.66f};
    v.push_back(
        Look("Pirate", {0.96f, 0.94f, 0.9f}, {0.22f, 0.3f, 0.55f}, {0.32f, 0.2f, 0.12f}, outfits::Pirate));
    v.back().hair = {0.15f, 0.12f, 0.1f};
    v.push_back(
        Look("Knight", {0.72f, 0.75f, 0.8f}, {0.55f, 0.58f, 0.64f}, {0.45f, 0.48f, 0.54f}, outfits::Knight));
    // Giving a hand colour replaces the bare skin `BuildBody` would use.
    v.back().hairCap = false, v.back().hands = {0.6f, 0.63f, 0.7f};
    v.push_back(
        Look("Cowboy", {0.45f, 0.7f, 0.92f}, {0.3f, 0.36f, 0.6f}, {0.5f, 0.3f, 0.15f}, outfits::Cowboy));
    v.back().hair = {0.7f, 0.45f, 0.2f};
    v.push_back(
        Look("Samurai", {0.16f, 0.14f, 0.18f}, {0.16f, 0.14f, 0.18f}, {0.3f, 0.2f, 0.12f}, outfits::Samurai));
    v.back().hairCap = false;
    v.push_back(Look("Astronaut", {0.93f, 0.94f, 0.96f}, {0.93f, 0.94f, 0.96f}, {0.6f, 0.64f, 0.7f},
                     outfits::Astronaut));
    v.back().hands = {1, 0.5f, 0.15f}, v.back().bulk = 1.1f, v.back().hair = {0.95f, 0.8f, 0.4f};
    v.push_back(
        Look("Wizard", {0.48f, 0.26f, 0.78f}, {0.38f, 0.2f, 0.62f}, {0.3f, 0.2f, 0.45f}, outfits::Wizard));
    v.back().hairCap = false;
    v.push_back(
        Look("Viking", {0.3f, 0.55f, 0.36f}, {0.45f, 0.32f, 0.22f}, {0.38f, 0.26f, 0.16f}, outfits::Viking));
    v.back().hairCap = false, v.back().bulk = 1.12f;
    v.push_back(
        Look("Robot", {0.3f, 0.72f, 0.74f}, {0.55f, 0.6f, 0.66f}, {0.35f, 0.38f, 0.44f}, outfits::Robot));
    // A box head also makes `BuildFace` add nothing, and the skin colour paints the box.
    v.back().hairCap = false, v.back().boxHead = true, v.back().skin = {0.78f, 0.82f, 0.86f};
    v.back().hands = {0.55f, 0.6f, 0.66f};
    v.push_back(
        Look("King", {0.22f, 0.34f, 0.8f}, {0.2f, 0.26f, 0.55f}, {0.55f, 0.15f, 0.2f}, outfits::King));
    v.back().hair = {0.5f, 0.32f, 0.18f};
    return v;
}

}  // namespace

const std::vector<CharacterLook>& CharacterLooks() {
    // Plain constant data shared by every context.
    static const std::vector<CharacterLook> looks = MakeLooks();
    return looks;
}

CharacterLook CharacterLookFor(std::string_view name) {
    const auto& looks = CharacterLooks();
    for (auto& l : looks)
        if (l.name == name) return l;
    // Another roster look, recoloured by the name.
    size_t h = std::hash<std::string_view>{}(name);
    // Copied, so recolouring leaves the shared roster untouched. Outfit, shoes, hair and build
    // stay those of the base look.
    CharacterLook l = looks[h % looks.size()];
    l.name = std::string(name);
    // Maps one byte of the hash to 0.25 to 0.95, which avoids near-black and full white: a byte of
    // 128 gives about 0.6.
    auto channel = [&h](int shift) { return 0.25f + 0.7f * static_cast<float>((h >> shift) & 0xff) / 255.f; };
    l.shirt = {channel(8), channel(16), channel(24)};
    // Scaled down so the trousers are darker than the shirt's range, with blue reduced least.
    l.pants = {channel(32) * 0.6f, channel(40) * 0.6f, channel(48) * 0.8f};
    return l;
}

}  // namespace cr

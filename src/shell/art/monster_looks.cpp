// The album's monsters, each drawn as itself: the body, what grows from it, its face and its colours.
#include <map>
#include <string_view>

#include "platform/render/sprite_shapes.h"
#include "shell/art/monster_painter.h"

namespace cr {

namespace {

using L = MonsterLook;
using B = L::Body;
using T = L::Top;
using S = L::Side;
using M = L::Mouth;
using P = L::Pattern;

// Packs one row of the table into a look. Rows that stop after the hue, such as Slime and
// CyclopsFrog, get the default saturation of 0.7 and value of 0.85. The hue is a position on the
// colour circle, where both ends meet: FlameLord at 0.0 and VermilionBird at 0.99 are both red.
L Monster(B body, T top, S side, M mouth, P pattern, int eyes, bool brows, float hue, float sat = 0.7f,
       float value = 0.85f) {
    // Starts from the defaults of MonsterLook, so a field that no argument sets keeps its default.
    L l;
    l.body = body, l.top = top, l.side = side, l.mouth = mouth, l.pattern = pattern;
    l.eyes = eyes, l.brows = brows, l.hue = hue, l.saturation = sat, l.value = value;
    // A lone eye is enlarged to fill the face: Eyes then draws it with a radius of 15 * 1.6 = 24
    // units at scale 1. This applies to CyclopsFrog and AncientGiant; looks made from a hash don't
    // pass through here.
    if (eyes == 1) l.eyeSize = 1.6f;
    return l;
}

// Built on the first call and kept for the rest of the run, so it can be used from other static
// initialisers too. The keys are views of string literals, which live as long as the program; a
// key taken from a temporary string would dangle.
const std::map<std::string_view, L>& Looks() {
    // The order of the rows has no effect, since the map sorts by key, but a name must appear only
    // once because the map keeps a single row for it. The last number also steers the spots:
    // Pattern darkens them above a value of 0.6 and lightens them otherwise, so Slime at 0.85 gets
    // dark spots and BlackTortoise at 0.5 pale ones.
    static const std::map<std::string_view, L> looks = {
        {"Slime", Monster(B::Blob, T::None, S::None, M::Smile, P::Spots, 2, false, 0.33f)},
        {"Bat", Monster(B::Round, T::Ears, S::Wings, M::Fangs, P::Belly, 2, false, 0.76f, 0.5f, 0.6f)},
        {"Scarecrow", Monster(B::Square, T::Hat, S::None, M::Grumpy, P::Stripes, 2, false, 0.12f, 0.6f, 0.9f)},
        {"FireSprite", Monster(B::Tall, T::Flame, S::None, M::Smile, P::Belly, 2, false, 0.05f, 0.85f, 0.95f)},
        {"CyclopsFrog", Monster(B::Wide, T::None, S::None, M::Open, P::Spots, 1, false, 0.4f)},
        {"DandelionFairy", Monster(B::Round, T::Antennae, S::Wings, M::Smile, P::None, 2, false, 0.15f, 0.35f, 1)},
        {"Werewolf", Monster(B::Square, T::Ears, S::None, M::Fangs, P::Belly, 2, true, 0.08f, 0.35f, 0.6f)},
        {"IceFox", Monster(B::Triangle, T::Ears, S::None, M::Smile, P::Belly, 2, false, 0.55f, 0.45f, 0.98f)},
        {"GhostCaptain", Monster(B::Tall, T::Hat, S::None, M::Open, P::None, 2, false, 0.5f, 0.2f, 0.95f)},
        {"MoonCat", Monster(B::Round, T::Ears, S::None, M::Smile, P::Stripes, 2, false, 0.68f, 0.55f, 0.8f)},
        {"ShadowAssassin", Monster(B::Round, T::Spikes, S::None, M::Line, P::None, 2, true, 0.78f, 0.45f, 0.45f)},
        {"Merfolk", Monster(B::Tall, T::Leaf, S::Fins, M::Open, P::Spots, 2, false, 0.58f, 0.65f, 0.9f)},
        {"Kraken", Monster(B::Round, T::None, S::Tentacles, M::Open, P::Spots, 2, true, 0.92f, 0.6f, 0.8f)},
        {"Griffin", Monster(B::Round, T::Ears, S::Wings, M::Beak, P::Belly, 2, true, 0.11f, 0.65f, 0.9f)},
        {"Phoenixling", Monster(B::Tall, T::Flame, S::Wings, M::Beak, P::Belly, 2, false, 0.02f, 0.8f, 0.95f)},
        {"SandLizard", Monster(B::Wide, T::Spikes, S::None, M::Fangs, P::Spots, 2, true, 0.1f, 0.5f, 0.85f)},
        {"Minotaur", Monster(B::Square, T::Horns, S::None, M::Grumpy, P::Belly, 2, true, 0.05f, 0.6f, 0.6f)},
        {"Unicorn", Monster(B::Round, T::Horn, S::None, M::Smile, P::None, 2, false, 0.9f, 0.3f, 1)},
        {"FlameLord", Monster(B::Star, T::Crown, S::None, M::Fangs, P::None, 3, true, 0.0f, 0.85f, 0.9f)},
        {"ThunderBeast", Monster(B::Square, T::Spikes, S::None, M::Fangs, P::Stripes, 2, true, 0.15f, 0.85f, 0.95f)},
        {"ShadowDragon", Monster(B::Triangle, T::Horns, S::Wings, M::Fangs, P::Belly, 2, true, 0.75f, 0.6f, 0.5f)},
        {"SeaKingWhale", Monster(B::Wide, T::Crown, S::Fins, M::Smile, P::Belly, 2, false, 0.62f, 0.7f, 0.7f)},
        {"FrostPhoenix", Monster(B::Tall, T::Spikes, S::Wings, M::Beak, P::None, 2, false, 0.52f, 0.55f, 1)},
        {"Roc", Monster(B::Round, T::Spikes, S::Wings, M::Beak, P::Belly, 2, true, 0.08f, 0.55f, 0.7f)},
        {"ChaosDragon", Monster(B::Star, T::Horns, S::Wings, M::Fangs, P::None, 3, true, 0.85f, 0.75f, 0.8f)},
        {"AncientGiant", Monster(B::Square, T::Crown, S::None, M::Grumpy, P::Stripes, 1, true, 0.1f, 0.12f, 0.7f)},
        {"ThunderEmperor", Monster(B::Round, T::Crown, S::Wings, M::Open, P::Stripes, 2, true, 0.14f, 0.8f, 0.98f)},
        {"TimeDevourer", Monster(B::Blob, T::Antennae, S::Tentacles, M::Open, P::Spots, 3, false, 0.72f, 0.6f, 0.6f)},
        {"FrostQueen", Monster(B::Triangle, T::Crown, S::Wings, M::Smile, P::None, 2, false, 0.53f, 0.4f, 1)},
        {"BlackTortoise", Monster(B::Shell, T::None, S::None, M::Grumpy, P::Spots, 2, false, 0.45f, 0.55f, 0.5f)},
        {"WhiteTiger", Monster(B::Round, T::Ears, S::None, M::Fangs, P::Stripes, 2, true, 0.6f, 0.06f, 0.98f)},
        {"AzureDragon", Monster(B::Tall, T::Horns, S::Fins, M::Fangs, P::Belly, 2, true, 0.56f, 0.75f, 0.9f)},
        {"VermilionBird", Monster(B::Round, T::Flame, S::Wings, M::Beak, P::None, 2, false, 0.99f, 0.8f, 0.92f)},
    };
    return looks;
}

}  // namespace

// Returns a copy, which callers may change without touching the table; the album icon does so to
// drop the slime's pattern.
MonsterLook MonsterLookOf(const std::string& name) {
    auto it = Looks().find(name);
    // The hash is an unsigned integer, so this calls the other overload and doesn't recurse. A
    // name outside the table, even an empty one, thus still gets a look, and the same one each
    // time. The match is exact, so a different capital letter also ends up here.
    return it != Looks().end() ? it->second : MonsterLookOf(eng::shapes::Hash(name));
}

}  // namespace cr

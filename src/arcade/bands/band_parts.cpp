/*
 * Assembles the pieces the band machines share out of primitive parts and sprites. Pieces that
 * move or light up at work also enter themselves in the BandLook they are given, which then runs
 * them from its Update. With a null look they are still built but not entered, so it leaves them
 * as they are. Trays, markers, icons and arches need no look.
 */
#include "arcade/bands/band_parts.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace cr::band {

namespace {
using eng::PrimitiveType;
using props::Part;
using props::Rgb;
}  // namespace

eng::GameObject* Tray(const std::string& name, eng::Transform* parent, Vector3 at, eng::Color color,
                      float size) {
    eng::GameObject* g = props::Group(name, parent, {at});
    eng::Transform* t = g->transform();
    Part(PrimitiveType::Box, "Tray", color, t, {{0, kPlotTop + 0.03f, 0}, {size, 0.06f, size}}, true);
    const eng::Color rim{color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, 1};
    // Each pass makes one bar along x and one along z. The bars along x are 0.06 longer, so they
    // cover the corners: for size 1 they reach 0.53 either side, the outer edge of the other pair.
    for (float s : {-1.f, 1.f}) {
        Part(PrimitiveType::Box, "Rim", rim, t,
             {{0, kPlotTop + 0.08f, s * size * 0.5f}, {size + 0.06f, 0.06f, 0.06f}});
        Part(PrimitiveType::Box, "Rim", rim, t,
             {{s * size * 0.5f, kPlotTop + 0.08f, 0}, {0.06f, 0.06f, size}});
    }
    return g;
}

// The ring is turned 90 degrees to lie flat. Its width is spriteSize times baseScale, so the
// connect band's 10 at 0.12 and 2 at 0.6 both come out 1.2 wide.
eng::Transform* Marker(eng::Transform* parent, Vector3 at, eng::Color color, float spriteSize,
                       float baseScale) {
    eng::GameObject* g = props::Group("CollectSprite", parent, {at, Vector3(baseScale), {90, 0, 0}});
    auto* s = g->AddComponent<eng::SpriteRenderer>();
    s->sprite = "Fx/Ring";
    s->size = {spriteSize, spriteSize};
    s->color = color;
    return g->transform();
}

void FloatIcon(eng::Transform* parent, const std::string& sprite, Vector3 at) {
    eng::GameObject* g = props::Group("Icon", parent, {at});
    auto* s = g->AddComponent<eng::SpriteRenderer>();
    s->sprite = sprite;
    s->size = {0.62f, 0.62f};
    s->billboard = true;
    // Bobs without end between at.y and 0.15 above it, 0.8 s each way, in the parent's space.
    eng::Tweens::DOLocalMoveY(g->transform(), at.y + 0.15f, 0.8f)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
}

// The posts stand 0.38 either side of `x`, which leaves the way along the belt open for cards and
// for the moving head between them.
void Arch(eng::Transform* parent, float x) {
    for (float post : {x - 0.38f, x + 0.38f})
        Part(PrimitiveType::Box, "Post", Rgb(200, 205, 215), parent,
             {{post, 0.95f, 0}, {0.08f, 1.0f, 0.08f}});
    Part(PrimitiveType::Box, "Bar", Rgb(200, 205, 215), parent, {{x, 1.45f, 0}, {0.86f, 0.1f, 0.14f}});
}

// The belt is centred on its transform and runs along local x, as BandLook expects when it moves
// the stripes.
void Belt(BandLook* look, eng::Transform* belt, float length, float width) {
    Part(PrimitiveType::Box, "Base", Rgb(66, 68, 82), belt, {{0, 0, 0}, {length, 0.1f, width}}, true);
    for (float s : {-1.f, 1.f})
        Part(PrimitiveType::Box, "Rail", Rgb(255, 200, 60), belt,
             {{0, 0.03f, s * (width * 0.5f + 0.03f)}, {length, 0.08f, 0.06f}});
    for (float x : {-length * 0.5f, length * 0.5f})
        Part(PrimitiveType::Cylinder, "Roller", Rgb(150, 155, 170), belt,
             {{x, 0, 0}, {0.14f, width * 0.5f, 0.14f}, {90, 0, 0}});
    // About one stripe per 0.3 of length, rounded down, but at least two. A length of 1.58 gives 5
    // stripes, 0.316 apart.
    const int count = std::max(2, static_cast<int>(length / 0.3f));
    for (int i = 0; i < count; ++i) {
        // Starting half a step in keeps the spacing even across the seam when BandLook sets a
        // stripe back by one whole length.
        const float x = -length * 0.5f + (static_cast<float>(i) + 0.5f) * length / static_cast<float>(count);
        eng::GameObject* stripe = Part(PrimitiveType::Box, "Stripe", Rgb(150, 152, 168), belt,
                                       {{x, 0.055f, 0}, {0.06f, 0.012f, width - 0.04f}});
        if (look) look->stripes.push_back({stripe->transform(), length});
    }
}

// The axle is local x: disc and hub are tipped onto it, and the whole group is entered as the
// spinner so that the teeth turn along. `speed` is in degrees per second at full work.
void Gear(BandLook* look, eng::Transform* parent, Vector3 at, float radius, eng::Color color, float speed) {
    eng::GameObject* g = props::Group("Gear", parent, {at});
    eng::Transform* t = g->transform();
    Part(PrimitiveType::Cylinder, "Disc", color, t, {{0, 0, 0}, {radius * 2, 0.05f, radius * 2}, {0, 0, 90}});
    Part(PrimitiveType::Cylinder, "Hub", Rgb(90, 90, 104), t,
         {{0.03f, 0, 0}, {radius * 0.6f, 0.05f, radius * 0.6f}, {0, 0, 90}});
    for (int i = 0; i < 8; ++i) {
        // Each tooth is turned by its own angle so that it points outwards; at 90 degrees it sits
        // at z = radius with its local y along z.
        const float a = static_cast<float>(i) * 45.f;
        const float rad = a * 3.14159265f / 180.f;
        Part(PrimitiveType::Box, "Tooth", color, t,
             {{0, std::cos(rad) * radius, std::sin(rad) * radius},
              {0.08f, radius * 0.35f, radius * 0.3f},
              {a, 0, 0}});
    }
    if (look) look->spinners.push_back({t, {speed, 0, 0}});
}

// The part must have a MeshRenderer. It is made unlit so that the colour BandLook blends between
// `off` and `on` shows unshaded.
void Glow(BandLook* look, eng::GameObject* part, eng::Color off, eng::Color on) {
    auto* r = part->GetComponent<eng::MeshRenderer>();
    r->material()->lit = false;
    r->material()->SetColor(off);
    if (look) look->lamps.push_back({r, off, on});
}

void Lamp(BandLook* look, eng::Transform* parent, Vector3 at, float size, eng::Color off, eng::Color on) {
    Part(PrimitiveType::Cylinder, "LampBase", Rgb(90, 90, 104), parent,
         {at - Vector3(0, size * 0.45f, 0), {size * 0.8f, 0.05f, size * 0.8f}});
    Glow(look, Part(PrimitiveType::Sphere, "Lamp", off, parent, {at, Vector3(size)}), off, on);
}

void Sparks(BandLook* look, eng::Transform* parent, Vector3 at, eng::Color color) {
    auto* fx = props::Group("Sparks", parent, {at})->AddComponent<eng::ParticleEffect>();
    fx->kind = eng::ParticleKind::Sparkle;
    fx->sprite = "Fx/Star";
    // BandLook starts and stops the effect with the band's work, so it must not play by itself.
    fx->playOnAwake = false;
    fx->startColor = color;
    // The same colour at zero alpha makes the stars fade out without changing hue.
    fx->endColor = {color.r, color.g, color.b, 0};
    fx->startSize = 0.28f;
    fx->endSize = 0.06f;
    fx->lifetime = 0.7f;
    fx->radius = 0.4f;
    fx->emissionRate = 22;
    fx->gravity = -0.6f;
    // A look holds a single effect; a second call for the same look would replace the first, which
    // would then no longer be started.
    if (look) look->sparks = fx;
}

}  // namespace cr::band

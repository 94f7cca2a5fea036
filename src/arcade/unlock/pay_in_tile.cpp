/*
 * Builds the flat ground tiles where the player pays or spins. Both public builders call the same
 * Tile helper for the root, slab, breathing frame and trigger zone, then lay an icon and a text on
 * that root as children. The zone sits on the root, so switching the zone's object off hides the
 * whole tile and stops its trigger together.
 */
#include "arcade/unlock/pay_in_tile.h"

#include "arcade/arcade_yard.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "services/props/prop_kit.h"

namespace cr::arc {

namespace {

using eng::PrimitiveType;
using eng::Vector3;
using props::Part;
using props::Rgb;

// Flat on the ground, read from the follow camera: the object's XY plane turned to face up.
constexpr Vector3 kFlat{90, 0, 0};

// The tile with its frame; its root is the zone.
eng::GameObject* Tile(eng::Transform* parent, const std::string& name, Vector3 pos, eng::Vector2 size,
                      eng::Color frame, ColliderEvent** zone) {
    eng::GameObject* root = props::Group(name, parent, {pos});
    eng::Transform* t = root->transform();
    Part(PrimitiveType::Box, "Tile", Rgb(255, 248, 228), t, {{0, 0.19f, 0}, {size.x, 0.03f, size.y}});
    eng::GameObject* rim = props::Group("Frame", t, {{0, 0.2f, 0}});
    const float hx = size.x * 0.5f, hz = size.y * 0.5f;
    // Each pass adds one edge along x and one along z. The x edges are 0.1 longer to close the
    // corners: on a 1.3 wide tile they reach 0.7 from the middle, just as far as the outer side of
    // the z edges (0.65 plus half of 0.1).
    for (float s : {-1.f, 1.f}) {
        Part(PrimitiveType::Box, "Edge", frame, rim->transform(), {{0, 0.02f, s * hz}, {size.x + 0.1f, 0.05f, 0.1f}});
        Part(PrimitiveType::Box, "Edge", frame, rim->transform(), {{s * hx, 0.02f, 0}, {0.1f, 0.05f, size.y}});
    }
    // Only the frame breathes. Slab, icon, text and zone are not under it, so the trigger area
    // keeps its size, and y stays at 1 so the frame does not rise.
    eng::Tweens::DOScale(rim->transform(), {1.06f, 1, 1.06f}, 0.6f)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
    *zone = Zone(root, {0, 0.8f, 0}, {size.x, 1.6f, size.y});
    return root;
}

void FlatSprite(eng::Transform* parent, const std::string& sprite, Vector3 pos, float size) {
    auto* s = props::Group("Icon", parent, {pos, Vector3(1), kFlat})->AddComponent<eng::SpriteRenderer>();
    s->sprite = sprite;
    s->size = {size, size};
}

eng::TextMesh* FlatLabel(eng::Transform* parent, const std::string& text, Vector3 pos, float size, eng::Color c) {
    auto* label = props::Group("CoinNum", parent, {pos, Vector3(1), kFlat})->AddComponent<eng::TextMesh>();
    label->text = text;
    // A billboard would turn to the camera and undo the flat rotation given above.
    label->billboard = false;
    label->characterSize = size;
    label->fontSize = 72;
    label->color = c;
    label->outlineColor = eng::Color::White();
    label->outlineWidth = 5;
    return label;
}

}  // namespace

PayInTile BuildPayInTile(eng::Transform* parent, const std::string& name, Vector3 pos, eng::Vector2 size) {
    PayInTile tile;
    eng::GameObject* root = Tile(parent, name, pos, size, Rgb(255, 176, 40), &tile.zone);
    // On the tile's near half, where the avatar paying in the middle of it does not stand in front of them.
    const float z = -size.y * 0.2f;
    FlatSprite(root->transform(), "Icons/Coin", {-size.x * 0.24f, 0.22f, z}, size.y * 0.42f);
    // The "0" is a placeholder until the manager writes the remaining cost through the returned
    // label. The text lies slightly higher than the icon, and both lie above the slab.
    tile.label = FlatLabel(root->transform(), "0", {size.x * 0.14f, 0.225f, z}, size.y * 0.38f, Rgb(150, 80, 20));
    return tile;
}

// Returns the zone alone, because the caption here is fixed and nobody has to rewrite it.
ColliderEvent* BuildSpinTile(eng::Transform* parent, const std::string& name, Vector3 pos, eng::Vector2 size) {
    ColliderEvent* zone = nullptr;
    eng::GameObject* root = Tile(parent, name, pos, size, Rgb(190, 90, 255), &zone);
    FlatSprite(root->transform(), "Icons/Video", {0, 0.22f, size.y * 0.16f}, size.y * 0.36f);
    FlatLabel(root->transform(), "转一转", {0, 0.225f, -size.y * 0.22f}, size.y * 0.26f, Rgb(120, 50, 180));
    return zone;
}

}  // namespace cr::arc

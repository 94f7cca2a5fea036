#pragma once
// The arcade scene "ArcadeIdle", made in code from the layout "Arc/Yard": a fenced, sunny yard with the
// main pile of collect points, the upgrade corner, the avatar and its follow camera, and the pads where
// the bands, the truck, the wheel, the decoration, the scooter, the card draw and the contest stand.
#include <string>
#include <vector>

#include "platform/core/core.h"

namespace cr {

class ArcadeIdleManager;
class ColliderEvent;

namespace arc {

// One pad of the layout: where a part of the arcade stands and how big its plot is.
struct YardSpot {
    std::string name, title;
    eng::Vector3 pos{0};
    eng::Vector2 size{3, 3};
    eng::Color color = eng::Color::White();
};

// An opening in the fence where the truck drives out (the wall behind it stays: the avatar cannot leave).
struct YardGate {
    eng::Vector3 at{0};  // on the fence line
    float width = 2.6f;
};

struct YardLayout {
    float minX = -9, maxX = 9, minZ = -9, maxZ = 15;
    eng::Vector3 avatar{0, 0, -4};
    eng::Vector3 cameraOffset{0, 10.5f, -9.5f};
    eng::Vector3 pile{-3, 0, -1};
    eng::Vector3 upgrade{-6, 0, -6};
    std::vector<YardSpot> spots;
    std::vector<YardGate> gates;
};

// Whether `p` lies within a gate's opening, or on the road that leads away from it outside the fence
// (`roadMargin` to either side of the road).
bool InGateway(const YardLayout& layout, eng::Vector3 p, float roadMargin);

// The layout read from "Arc/Yard"; what is missing or malformed keeps its default (logged).
YardLayout LoadYardLayout();

// Builds the whole scene under `root` (the template "Arc/ArcadeIdle"); the pads end up in `Spots/<name>`.
void BuildYard(eng::GameObject* root);

// Parts of the yard (arcade_yard_*.cpp).
void BuildGround(eng::Transform* parent, const YardLayout& layout);
void BuildFences(eng::Transform* parent, const YardLayout& layout);
void BuildSurroundings(eng::Transform* parent, const YardLayout& layout);
eng::GameObject* BuildPad(eng::Transform* parent, const YardSpot& spot);
void BuildPile(ArcadeIdleManager* manager, eng::Transform* parent, const YardLayout& layout);
void BuildUpgradeCorner(ArcadeIdleManager* manager, eng::Transform* parent, const YardLayout& layout);
void BuildAvatar(ArcadeIdleManager* manager, eng::Transform* parent, const YardLayout& layout);
// A trigger volume with its relay on `g`, reacting to whoever enters it.
ColliderEvent* Zone(eng::GameObject* g, eng::Vector3 centre, eng::Vector3 size);
// The scooter model, hidden: the avatar's ride and the one on display until it is bought.
eng::GameObject* BuildScooterModel(eng::Transform* parent);
// A solid box the character controller stands on or walks into.
void Solid(const std::string& name, eng::Transform* parent, eng::Vector3 centre, eng::Vector3 size);
// A billboard label in the world.
void Sign(eng::Transform* parent, const std::string& text, eng::Vector3 pos, float size, eng::Color color);

}  // namespace arc
}  // namespace cr

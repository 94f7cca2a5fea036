#pragma once
// The Bullet collision world behind PhysicsWorld (internal to platform_physics): broadphase with the
// layer matrix as its pair filter, a narrowphase that skips pairs where nothing moved, and the contact
// pass that turns manifolds into touching pairs.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

class btCollisionWorld;
class btCollisionShape;

namespace eng {

struct PhysicsBody;
struct ColliderShape;

struct TouchingPair {
    PhysicsBody* a;  // the lower serial
    PhysicsBody* b;
    Vector3 point;
    Vector3 normal;  // from b toward a
};

class BulletScene {
public:
    explicit BulletScene(const std::array<uint32_t, 32>& layerMasks);
    ~BulletScene();

    // Builds the body's shape from `body.built` and puts it in the world at its pose.
    void Insert(PhysicsBody& body);
    void Erase(PhysicsBody& body);
    void Place(PhysicsBody& body);
    // Pairs touching now (penetrating or in contact), in no particular order.
    void FindTouching(std::vector<TouchingPair>& out);
    btCollisionWorld& world();

    static std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape);
    static PhysicsBody* BodyOf(const void* broadphaseProxy);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

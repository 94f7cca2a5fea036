#pragma once
// Shared pieces of the physics tests: a context whose frames are single fixed steps, objects with
// colliders, and a listener that writes what it hears into a log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/physics/physics.h"

namespace eng::test {

// Writes "<self> <event> <other>" for every contact it hears, and runs `hook` (if set) afterwards.
struct Recorder : Component, ContactListener {
    std::vector<std::string>* log = nullptr;
    std::function<void(const std::string& event, Collider* other)> hook;

    void Note(const std::string& event, Collider* other) {
        log->push_back(gameObject()->name() + " " + event + " " + other->gameObject()->name());
        if (hook) hook(event, other);
    }
    void OnTriggerEnter(Collider* o) override { Note("enter", o); }
    void OnTriggerStay(Collider* o) override { Note("stay", o); }
    void OnTriggerExit(Collider* o) override { Note("exit", o); }
    void OnCollisionEnter(const Collision& c) override { Note("hit", c.collider); }
    void OnCollisionStay(const Collision& c) override { Note("touch", c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("part", c.collider); }
};

// A context of its own with helpers; tests that run a table of cases build one per case.
struct PhysicsScene {
    Context ctx;
    std::vector<std::string> log;

    // One frame holding exactly one fixed step.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) ctx.engine().Tick(GameTime::kFixedDeltaTime);
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    template <class C = BoxCollider>
    C* Make(const std::string& name, Vector3 position, bool trigger = false, Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->SetPosition(position);
        auto* c = g->AddComponent<C>();
        c->isTrigger = trigger;
        g->AddComponent<Recorder>()->log = &log;
        return c;
    }
};

struct PhysicsFixture : ::testing::Test, PhysicsScene {};

}  // namespace eng::test

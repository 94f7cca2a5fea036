#pragma once
// The contacts that last from step to step, and their reports (internal to platform_physics). Each
// side of a contact hears Enter, Stay in later steps, and Exit: an Exit only after its own Enter, and
// nothing at all once its object is destroyed.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace eng {

class Collider;

struct ContactTouch {
    uint64_t key;  // serial of a, then serial of b
    Collider* a;
    Collider* b;
    bool trigger;
    Vector3 point, normal;  // normal from b toward a
};

class ContactBook {
public:
    using Touch = ContactTouch;

    // The pairs touching in this step, sorted by key: reports exits, then enters, then stays.
    void Update(const std::vector<Touch>& touching);
    // Every contact of `c` ends. Exits are reported now, or at the end of the report under way; without
    // `report` they are dropped (the collider is being freed).
    void EndAll(const Collider* c, bool report);
    void Clear() { contacts_.clear(), pendingExits_.clear(); }

private:
    enum class Kind { Enter, Stay, Exit };
    struct Contact {
        Touch touch;
        bool toldA = false, toldB = false, ended = false;
    };
    void Deliver(size_t index, Kind kind);
    void DeliverSide(Contact& c, bool sideA, Kind kind);
    void FlushExits();
    void Compact();

    std::vector<Contact> contacts_;  // sorted by key; entries leave only when no report is under way
    std::vector<Contact> next_;
    std::vector<size_t> exits_, enters_, stays_;
    std::vector<size_t> pendingExits_;
    int delivering_ = 0;
};

}  // namespace eng

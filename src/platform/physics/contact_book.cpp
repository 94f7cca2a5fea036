/*
 * Compares the pairs touching in this step with the contacts kept from earlier ones and tells
 * listeners on both objects what began, lasted or ended. Update merges the two lists and delivers;
 * EndAll ends one collider's contacts outside that merge. Listeners can cause an EndAll while
 * reports run, so delivering_ counts the reports under way, ended entries are only marked
 * meanwhile, and Compact erases them once the count is zero. Indices into contacts_ stay good
 * during a delivery for that reason.
 */
#include "platform/physics/contact_book.h"

#include <algorithm>

#include "platform/core/creator_scope.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_listener.h"

namespace eng {

void ContactBook::Update(const std::vector<Touch>& touching) {
    next_.clear(), exits_.clear(), enters_.clear(), stays_.clear();
    size_t i = 0, j = 0;
    // Both lists must be sorted by key with no key twice. Kept keys 1 and 3 against touching keys
    // 3 and 4 make 1 an exit, 3 a stay and 4 an enter.
    while (i < contacts_.size() || j < touching.size()) {
        bool takeOld =
            j == touching.size() || (i < contacts_.size() && contacts_[i].touch.key < touching[j].key);
        bool same = !takeOld && i < contacts_.size() && contacts_[i].touch.key == touching[j].key;
        if (takeOld) {
            next_.push_back(contacts_[i++]);
            next_.back().ended = true;
            exits_.push_back(next_.size() - 1);
        } else if (same) {
            next_.push_back(contacts_[i++]);
            // Only the touch is refreshed; toldA and toldB carry over, so a later Exit still knows
            // who heard Enter.
            next_.back().touch = touching[j++];
            stays_.push_back(next_.size() - 1);
        } else {
            next_.push_back({touching[j++]});
            enters_.push_back(next_.size() - 1);
        }
    }
    // The indices gathered above refer to next_, so the swap must come before any delivery.
    contacts_.swap(next_);
    ++delivering_;
    for (size_t k : exits_) Deliver(k, Kind::Exit);
    for (size_t k : enters_) Deliver(k, Kind::Enter);
    for (size_t k : stays_) Deliver(k, Kind::Stay);
    FlushExits();
    --delivering_;
    Compact();
}

void ContactBook::EndAll(const Collider* c, bool report) {
    bool any = false;
    for (size_t i = 0; i < contacts_.size(); ++i) {
        Contact& k = contacts_[i];
        if (k.ended || (k.touch.a != c && k.touch.b != c)) continue;
        k.ended = true;
        any = true;
        if (report)
            pendingExits_.push_back(i);
        else
            k.toldA = k.toldB = false;
    }
    // During a report the queued exits wait for the FlushExits that closes it, and the erasing
    // waits too.
    if (!any || delivering_ > 0) return;
    ++delivering_;
    FlushExits();
    --delivering_;
    Compact();
}

void ContactBook::FlushExits() {
    while (!pendingExits_.empty()) {
        // Listeners may queue more exits while a batch runs, so the batch is moved out first and
        // the outer loop repeats until none are left.
        auto batch = std::move(pendingExits_);
        pendingExits_.clear();
        for (size_t k : batch) Deliver(k, Kind::Exit);
    }
}

void ContactBook::Compact() {
    if (delivering_ == 0) std::erase_if(contacts_, [](const Contact& c) { return c.ended; });
}

void ContactBook::Deliver(size_t index, Kind kind) {
    DeliverSide(contacts_[index], true, kind);
    DeliverSide(contacts_[index], false, kind);
}

void ContactBook::DeliverSide(Contact& c, bool sideA, Kind kind) {
    bool& told = sideA ? c.toldA : c.toldB;
    Collider* self = sideA ? c.touch.a : c.touch.b;
    Collider* other = sideA ? c.touch.b : c.touch.a;
    // An exit reaches the object as long as it lives (its collider may be gone); enters and stays need
    // both colliders alive and the contact still on.
    if (kind == Kind::Exit) {
        // A side that never heard Enter hears no Exit, as when a listener on side a ends the
        // contact before side b is told.
        if (!told) return;
        told = false;
        if (!self->gameObject()->IsAlive()) return;
    } else if (c.ended || !other->IsAlive() || !self->IsAlive()) {
        return;
    }
    // Set before the listeners run, so that if one of them ends the contact without a report, the
    // flag EndAll clears stays cleared.
    if (kind == Kind::Enter) told = true;
    Collision collision{other, c.touch.point, sideA ? c.touch.normal : -c.touch.normal};
    bool trigger = c.touch.trigger;
    // A snapshot of the object's components: listeners may add or destroy components as they run.
    for (Component* comp : self->gameObject()->componentsView()) {
        if (!comp->IsAlive()) continue;
        auto* l = dynamic_cast<ContactListener*>(comp);
        if (!l) continue;
        CreatorScope running(comp);
        switch (kind) {
            case Kind::Enter:
                trigger ? l->OnTriggerEnter(other) : l->OnCollisionEnter(collision);
                break;
            case Kind::Stay:
                trigger ? l->OnTriggerStay(other) : l->OnCollisionStay(collision);
                break;
            case Kind::Exit:
                trigger ? l->OnTriggerExit(other) : l->OnCollisionExit(collision);
                break;
        }
    }
}

}  // namespace eng

#pragma once
// The tie between an object and a piece of deferred work it owns (a tween, a sequence, a routine, a
// bus or UI listener, a delayed call, a contact or animator handler). Every such piece carries one
// OwnedLink; the object keeps its links in an intrusive list and cancels them all when it dies
// (Destroy, a scene unload, the context's shutdown), before any of its memory goes. A link never
// outlives its tie: cancelling unlinks it first, so the work may free itself in OnOwnerGone. Work
// created while a component's code runs carries a second link, to that component (creator_link.h).
namespace eng {

class Object;

class OwnedLink {
public:
    OwnedLink() = default;
    OwnedLink(const OwnedLink&) = delete;
    OwnedLink& operator=(const OwnedLink&) = delete;
    virtual ~OwnedLink() { Unlink(); }

    // The owning object, or null once unlinked or cancelled.
    Object* owner() const { return owner_; }
    // Ties this to `owner` (leaving any previous owner). A null or dead owner cannot own anything:
    // the work is cancelled at once and the answer is false.
    bool LinkTo(Object* owner);
    void Unlink();

protected:
    // The owner died: drop the work without running any of its callbacks.
    virtual void OnOwnerGone() = 0;

private:
    friend class Object;
    friend class CreatorLink;
    Object* owner_ = nullptr;
    OwnedLink* prev_ = nullptr;
    OwnedLink* next_ = nullptr;
};

}  // namespace eng

/*
 * Keeps the entry for each card id and stamps every real change with a fresh number from one
 * counter, so a cached drawing can be checked by comparing revisions.
 */
#include "shell/art/card_face_registry.h"

#include "platform/core/context.h"

#include <atomic>

namespace cr {

namespace {
// Process-wide, so a kit that outlives one context never mistakes another context's entry for its cache.
std::atomic<uint64_t> nextRevision{1};
}  // namespace

void CardFaceRegistry::Set(const std::string& id, CardFaceInfo info) {
    auto it = entries_.find(id);
    if (it != entries_.end() && it->second.info == info) return;
    // Reuses the iterator for a known id; only a new one is inserted.
    Entry& e = it != entries_.end() ? it->second : entries_[id];
    e.info = std::move(info);
    // Counting starts at 1, which leaves 0 free to mean "no entry" in Revision.
    e.revision = nextRevision++;
}

// The pointer refers into the map: adding other ids leaves it valid, but a later Set for the same
// id changes what it points to.
const CardFaceInfo* CardFaceRegistry::Find(std::string_view id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second.info;
}

void CardFaceRegistry::SetCurrent(const std::string& id, CardFaceInfo info) {
    eng::Context::Current().Service<CardFaceRegistry>().Set(id, std::move(info));
}

uint64_t CardFaceRegistry::Revision(std::string_view id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? 0 : it->second.revision;
}

}  // namespace cr

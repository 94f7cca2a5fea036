/*
 * Keeps the store in a PrefsSlot service of the current context, shared by Store and Install; a
 * reference from Store may dangle once Install replaces the store.
 */
#include "platform/prefs/player_prefs.h"

#include "platform/core/context.h"
#include "platform/prefs/memory_prefs.h"

namespace eng {

namespace {
struct PrefsSlot {
    std::shared_ptr<PrefsStore> store;
};
}  // namespace

PrefsStore& PlayerPrefs::Store() {
    auto& slot = Context::Current().Service<PrefsSlot>();
    if (!slot.store) slot.store = std::make_unique<MemoryPrefs>();
    return *slot.store;
}

void PlayerPrefs::Install(std::shared_ptr<PrefsStore> store) {
    Context::Current().Service<PrefsSlot>().store = std::move(store);
}

}  // namespace eng

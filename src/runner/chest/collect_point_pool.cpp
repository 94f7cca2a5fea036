/*
 * Lends out collect-point objects from a queue and makes a new one from the template when the
 * queue is empty.
 */
#include "runner/chest/collect_point_pool.h"

#include "platform/resources/resources.h"

namespace cr {

// Entries whose object is gone are dropped first. The result is inactive, whether new or reused,
// and null if the template yields nothing.
eng::GameObject* CollectPointPool::Get() {
    while (!collectPoints.empty() && !collectPoints.front()) collectPoints.pop_front();
    if (collectPoints.empty()) {
        auto* made = eng::Context::Current().Service<eng::Resources>().Instantiate(templatePath, transform());
        if (!made) return nullptr;
        made->SetActive(false);
        return made;
    }
    eng::GameObject* next = collectPoints.front().get();
    collectPoints.pop_front();
    return next;
}

void CollectPointPool::Put(eng::GameObject* object) {
    if (!object) return;
    object->transform()->SetParent(transform());
    object->SetActive(false);
    collectPoints.emplace_back(object);
}

// Reaches only queued objects, not those lent out.
void CollectPointPool::Receyle() {
    for (auto& ref : collectPoints)
        if (auto* g = ref.get()) {
            g->transform()->SetParent(transform());
            g->SetActive(false);
        }
}

}  // namespace cr

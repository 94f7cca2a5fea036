/*
 * Keeps inactive collect points in a first-in, first-out queue: Start fills it, Get takes from the
 * front and Put appends. When the queue runs dry, Get makes single objects, so the pool grows with
 * demand.
 */
#include "services/pools/collect_point_pool.h"

#include "platform/resources/resources.h"

namespace cr {

void CollectPointPool::Start() {
    // Without the template the pool stays empty; Get reports the missing template when someone asks.
    if (!eng::Context::Current().Service<eng::Resources>().HasTemplate(templatePath)) return;
    for (int i = 0; i < initialCount; ++i)
        if (auto* made = Make()) collectPoints.emplace_back(made);
}

eng::GameObject* CollectPointPool::Make() {
    auto* made = eng::Context::Current().Service<eng::Resources>().Instantiate(templatePath, transform());
    if (made) made->SetActive(false);
    return made;
}

eng::GameObject* CollectPointPool::Get() {
    while (!collectPoints.empty() && !collectPoints.front()) collectPoints.pop_front();
    // Reached once dead references at the front are dropped, so the front is live if the queue is
    // not empty.
    if (collectPoints.empty()) return Make();
    eng::GameObject* next = collectPoints.front().get();
    collectPoints.pop_front();
    return next;
}

void CollectPointPool::Put(eng::GameObject* object) {
    if (!object) return;
    // The holder may have moved the object elsewhere, so it returns under the pool before it is
    // queued.
    object->transform()->SetParent(transform());
    object->SetActive(false);
    collectPoints.emplace_back(object);
}

void CollectPointPool::Receyle() {
    for (auto& ref : collectPoints)
        if (auto* g = ref.get()) {
            // Only queued entries are walked, and the queue's order and length stay as they are.
            g->transform()->SetParent(transform());
            g->SetActive(false);
        }
}

}  // namespace cr

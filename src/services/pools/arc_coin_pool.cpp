/*
 * Fills a queue with inactive coins at the start, hands them out from the front and takes them
 * back at the end. Get drops references whose object is gone before it picks one.
 */
#include "services/pools/arc_coin_pool.h"

#include "platform/resources/resources.h"
#include "shell/audio/audio_manager.h"

namespace cr {

void ArcCoinPool::Start() {
    // Without the template the pool stays empty; Get reports the missing template when someone asks.
    if (!eng::Context::Current().Service<eng::Resources>().HasTemplate(templatePath)) return;
    for (int i = 0; i < initialCount; ++i)
        if (auto* made = Make()) coins.emplace_back(made);
}

eng::GameObject* ArcCoinPool::Make() {
    auto* made = eng::Context::Current().Service<eng::Resources>().Instantiate(templatePath, transform());
    if (made) made->SetActive(false);
    return made;
}

eng::GameObject* ArcCoinPool::Get() {
    // The sound plays on every call that finds an audio manager, even if no coin can be made.
    if (auto* audio = AudioManager::Instance()) audio->PlaySound("GetAndPut");
    while (!coins.empty() && !coins.front()) coins.pop_front();
    // This coin goes straight to the caller and joins the queue only through Put.
    if (coins.empty()) return Make();
    eng::GameObject* next = coins.front().get();
    coins.pop_front();
    return next;
}

void ArcCoinPool::Put(eng::GameObject* object) {
    if (!object) return;
    object->transform()->SetParent(transform());
    object->SetActive(false);
    // The queue is not searched for the object, so callers must put a coin back only once per Get.
    coins.emplace_back(object);
}

void ArcCoinPool::Receyle() {
    for (auto& ref : coins)
        if (auto* g = ref.get()) {
            g->transform()->SetParent(transform());
            g->SetActive(false);
        }
}

}  // namespace cr

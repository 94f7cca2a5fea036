#include "services/pools/arc_coin_pool.h"

#include "platform/resources/resources.h"
#include "shell/audio/audio_manager.h"

namespace cr {

eng::GameObject* ArcCoinPool::Get() {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound("GetAndPut");
    while (!coins.empty() && !coins.front()) coins.pop_front();
    if (coins.empty()) {
        auto* made = eng::Context::Current().Service<eng::Resources>().Instantiate(templatePath, transform());
        if (!made) return nullptr;
        made->SetActive(false);
        return made;
    }
    eng::GameObject* next = coins.front().get();
    coins.pop_front();
    return next;
}

void ArcCoinPool::Put(eng::GameObject* object) {
    if (!object) return;
    object->transform()->SetParent(transform());
    object->SetActive(false);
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

#include "shell/bus/event_manager.h"

#include "platform/tween/tween.h"

namespace cr {

EventManager& EventManager::Instance() {
    return eng::Context::Current().Service<EventManager>();
}

size_t EventManager::ListenerCount(const std::string& key) const {
    auto it = eventDic.find(key);
    return it == eventDic.end() ? 0 : it->second->size();
}

void EventManager::DGInvoke(float waitTime, std::function<void()> callBack, eng::Object* owner) {
    // A private number tweened 0 -> 1 over the wait, on the game clock; the callback runs on completion.
    auto value = std::make_shared<float>(0.f);
    eng::Tweens::To(
        owner, [value] { return *value; }, [value](float v) { *value = v; }, 1.f, waitTime)
        .OnComplete(std::move(callBack));
}

}  // namespace cr

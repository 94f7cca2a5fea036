/*
 * Spins the key from Awake on and, when the runner touches it, raises the player's key count,
 * announces the pickup on the event bus and hides the key.
 */
#include "runner/pickups/key_holder.h"

#include "data/data_manager.h"
#include "runner/pickups/pickup_rules.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace cr {

void KeyHolder::Awake() {
    pickups::SpinForever(transform(), {0, 1, 0}, 4);
}

void KeyHolder::Touch(eng::GameObject* other) {
    if (!pickups::IsRunnerTouch(other)) return;
    auto& player = DataManager::Instance().playerData;
    player.Raise(player.keys, 1);
    auto& bus = EventManager::Instance();
    // Sent after the count has been raised, so listeners find the new number.
    bus.EventTrigger<eng::Vector3>(EventName::GetKey, transform()->position());
    bus.EventTrigger<std::string, int>(EventName::AchieveTask, EventName::ObtainingKeys, 1);
    gameObject()->SetActive(false);
    if (auto* audio = AudioManager::Instance()) audio->PlaySound("GetKey");
}

}  // namespace cr

#include "arcade/animator_state_event.h"

#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace cr {

void AnimatorStateEvent::Start() {
    // At Start, so an animator added after the relay on the same object is found too.
    auto* animator = gameObject()->GetComponent<eng::Animator>();
    if (!animator) return;
    eng::Ref<eng::Animator> ref = animator;
    auto relay = [ref](const char* name) {
        return [ref, name](const eng::AnimatorStateInfo& info) {
            if (auto* a = ref.get())
                EventManager::Instance().EventTrigger<eng::Animator*, eng::AnimatorStateInfo, int>(name, a, info,
                                                                                                 info.layer);
        };
    };
    animator->AddStateEnterListener(this, relay(EventName::AniStateEnter));
    animator->AddStateExitListener(this, relay(EventName::AniStateExit));
}

}  // namespace cr

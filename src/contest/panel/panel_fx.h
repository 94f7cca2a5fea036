#pragma once
// The contest screen's overlay animations: a dimmed backdrop fading while its content grows or shrinks.
#include <functional>

#include "platform/tween/tween.h"
#include "platform/ui/ui.h"

namespace cr::contest_fx {

// Backdrop alpha 0 and content at `fromScale`, shown; then the backdrop fades to `alpha` while the
// content scales to 1, both over `seconds`; `then` runs when the scaling ends.
void Open(eng::Image* backdrop, eng::Transform* content, float alpha, eng::Vector3 fromScale, float seconds,
          eng::Ease ease, std::function<void()> then = {});
// The backdrop fades to 0 while the content scales to `toScale`; then the backdrop is hidden and `then` runs.
void Close(eng::Image* backdrop, eng::Transform* content, eng::Vector3 toScale, float seconds, eng::Ease ease,
           std::function<void()> then = {});
void SetActive(eng::GameObject* g, bool on);
// Asks the host for a rewarded video; `reward` runs when the host reports it, and only while `owner` lives.
void OpenVideo(eng::Object* owner, std::function<void()> reward);
void Click();

}  // namespace cr::contest_fx

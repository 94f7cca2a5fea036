/*
 * Ties the named animation events of the animator on the same object to the relay's operations
 * when the relay wakes.
 */
#include "arcade/bands/band_event.h"

#include "platform/anim/anim.h"

namespace cr {

void BandEvent::Awake() {
    auto* animator = gameObject()->GetComponent<eng::Animator>();
    if (!animator) return;
    // These names must equal the ones Produce gives its events in band_animations.cpp.
    const std::pair<const char*, void (BandEvent::*)()> markers[] = {
        {"StartProduce", &BandEvent::StartProduce},
        {"CreateProduceItem", &BandEvent::CreateProduceItem},
        {"ChangeMonsterMat", &BandEvent::ChangeMonsterMat},
        {"ReplaceWithRealItem", &BandEvent::ReplaceWithRealItem},
        {"FinishProduce", &BandEvent::FinishProduce}};
    for (auto [name, op] : markers) animator->BindEvent(this, name, [this, op] { (this->*op)(); });
}

}  // namespace cr

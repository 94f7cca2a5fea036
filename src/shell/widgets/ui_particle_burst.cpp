/*
 * Throws out sprites as child objects and leaves their whole life to tweens, with no update of its
 * own. The end of the fade destroys a particle, and the state of the burst is read back by
 * counting live children by name. Another child called "Particle" would therefore be counted, and
 * removed by Stop.
 */
#include "shell/widgets/ui_particle_burst.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/tween/tween.h"
#include "platform/ui/ui.h"

namespace cr {

namespace {
constexpr const char* kParticleName = "Particle";
}

float UIParticleBurst::Random01() {
    // Unsigned overflow wraps and is part of the generator. The upper 24 bits fit a float exactly,
    // so the result is at least 0 and stays below 1.
    rng_ = rng_ * 1664525u + 1013904223u;
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void UIParticleBurst::Play() {
    for (int i = 0; i < count; ++i) {
        auto* g = eng::GameObject::Create<eng::RectTransform>(kParticleName, transform());
        auto* rt = static_cast<eng::RectTransform*>(g->transform());
        float s = size * (0.6f + 0.6f * Random01());
        rt->SetAnchoredBox({0.5f, 0.5f}, {0, 0}, {s, s});
        auto* img = g->AddComponent<eng::Image>();
        img->sprite = sprite;
        img->SetColor(color);
        img->raycastTarget = false;
        // Each particle gets its own slice of the circle and strays over at most 80% of it: with
        // 14 particles a slice is about 25.7 degrees.
        float angle =
            (static_cast<float>(i) + Random01() * 0.8f) / static_cast<float>(count) * 2 * eng::math::kPi;
        float reach = distance * (0.55f + 0.45f * Random01());
        float life = lifetime * (0.75f + 0.5f * Random01());
        eng::Vector3 end(std::cos(angle) * reach, std::sin(angle) * reach + distance * 0.15f, 0);
        eng::Tweens::DOLocalMove(rt, end, life).SetEase(eng::Ease::OutCubic);
        eng::Tweens::DOLocalRotate(rt, {0, 0, (Random01() - 0.5f) * 540}, life);
        eng::Tweens::DOScale(rt, 0.35f, life).SetEase(eng::Ease::InQuad);
        // The fade waits for half the life and fills the other half, so it ends together with the
        // movement and the object can go.
        eng::DOFade(img, 0, life * 0.5f).SetDelay(life * 0.5f).OnComplete([g] { eng::Destroy(g); });
    }
}

void UIParticleBurst::Stop() {
    for (auto& child : gameObject()->children())
        if (child->IsAlive() && child->name() == kParticleName) eng::Destroy(child.get());
}

int UIParticleBurst::liveParticles() const {
    int n = 0;
    for (auto& child : gameObject()->children()) n += child->IsAlive() && child->name() == kParticleName;
    return n;
}

bool UIParticleBurst::isPlaying() const {
    return liveParticles() > 0;
}

std::string UIParticleBurst::DescribeJson() const {
    return nlohmann::json{{"sprite", sprite}, {"particles", liveParticles()}}.dump();
}

}  // namespace cr

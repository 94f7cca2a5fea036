#pragma once
// A particle burst drawn on the canvas: each Play throws a handful of sprites (coins, sparkles) out from
// the object's centre, where they spin, shrink and fade. The world particle effect lives in world space;
// panels need theirs in canvas units above the panel's own graphics.
#include <cstdint>
#include <string>

#include "platform/core/core.h"

namespace cr {

class UIParticleBurst : public eng::Component {
public:
    const char* TypeName() const override { return "UIParticleBurst"; }
    std::string DescribeJson() const override;

    std::string sprite = "Icons/Coin";
    eng::Color color = eng::Color::White();
    int count = 14;
    float size = 64;        // canvas units
    float distance = 260;   // how far the particles fly
    float lifetime = 0.8f;  // seconds, on the game clock

    // Emits a new burst (particles of an earlier one fly on).
    void Play();
    // Removes every particle now.
    void Stop();
    bool isPlaying() const;
    int liveParticles() const;

private:
    float Random01();
    uint32_t rng_ = 0x2545F491u;  // its own generator: effects never shift the game's seeded draws
};

}  // namespace cr

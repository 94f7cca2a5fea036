#pragma once
// A particle effect: bursts (coins popping, hits), trails behind a moving object, and sparkles around a
// point. Particles live in world space, are simulated on the game clock, and are drawn as camera-facing
// sprites.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {

enum class ParticleKind { Burst, Trail, Sparkle };

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.2f;
    float spin = 0;  // sparkle twinkle phase
};

class ParticleEffect : public Component {
public:
    const char* TypeName() const override { return "ParticleEffect"; }
    std::string DescribeJson() const override;

    ParticleKind kind = ParticleKind::Burst;
    std::string sprite = "Fx/Particle";
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float startSize = 0.3f, endSize = 0.05f;
    float lifetime = 0.8f;
    float speed = 3;                 // Burst: outward speed; Trail: random drift
    float gravity = 4;               // downward acceleration, world units / s^2
    int burstCount = 24;             // Burst: particles per burst
    float emissionRate = 30;         // Sparkle: particles per second
    float emissionDistance = 0.15f;  // Trail: one particle per this distance moved
    float radius = 0.5f;             // Sparkle: emission sphere
    bool looping = false;            // Burst: repeat every `duration` seconds
    float duration = 1;
    bool playOnAwake = true;
    int maxParticles = 500;

    void Play();
    // Stops emitting; live particles finish their lives (clear them too with `clear`).
    void Stop(bool clear = false);
    void Restart();
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    // Playing or still showing particles.
    bool IsShowing() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Colour and size of a particle at its age.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // Advances the simulation (Update calls it with the frame's game time).
    void Simulate(float dt);

protected:
    void Start() override;
    void Update() override;

private:
    void Emit(int count);
    float Random01();
    Vector3 RandomDirection();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool startedOnce_ = false;
    float playTime_ = 0;
    float emitDebt_ = 0;
    Vector3 lastEmitPosition_{0};
    uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace eng

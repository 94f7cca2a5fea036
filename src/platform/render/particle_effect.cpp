/*
 * Simulates particles on the frame's game time and emits new ones all at once, by distance moved
 * or by time passed, depending on the kind. Update hands the time step to Simulate, which ages,
 * moves and removes the existing particles before it emits, so those it adds start at age zero and
 * first move on the next step. Play resets the emission state; after a plain Stop the live
 * particles go on being simulated. Colour and size are worked out from a particle's age on
 * request.
 */
#include "platform/render/particle_effect.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/context.h"
#include "platform/core/game_object.h"

namespace eng {

std::string ParticleEffect::DescribeJson() const {
    static const char* kinds[] = {"Burst", "Trail", "Sparkle"};
    return nlohmann::json{
        {"kind", kinds[static_cast<int>(kind)]}, {"playing", playing_}, {"particles", particles_.size()}}
        .dump();
}

// The effect keeps its own generator so that particles never shift the game's seeded random sequence.
float ParticleEffect::Random01() {
    rng_ = rng_ * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly, so the result stays below 1: at most 16777215 /
    // 16777216.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

Vector3 ParticleEffect::RandomDirection() {
    // An even height and an even angle spread directions evenly over the sphere; the max keeps
    // rounding from putting a negative number under the root.
    float z = Random01() * 2 - 1, a = Random01() * 2 * math::kPi, r = std::sqrt(std::max(0.f, 1 - z * z));
    return {r * std::cos(a), z, r * std::sin(a)};
}

void ParticleEffect::Start() {
    // An effect already played by hand before Start is not played again, even if it has stopped
    // since.
    if (playOnAwake && !startedOnce_) Play();
}

void ParticleEffect::Play() {
    startedOnce_ = true;
    // A second call neither resets the clock nor adds a burst; Restart stops first to get past
    // this.
    if (playing_) return;
    playing_ = true;
    playTime_ = 0;
    emitDebt_ = 0;
    lastEmitPosition_ = transform()->position();
    if (kind == ParticleKind::Burst) Emit(burstCount);
}

void ParticleEffect::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleEffect::Restart() {
    Stop(true);
    Play();
}

void ParticleEffect::Update() {
    Simulate(Context::Current().time().deltaTime());
}

void ParticleEffect::Emit(int count) {
    Vector3 origin = transform()->position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // Between 0.7 and 1.3 times the set lifetime, so particles emitted together do not vanish
        // together: 0.8 gives 0.56 to 1.04 seconds.
        p.lifetime = lifetime * (0.7f + 0.6f * Random01());
        p.size = startSize;
        p.spin = Random01() * 2 * math::kPi;
        switch (kind) {
            case ParticleKind::Burst:
                p.position = origin;
                p.velocity = RandomDirection() * speed * (0.5f + 0.5f * Random01());
                // Downward directions are folded up and a lift is added: at speed 3, the upward
                // speed is at least 0.9.
                p.velocity.y = std::abs(p.velocity.y) + speed * 0.3f;
                break;
            case ParticleKind::Trail:
                p.position = origin;
                p.velocity = RandomDirection() * speed * 0.1f;
                break;
            case ParticleKind::Sparkle:
                // The cube root spreads points evenly through the sphere's volume; without it they
                // would crowd the centre.
                p.position = origin + RandomDirection() * radius * std::cbrt(Random01());
                p.velocity = Vector3(0, speed * 0.05f, 0);
                break;
        }
        particles_.push_back(p);
    }
}

void ParticleEffect::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        if (kind != ParticleKind::Sparkle) p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    playTime_ += dt;
    switch (kind) {
        case ParticleKind::Burst:
            if (looping && duration > 0 && playTime_ >= duration) {
                // Keeping the remainder holds the rhythm: with a duration of 1, a clock at 1.02
                // goes on from 0.02.
                playTime_ -= duration;
                Emit(burstCount);
            } else if (!looping && playTime_ >= duration) {
                playing_ = false;
            }
            break;
        case ParticleKind::Trail: {
            Vector3 now = transform()->position();
            float step = std::max(emissionDistance, 1e-3f);
            float moved = glm::length(now - lastEmitPosition_);
            // Whole steps only: 0.5 moved at a step of 0.15 gives 3 particles, placed at one
            // third, two thirds and the end of the move.
            int n = static_cast<int>(moved / step);
            for (int i = 0; i < n; ++i) {
                size_t before = particles_.size();
                Emit(1);
                // At maxParticles Emit adds nothing, and back() would be an older particle that
                // must not be moved.
                if (particles_.size() > before)
                    particles_.back().position =
                        lastEmitPosition_ + (now - lastEmitPosition_) * (static_cast<float>(i + 1) / n);
            }
            // With no whole step the old position stays, so slow movement adds up over frames
            // until it earns a particle.
            if (n > 0) lastEmitPosition_ = now;
            break;
        }
        case ParticleKind::Sparkle: {
            emitDebt_ += emissionRate * dt;
            // The fraction is carried over: 30 per second at 0.016 s adds 0.48 a step, so the
            // third step reaches 1.44, emits one and keeps 0.44.
            int n = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(n);
            Emit(n);
            break;
        }
    }
}

Color ParticleEffect::ColorOf(const Particle& p) const {
    float t = p.lifetime > 0 ? math::Clamp01(p.age / p.lifetime) : 1;
    Color c = Lerp(startColor, endColor, t);
    if (kind == ParticleKind::Sparkle) c.a *= 0.5f + 0.5f * std::sin(p.spin + p.age * 12);
    return c;
}

float ParticleEffect::SizeOf(const Particle& p) const {
    float t = p.lifetime > 0 ? math::Clamp01(p.age / p.lifetime) : 1;
    return startSize + (endSize - startSize) * t;
}

}  // namespace eng

#pragma once
// How a band's machine looks at work: while it produces, its belt runs, its wheels and gears turn, its
// lamp glows and pulses and sparks fly at its heart; when it stops they run down and the lamp dims.
#include <vector>

#include "platform/core/core.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"

namespace cr {

class ArcBand;

class BandLook : public eng::Component {
public:
    const char* TypeName() const override { return "BandLook"; }

    struct Stripe {
        eng::Ref<eng::Transform> t;
        float length;  // the stripe runs along its belt's local x within half of this either side
    };
    struct Spinner {
        eng::Ref<eng::Transform> t;
        eng::Vector3 degreesPerSecond;
    };

    eng::Ref<ArcBand> band;
    std::vector<Stripe> stripes;
    float beltSpeed = 0.7f;
    std::vector<Spinner> spinners;
    // Unlit parts that light up from their colour at rest to their colour at work.
    struct Light {
        eng::Ref<eng::MeshRenderer> r;
        eng::Color off, on;
    };
    std::vector<Light> lamps;
    eng::Ref<eng::ParticleEffect> sparks;

    // 0 at rest, 1 at full work.
    float run() const { return run_; }

protected:
    void Update() override;

private:
    float run_ = 0;
    float clock_ = 0;
    float lastGlow_ = -1;
};

}  // namespace cr

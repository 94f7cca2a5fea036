#pragma once
// The truck's round trips: it waits at the dock while the player sells, the sold props hop into its bed
// as bundles, and once the player has left the sell sub-panel it drives off loaded through the gate; a
// moment later an empty truck backs in again. Only looks: selling works whether the truck is in or not
// (what is sold while it is away goes onto the next one).
#include <vector>

#include "platform/core/core.h"
#include "platform/render/particle_effect.h"

namespace cr {

class ArcTruckDrive : public eng::Component {
public:
    enum class State { Parked, Leaving, Away, Arriving };
    const char* TypeName() const override { return "ArcTruckDrive"; }
    std::string DescribeJson() const override;
    static const char* StateName(State s);

    // `count` props of level `propLv` were sold.
    void Load(int propLv, int count);
    int Held() const { return load; }

    State state = State::Parked;
    float parkX = 0, awayX = 16;  // local x of the dock and of the road's far end
    float gateX = 3;              // local x where the barrier stands
    eng::Ref<eng::Transform> barrier;
    std::vector<eng::Ref<eng::GameObject>> bundles;  // the bed's places, hidden while empty
    std::vector<eng::Ref<eng::Transform>> wheels;
    eng::Ref<eng::ParticleEffect> exhaust;
    float leaveDelay = 0.8f, awaySeconds = 1.5f;
    int load = 0;  // props in the bed now

protected:
    void Update() override;

private:
    void ShowBundle(int propLv);
    void Depart();
    void Arrive();
    void TurnWheels(float dt);
    void RaiseBarrier(float dt);

    std::vector<int> waiting_;  // levels sold while away, loaded as the next truck backs in
    int waitingCount_ = 0;
    int shown_ = 0;
    float idle_ = 0;
    float lastX_ = 0;
    float barrierAngle_ = 0;
};

}  // namespace cr

#pragma once
// The fortune wheel as it stands in the yard: an A-frame stand leaning back a little toward the follow
// camera, a disc of eight painted segments (each showing its prize, placed so that the segment under the
// pointer is the one the disc's angle wins), golden bulbs round the rim, a red pointer at the top, and a
// burst of gold for purchases and prizes. The disc turns about its own z axis only.
#include "platform/core/core.h"

namespace cr::arc {

struct WheelModel {
    eng::GameObject* root = nullptr;
    eng::Transform* disc = nullptr;
    eng::Transform* pointer = nullptr;
};

WheelModel BuildWheelModel(eng::Transform* parent, eng::Vector3 pos);
// One segment's wedge of the disc (45 degrees about +Y, facing -Z), shared by the eight.
void AddSegment(eng::Transform* disc, int k);

}  // namespace cr::arc

#pragma once
// The runner scene's cameras: the real camera with its brain, the seven framings of the player and the
// showcase dolly path, with the switchboard that drives them. Built with every load of the game scene.
#include "platform/core/core.h"

namespace cr {

class GCamManager;

GCamManager* BuildRunnerCameras();

}  // namespace cr

#pragma once
// The runner's side of the runner service: each call goes to the live controller, the camera
// switchboard or the chest area of the runner scene.
#include <memory>

#include "services/runner/runner_control.h"

namespace cr {

std::unique_ptr<RunnerControl> MakeRunnerControl();

}  // namespace cr

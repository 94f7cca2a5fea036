#pragma once
// The character panels in the driver's `state`: `upgrade` (`shown`, `animating`, `guiding`, `guideIndex`,
// `backBtn`, and per upgrade its `path`, `level`, `price`, `maxLevel`, the `coins` and `video` marks,
// `interactable` and whether its tutorial pointer `guided` shows) and `roster` (`shown`, `animating`,
// `turnOffBtn`, and per tile its character `name`, `path`, `power`, `lockState`, `lockType`, `cost`,
// `worn` and which mark shows: `equipment`, `reward`, `price`, `mission`).
namespace eng {
class Context;
}

namespace cr {

void InstallRosterDriver(eng::Context& ctx);

}  // namespace cr

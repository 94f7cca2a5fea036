#pragma once
// The settings window in the driver's `state`: `settings` with `shown`, `animating` while it unfolds or
// folds, `sound` (the player's setting, 1 on), `icon` (the switch's picture), the `soundBtn` and `backBtn`
// (`path`, `shown`, `interactable`), and what plays: `music` and `musicPlaying`.
namespace eng {
class Context;
}

namespace cr {

void InstallSettingsDriver(eng::Context& ctx);

}  // namespace cr

#pragma once
// The missions window in the driver's `state`: `missions` with `shown`, `animating` while it unfolds or
// folds, `turnOffBtn`, the `rewardCard` face and the `rewardCharacter` the last tier wins (null when none
// is left), `tiers` (per tier its `reward`: coins or "card", `open`, `collected`, its `claimBtn` and
// whether its `claimedSign` shows) and `rows` (what each row shows: the mission's `name`, `title`,
// `description`, `progress` "n/target", `ready`, `finish`, its `claimBtn` and `goBtn`; the go button's
// name ends with a space, so its path is quoted in a `click`).
namespace eng {
class Context;
}

namespace cr {

void InstallMissionsDriver(eng::Context& ctx);

}  // namespace cr

#pragma once
// The result panels in the driver's `state`: `successPanel` and `failPanel`, each with `shown`, its
// buttons (`path`, `shown`, `interactable`, for `click`), and the success panel's `earnNum`, `mutiNum`,
// `overlay` and card items (`path`, `received`, `cardId`, `video`, `interactable`). The command
// `result win|fail` ends the run or battle under way as the runner's battle does.
#include <nlohmann/json.hpp>

namespace eng {
class Context;
}

namespace cr {

void InstallResultsDriver(eng::Context& ctx);

}  // namespace cr

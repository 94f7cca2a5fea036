/*
 * Keeps a runner implementation in the context and hands it out only while its controller lives.
 */
#include "services/runner/runner_control.h"

namespace cr {

namespace {

struct InstalledRunner {
    std::unique_ptr<RunnerControl> control;
};

}  // namespace

RunnerControl* RunnerControl::Get() {
    auto* ctx = eng::Context::TryCurrent();
    auto* slot = ctx ? ctx->FindService<InstalledRunner>() : nullptr;
    RunnerControl* control = slot ? slot->control.get() : nullptr;
    return control && control->Live() ? control : nullptr;
}

// Takes ownership; installing again in the same context destroys the earlier runner, so pointers
// from Get go stale.
void RunnerControl::Install(eng::Context& ctx, std::unique_ptr<RunnerControl> control) {
    ctx.Service<InstalledRunner>().control = std::move(control);
}

}  // namespace cr

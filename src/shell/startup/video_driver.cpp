/*
 * Plugs three hooks into the automation driver, a command, a state field and a view field, which
 * each look up the desktop host afresh and ask it whether a video is showing.
 */
#include "shell/startup/video_driver.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/app/driver_extensions.h"
#include "platform/core/core.h"
#include "platform/host/host.h"

namespace cr {

namespace {

// Null when the running host is not the desktop one; the hooks then behave as if no video were
// pending.
eng::DesktopHost* Desktop() {
    return dynamic_cast<eng::DesktopHost*>(&eng::Host());
}

}  // namespace

void InstallVideoDriver(eng::Context& ctx) {
    auto& driver = ctx.Service<eng::DriverExtensions>();
    driver.RegisterCommand("video", [](const std::vector<std::string>& args, nlohmann::ordered_json& answer) {
        if (args.size() != 1 || (args[0] != "grant" && args[0] != "cancel"))
            throw eng::DriverError("usage: video grant|cancel");
        eng::DesktopHost* host = Desktop();
        if (!host || !host->videoShowing()) throw eng::DriverError("no rewarded video is pending");
        // Granting runs the game's reward inside the host's callback, before this answer is written.
        if (args[0] == "grant")
            host->SkipVideo();
        else
            host->CancelVideo();
        // Reached only when a video was showing, since both refusals above throw first.
        answer["video"] = args[0] == "grant" ? "granted" : "cancelled";
    });
    driver.AddStateField([](nlohmann::ordered_json& state) {
        eng::DesktopHost* host = Desktop();
        nlohmann::ordered_json video;
        video["pending"] = host && host->videoShowing();
        // Left out when nothing is pending. Rounded to hundredths: 12.346 becomes 1234.6, then
        // 1235, and is reported as 12.35.
        if (host && host->videoShowing())
            video["secondsLeft"] = std::round(static_cast<double>(host->videoSecondsLeft()) * 100) / 100;
        state["video"] = std::move(video);
    });
    driver.AddViewField([](eng::view::State& view) {
        eng::DesktopHost* host = Desktop();
        view.videoPending = host && host->videoShowing();
    });
}

}  // namespace cr

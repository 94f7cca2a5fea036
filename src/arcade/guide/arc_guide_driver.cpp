// `state.arcade.guide`: the running tutorial, its step index and where its line points, so that a script
// or the bot can follow the line as a player does.
#include <cmath>

#include <nlohmann/json.hpp>

#include "arcade/guide/arc_guide_install.h"
#include "arcade/guide/arc_guide_manager.h"
#include "platform/app/driver_extensions.h"
#include "services/guide/guide_manager.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

double Round3(float v) {
    return std::round(static_cast<double>(v) * 1000) / 1000;
}

}  // namespace

void InstallArcadeGuide(eng::Context& ctx) {
    ctx.Service<eng::DriverExtensions>().AddStateField([](Json& state) {
        auto* director = ArcGuideManager::Instance();
        if (!director) return;
        Json g;
        g["sequence"] = ArcGuideManager::Sequence();
        g["stepIndex"] = GuideManager::Instance() ? GuideManager::GuideIndex() : 0;
        g["leading"] = director->Leading();
        g["startTOT"] = director->startTOT;
        g["line"] = director->LineShown();
        if (auto* target = director->lineTarget.get()) {
            const eng::Vector3 at = target->position();
            g["target"] = ToString(director->targetMark);
            g["targetAt"] = {Round3(at.x), Round3(at.y), Round3(at.z)};
        } else {
            g["target"] = nullptr;
            g["targetAt"] = nullptr;
        }
        state["arcade"]["guide"] = std::move(g);
    });
}

}  // namespace cr

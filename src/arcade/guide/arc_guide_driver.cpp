// `state.arcade.guide`: the running tutorial, its step index and where its line points, so that a script
// or the bot can follow the line as a player does; the typed view gets the same.
#include <nlohmann/json.hpp>

#include "arcade/arc_driver_json.h"
#include "arcade/guide/arc_guide_install.h"
#include "arcade/guide/arc_guide_manager.h"
#include "platform/app/driver_extensions.h"
#include "services/guide/guide_manager.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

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
            g["targetAt"] = {arc::Rounded(at.x), arc::Rounded(at.y), arc::Rounded(at.z)};
        } else {
            g["target"] = nullptr;
            g["targetAt"] = nullptr;
        }
        state["arcade"]["guide"] = std::move(g);
    });
    ctx.Service<eng::DriverExtensions>().AddViewField([](eng::view::State& view) {
        auto* director = ArcGuideManager::Instance();
        if (!director) return;
        view.arcade.known = true;
        eng::view::ArcadeView::Guide& g = view.arcade.guide;
        g.sequence = ArcGuideManager::Sequence();
        g.leading = director->Leading();
        if (auto* target = director->lineTarget.get()) {
            const eng::Vector3 at = target->position();
            g.target = ToString(director->targetMark);
            g.x = arc::Rounded(at.x), g.z = arc::Rounded(at.z);
        }
    });
}

}  // namespace cr

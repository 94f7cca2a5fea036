/*
 * Registers the card template, the scene builder and the driver's words; the template must be
 * registered before the scene is loaded.
 */
#include "contest/contest_install.h"

#include "contest/card_game_scene.h"
#include "contest/contest_art.h"
#include "platform/resources/resources.h"

namespace cr {

void InstallContest(eng::Context& ctx) {
    ctx.Service<eng::Resources>().RegisterTemplate("Contest/GameCard", contest::BuildGameCard);
    ctx.scenes().Register("CardGame", [](eng::Scene&) { contest::BuildCardGameScene(); });
    InstallContestDriver(ctx);
}

}  // namespace cr

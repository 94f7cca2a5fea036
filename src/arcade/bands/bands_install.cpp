#include "arcade/bands/bands_install.h"

#include "arcade/bands/arc_band_order.h"
#include "arcade/bands/arc_prob_card.h"
#include "arcade/bands/arc_prop_panel.h"
#include "arcade/bands/band_animations.h"
#include "arcade/bands/band_machines.h"

namespace cr {

void InstallArcadeBands(eng::Context& ctx) {
    RegisterProbCard(ctx);
    band_anim::Register(ctx);
    InstallPropPanel(ctx);
    InstallBandsDriver(ctx);
}

void arc::BuildBands(eng::Transform* spots) {
    auto pad = [spots](const char* name) {
        eng::Transform* t = spots->Find(name);
        if (!t) eng::LogWarning(std::string("Arc/Yard: no plot ") + name + " for its band");
        return t;
    };
    eng::GameObject* order = props::Group("BandOrder", spots);
    auto* bands = order->AddComponent<ArcBandOrder>();
    if (auto* t = pad("CardBand")) bands->cardBandHandler = band::BuildCardBand(t);
    if (auto* t = pad("MonsterBand")) bands->monsterBandHandler = band::BuildMonsterBand(t);
    if (auto* t = pad("ConnectBand")) bands->connectBandHandler = band::BuildConnectBand(t);
}

}  // namespace cr

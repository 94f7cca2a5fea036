// `state.arcade.cardDraw` and `state.arcade.cardGame`: where the two stands are, the draw's level,
// stock, buttons and last cards, and each contest tier with its fee, whether it is open and why not.
#include "arcade/arc_driver_json.h"
#include "arcade/arcade_idle_manager.h"
#include "arcade/arcade_idle_panel_mediator.h"
#include "arcade/arcade_idle_panel_view.h"
#include "arcade/card_draw/arc_card_draw.h"
#include "arcade/card_draw/arc_card_draw_install.h"
#include "arcade/card_draw/arc_card_game.h"
#include "arcade/unlock/arc_un_lock_manager.h"
#include "data/data_manager.h"
#include "platform/app/driver_extensions.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

// The spot that opens the sub-panel: the unlock manager's.
const eng::Collider* SpotOf(eng::Ref<ColliderEvent> ArcUnLockManager::*spot) {
    // The member pointer chooses which of the manager's zones is read. A missing manager, zone or
    // collider gives null.
    auto* unlock = ArcUnLockManager::Instance();
    ColliderEvent* zone = unlock ? (unlock->*spot).get() : nullptr;
    return zone ? zone->gameObject()->GetComponent<eng::Collider>() : nullptr;
}

// Starts from the stand's zone and adds the panel's fields to the same object, so without a built
// panel the stand is still reported.
Json DrawState(const ArcCardDraw* d) {
    Json j = arc::ZoneJson(SpotOf(&ArcUnLockManager::cardDrawTrigger));
    // Without this, a missing stand and a missing panel together would return null instead of an
    // empty object.
    if (j.is_null()) j = Json::object();
    if (!d) return j;
    j["propLv"] = d->prop_Lv;
    j["stock"] = d->prop_Count;
    j["drawing"] = d->drawing();
    // Reads the overlay's own switch, so it can stay true while a parent is hidden.
    j["rewardsShown"] = d->rewarded && d->rewarded->gameObject()->activeSelf();
    Json drawn = Json::array();
    for (const CardInfo& c : d->drawn()) drawn.push_back({{"id", c.id}, {"lv", c.lv}});
    j["drawn"] = drawn;
    // The list holds pointers to the Refs, so none is copied. Note that the key "collect" reports
    // btn_Cancel.
    for (auto [key, b] : {std::pair{"once", &d->btn_Once}, std::pair{"ten", &d->btn_Ten},
                          std::pair{"change", &d->btn_Change}, std::pair{"close", &d->btn_Close},
                          std::pair{"collect", &d->btn_Cancel}, std::pair{"infoClose", &d->infoCloseBtn}})
        j[key] = arc::ButtonJson(b->get());
    return j;
}

// Coins and cards are read once, so every tier is judged against the same amounts. Without player
// data only the stand is reported.
Json GameState(const ArcCardGame* g) {
    Json j = arc::ZoneJson(SpotOf(&ArcUnLockManager::cardGameTrigger));
    if (j.is_null()) j = Json::object();
    auto* data = DataManager::TryInstance();
    if (!data) return j;
    const int coins = data->playerData.coins, cards = data->GetCardAllCount();
    j["cards"] = cards;
    Json tiers = Json::array();
    for (int tier = 1; tier <= arc::kContestTiers; ++tier) {
        // An empty reason means the tier is open, so `allowed` and `why` come from one call and
        // cannot disagree.
        const auto why = arc::ContestRefusal(tier, coins, cards);
        Json t = {{"tier", tier},
                  {"fee", arc::ContestFee(tier)},
                  {"cardsAbove", arc::ContestCardsAbove(tier)},
                  {"allowed", why.empty()},
                  {"why", why}};
        // Tiers count from 1 and `mode` from 0: tier 1 uses mode[0]. The list needs an entry for
        // each tier.
        t["button"] = g ? arc::ButtonJson(g->mode[static_cast<size_t>(tier - 1)].get()) : Json(nullptr);
        tiers.push_back(t);
    }
    j["tiers"] = tiers;
    const bool intro = g && g->descMask && g->descMask->gameObject()->activeSelf();
    j["intro"] = intro;
    j["next"] = g ? arc::ButtonJson(g->nextBtn.get()) : Json(nullptr);
    return j;
}

}  // namespace

void InstallArcCardDrawDriver(eng::Context& ctx) {
    ctx.Service<eng::DriverExtensions>().AddStateField([](Json& state) {
        // Both managers are needed before either field is written. The view may still be null; the
        // stands are then reported without their panels' fields.
        if (!ArcadeIdleManager::Instance() || !DataManager::TryInstance()) return;
        const ArcadeIdlePanelView* view = ArcadeIdlePanelMediator::LiveView();
        state["arcade"]["cardDraw"] = DrawState(view ? CardDrawOf(*view) : nullptr);
        state["arcade"]["cardGame"] = GameState(view ? CardGameOf(*view) : nullptr);
    });
}

}  // namespace cr

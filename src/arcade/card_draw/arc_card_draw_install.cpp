/*
 * Connects the card draw and the contest entry to the arcade panel through templates and hooks.
 * The templates build the two stands; the `build` hooks fill a sub-panel's window, and the later
 * hooks find the item in the view again through CardDrawOf or CardGameOf. No item pointer is
 * stored, so a hook that finds none does nothing.
 */
#include "arcade/card_draw/arc_card_draw_install.h"

#include "arcade/arc_panel_hooks.h"
#include "arcade/arcade_idle_panel_view.h"
#include "arcade/card_draw/arc_card_draw_template.h"
#include "arcade/card_draw/arc_card_game_template.h"
#include "arcade/card_draw/arc_draw_spots.h"
#include "platform/resources/resources.h"

namespace cr {

namespace {

// Null while the sub-panel has no content yet, which the callers check for.
template <class T>
T* ItemIn(const ArcSubPanel& sub) {
    eng::Transform* content = sub.content.get();
    return content ? content->gameObject()->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

ArcCardDraw* CardDrawOf(const ArcadeIdlePanelView& view) {
    return ItemIn<ArcCardDraw>(view.cardDrawPanel);
}

ArcCardGame* CardGameOf(const ArcadeIdlePanelView& view) {
    return ItemIn<ArcCardGame>(view.cardGamePanel);
}

void InstallArcCardDraw(eng::Context& ctx) {
    auto& resources = ctx.Service<eng::Resources>();
    resources.RegisterTemplate("Arc/Spot/CardDraw", arc::BuildCardDrawSpot);
    resources.RegisterTemplate("Arc/Spot/CardGame", arc::BuildCardGameSpot);
    auto& hooks = ctx.Service<ArcPanelHooks>();
    ArcSubHooks& draw = hooks[ArcSub::CardDraw];
    draw.build = [](ArcadeIdlePanelView&, eng::Transform* window) {
        // The sub-panel's close button stands beside its window, made before the content.
        eng::Transform* close = window->parent() ? window->parent()->Find("CloseBtn") : nullptr;
        // Without a parent or a "CloseBtn" beside the window, the draw is built with a null close
        // button.
        arc::BuildArcCardDraw(window, close ? close->gameObject()->GetComponent<eng::Button>() : nullptr);
    };
    draw.onOpen = [](ArcadeIdlePanelView& view) {
        if (auto* d = CardDrawOf(view)) d->OnShow();
    };
    // A stock change only refreshes the counts and buttons and keeps the chosen level, whereas
    // opening runs OnShow, which goes back to level 1.
    draw.onStock = [](ArcadeIdlePanelView& view) {
        if (auto* d = CardDrawOf(view)) d->UpdateState();
    };
    ArcSubHooks& game = hooks[ArcSub::CardGame];
    game.build = [](ArcadeIdlePanelView&, eng::Transform* window) { arc::BuildArcCardGame(window); };
    game.onOpen = [](ArcadeIdlePanelView& view) {
        if (auto* g = CardGameOf(view)) g->OnShow();
    };
    game.onCoins = [](ArcadeIdlePanelView& view) {
        if (auto* g = CardGameOf(view)) g->UpdateState();
    };
    InstallArcCardDrawDriver(ctx);
}

}  // namespace cr

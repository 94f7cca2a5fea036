#include "contest/panel/contest_panel_driver.h"

#include "contest/panel/card_game_panel_view.h"
#include "contest/panel/card_game_result_panel.h"
#include "contest/panel/force_item.h"
#include "contest/panel/round_tip_animation.h"
#include "contest/panel/select_card_item.h"
#include "contest/panel/selected_card_item.h"
#include "platform/ui/event_system.h"
#include "services/reward_card/finish_card_item.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

// A null component counts as hidden, which lets callers pass unbound references. A hidden parent
// hides its children here too.
bool Shown(const eng::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

// A tap at the button's centre reaches it: the topmost target there is the button or a part of it (its
// label, its icon), not an overlay drawn over it.
bool Reachable(const eng::Button* b) {
    auto* events = eng::Context::Current().FindService<eng::UIEventSystem>();
    if (!events) return false;
    const auto* rt = static_cast<const eng::RectTransform*>(b->transform());
    const eng::GameObject* hit = events->Raycast(eng::ScreenCenterOf(rt));
    while (hit && !hit->GetComponent<eng::Button>()) hit = hit->parentObject();
    return hit == b->gameObject();
}

// The path of a button a player could press now, else null.
Json Usable(const eng::Button* b) {
    if (!Shown(b) || !b->IsInteractable() || !Reachable(b)) return nullptr;
    return b->gameObject()->Path();
}

// Shown and enabled, wherever it is (a grid card scrolled out of view says so apart).
bool Pickable(const eng::Button* b) {
    return Shown(b) && b->IsInteractable();
}

// Tested from the topmost panel down, since several can be active at once: with the result open
// over the play area the answer is "result".
const char* TopPanel(const CardGamePanelView& v) {
    if (Shown(v.rewardPanel.get())) return "offer";
    if (Shown(v.resultPanel.get())) return "result";
    if (Shown(v.infoPanel.get())) return "opponent";
    if (Shown(v.selectPanel.get())) return "chooser";
    if (v.gamePanel && v.gamePanel->activeInHierarchy()) return "play";
    return "none";
}

// A zone as the range of hand positions inside it (lower edge in, upper edge out).
Json ZoneRange(const eng::RectTransform* zone, const eng::RectTransform* hand) {
    if (!zone || !hand || !hand->parent()) return nullptr;
    // Corners 0 and 1 are the lower and upper left ones. Subtracting the height of the hand's
    // parent gives offsets in the hand's frame: a parent at 700 and edges at 850 and 950 give
    // [150, 250].
    const auto corners = zone->GetWorldCorners();
    const eng::Vector3 base = hand->parent()->position();
    return Json::array({corners[0].y - base.y, corners[1].y - base.y});
}

// A screen point of the object's canvas as a canvas point (1080 x 1920, origin bottom-left), for `pointer`.
eng::Vector2 ToCanvas(const eng::GameObject* g, eng::Vector2 screen) {
    const eng::Canvas* canvas = g->GetComponentInParent<eng::Canvas>();
    return canvas ? canvas->rootCanvas()->ScreenToCanvas(screen) : screen;
}

Json CenterPoint(const eng::RectTransform* rt) {
    const eng::Vector2 p = ToCanvas(rt->gameObject(), eng::ScreenCenterOf(rt));
    return Json::array({p.x, p.y});
}

// The centre of a usable button.
Json CanvasPoint(const eng::Button* b) {
    if (Usable(b).is_null()) return nullptr;
    return CenterPoint(static_cast<const eng::RectTransform*>(b->transform()));
}

// The grid's scrolled window as [left, bottom, right, top] in canvas points, where a finger drags it.
Json GridWindow(const CardGamePanelView& v) {
    const eng::GameObject* view = v.cardObj.get();
    if (!view || !view->activeInHierarchy()) return nullptr;
    const auto corners = static_cast<const eng::RectTransform*>(view->transform())->GetWorldCorners();
    const eng::Vector2 low = ToCanvas(view, {corners[0].x, corners[0].y});
    const eng::Vector2 high = ToCanvas(view, {corners[2].x, corners[2].y});
    return Json::array({low.x, low.y, high.x, high.y});
}

// Inside the grid's scrolled window, where a press reaches it.
bool InGridView(const CardGamePanelView& v, const SelectCardItem* item) {
    const auto* view = v.cardObj ? static_cast<const eng::RectTransform*>(v.cardObj->transform()) : nullptr;
    const auto* card =
        item->button ? static_cast<const eng::RectTransform*>(item->button->transform()) : nullptr;
    // The test uses the card's centre, so a card partly scrolled out still counts while its centre
    // is inside.
    return view && card && eng::RectangleContainsScreenPoint(view, eng::ScreenCenterOf(card));
}

}  // namespace

Json ContestPanelState(const CardGamePanelView& v) {
    Json s;
    s["subPanel"] = TopPanel(v);
    Json cards = Json::array();
    for (const auto& ref : v.selectCards) {
        const SelectCardItem* item = ref.get();
        if (!Shown(item)) continue;
        const auto* face =
            item->button ? static_cast<const eng::RectTransform*>(item->button->transform()) : nullptr;
        cards.push_back({{"id", item->id},
                         {"available", item->tempCount},
                         {"owned", item->cardCount},
                         {"path", face ? face->gameObject()->Path() : ""},
                         {"pickable", Pickable(item->button.get())},
                         {"visible", InGridView(v, item)},
                         {"point", face ? CenterPoint(face) : Json(nullptr)}});
    }
    s["selectCards"] = std::move(cards);
    s["gridWindow"] = GridWindow(v);
    Json stake = Json::array();
    for (const auto& ref : v.selectedCards)
        if (const SelectedCardItem* slot = ref.get(); Shown(slot))
            stake.push_back({{"id", slot->info.id}, {"path", slot->gameObject()->Path()}});
    s["stake"] = std::move(stake);
    s["confirm"] = Usable(v.confirmBtn.get());
    s["close"] = Usable(v.selelctCloseBtn.get());
    s["opponent"] = Usable(v.infoBtn.get());
    s["tap"] = Usable(v.touched.get());
    s["tapPoint"] = CanvasPoint(v.touched.get());
    s["back"] = Usable(v.backBtn.get());
    s["roundTip"] = Shown(v.roundTips.get()) && v.roundTipText ? Json(v.roundTipText->text()) : Json(nullptr);
    s["claim"] = Usable(v.claimBtn.get());
    s["leave"] = Usable(v.cancleBtn.get());
    s["retry"] = Usable(v.retryBtn.get());
    s["offerConfirm"] = Usable(v.rewardConfirmBtn.get());
    s["offerClose"] = Usable(v.rewardCloseBtn.get());
    if (const CardGameResultPanel* r = v.resultItem.get()) {
        Json rewards = Json::array();
        for (const auto& ref : r->cardRewards)
            if (const FinishCardItem* item = ref.get(); Shown(item))
                rewards.push_back({{"path", Usable(item->button.get())}, {"received", item->received}});
        s["rewardCards"] = std::move(rewards);
        s["multiplier"] = r->mutiNum;
        s["earnNum"] = r->earnNum;
        s["received"] = v.received;
        s["takeCard"] = r->takeCard;
        // The cards a loss takes, as the loss screen shows them (none once taken back).
        int lost = 0;
        if (const eng::GameObject* outs = r->obj_Outs.get(); outs && outs->activeInHierarchy())
            for (const auto* img : {r->outImg_1.get(), r->outImg_2.get(), r->outImg_3.get()})
                lost += img && img->gameObject()->activeSelf();
        s["lostCards"] = lost;
        s["takeBack"] = Usable(r->takeBtn.get());
        s["takeConfirm"] = Usable(r->takeConfirmBtn.get());
        s["rewardClose"] =
            Usable(r->rewardCancelBtn ? r->rewardCancelBtn->GetComponent<eng::Button>() : nullptr);
    }
    return s;
}

Json ContestMeterState(const CardGamePanelView& v) {
    const ForceItem* meter = v.forceItem.get();
    if (!meter) return nullptr;
    // Read once so that "zone" and "force" agree. The limits 14 and 7 mirror the values ForceProb
    // returns and must change with them.
    const float force = meter->ForceProb();
    Json m;
    m["shown"] = Shown(meter);
    m["position"] = meter->HandPosition();
    m["zone"] = force >= 14 ? "green" : force >= 7 ? "yellow" : "none";
    m["force"] = force;
    m["dir"] = meter->hand_Dir;
    m["speed"] = meter->speed;
    m["yellow"] = ZoneRange(meter->slider_Yellow.get(), meter->slider_Hand.get());
    m["green"] = ZoneRange(meter->slider_Green.get(), meter->slider_Hand.get());
    return m;
}

}  // namespace cr

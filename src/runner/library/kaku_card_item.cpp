/*
 * Fills one card of the library from the card table and the player's collection, and decides what
 * a tap on it does. Init stores the record and the counts; OnClick later relies on them, so the
 * item has to be refreshed before it is tapped. While a battle is prepared, a tap takes the price
 * from the shared curPower, records the copy and hands the card to the runner. At other times it
 * opens the panel's detail view.
 */
#include "runner/library/kaku_card_item.h"

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "runner/battle/battle_rules.h"
#include "runner/battle/library_offer.h"
#include "runner/library/kaku_panel_view.h"
#include "services/runner/runner_control.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"
#include "shell/widgets/ref_ops.h"

namespace cr {

bool KakuCardItem::InBattle() {
    auto* runner = RunnerControl::Get();
    return runner && runner->State() == GameState::BattleReadiness;
}

void KakuCardItem::Init() {
    auto& data = DataManager::Instance();
    const CardInfo* record = data.FindCardInfo(id);
    info = record ? *record : data.GetCardInfo(id);  // the second call logs the missing card
    count = data.GetCardCount(id);
    if (auto* c = card.get()) c->sprite = info.card.empty() ? "CardFace/" + std::to_string(id) : info.card;
    SetText(name, info.name);
    SetText(powerValue, std::to_string(info.price));
    SetText(hpValue, std::to_string(info.hp));
    SetText(defValue, std::to_string(info.def));
    SetText(atkValue, std::to_string(info.atk));
    bool usable = count > 0;
    // The mask follows the copies owned, not the copies left: a card whose copies are all placed
    // stays unmasked and only its button goes dead.
    SetActive(mask, count <= 0);
    const bool battle = InBattle();
    if (battle) {
        selected = DataManager::GetSelectedCardCount(id);
        // With 3 copies owned and 1 already selected, 2 are left, and that number decides whether
        // the card can still be picked.
        currCount = count - selected;
        SetText(countValue, std::to_string(currCount));
        usable = battle::LibraryPickable(currCount, info.price, data.curPower);
    }
    SetActive(infoObj, battle);
    SetActive(priceObj, battle);
    SetActive(ownedObj, !battle && count > 0);
    SetText(ownedValue, "x" + std::to_string(count));
    if (auto* b = button.get()) b->interactable = usable;
    // LayoutItems skips inactive items, so the grid must be laid out after this call.
    gameObject()->SetActive(LibraryShows(data, info));
}

void KakuCardItem::OnClick() {
    KakuPanelView* v = view.get();
    if (!v) return;
    v->PlaySound();
    if (InBattle())
        Pick();
    else
        v->Show_Detail(info, count, transform()->position());
}

void KakuCardItem::Pick() {
    KakuPanelView* v = view.get();
    // One pick per opening: the blocker takes every later tap until the panel has gone.
    if (v->masked && v->masked->activeSelf()) return;
    SetActive(v->masked, true);
    auto& data = DataManager::Instance();
    data.curPower -= info.price;
    data.AddSelectedCard(id, 1);
    GameFacade::HideView(ViewName::KakuPanel, [] {
        if (auto* runner = RunnerControl::Get()) runner->SetDisableRays(false);
    });
    if (auto* runner = RunnerControl::Get()) runner->PlaceCard(info);
}

std::string KakuCardItem::DescribeJson() const {
    nlohmann::ordered_json j{{"id", id}, {"count", count}, {"currCount", currCount}, {"selected", selected}};
    return j.dump();
}

}  // namespace cr

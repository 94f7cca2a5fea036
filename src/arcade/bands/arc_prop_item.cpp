/*
 * Keeps the picked count and a copy of the stock for one row and carries out the placing. The
 * arrows change only the count; the place button takes the props out of the record at once and
 * hands them to the band after a delay. UpdateInfo ties the parts together, since the buttons it
 * enables are what keep the count in range.
 */
#include "arcade/bands/arc_prop_item.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "arcade/arcade_idle_manager.h"
#include "arcade/bands/arc_band_connect_handler.h"
#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

namespace cr {

namespace {

// Null for a level other than 1 or 2, which callers test before use.
int* StockOf(int lv) {
    ArcDataModel& arc = DataManager::ArcData();
    return lv == 1 ? &arc.prop_Lv1 : lv == 2 ? &arc.prop_Lv2 : nullptr;
}

void Enable(const eng::Ref<eng::Button>& b, bool on) {
    if (auto* button = b.get()) button->interactable = on;
}

// Null when the manager or player is missing, or when the avatar's band isn't a connect band.
ArcBandConnectHandler* AvatarBand() {
    auto* manager = ArcadeIdleManager::Instance();
    ArcPlayerController* player = manager ? manager->playerController.get() : nullptr;
    return player ? dynamic_cast<ArcBandConnectHandler*>(player->arcBand.get()) : nullptr;
}

}  // namespace

void ArcPropItem::OnShow() {
    placeCount = 1;
    UpdateInfo(true);
    const bool guide = ArcadeIdleManager::ArcGuideRuns();
    if (auto* hand = guided.get()) hand->SetActive(guide);
    if (auto* h = hint.get()) h->SetActive(!guide);
}

void ArcPropItem::UpdateInfo(bool updateProp) {
    if (const int* stock = StockOf(lv); updateProp && stock) propCount = *stock;
    if (auto* t = text_PlaceCuont.get()) t->SetText(std::to_string(placeCount));
    if (auto* t = text_Stock.get()) t->SetText("库存：" + std::to_string(propCount));
    const bool any = propCount > 0;
    // With a stock of 3, count 1 enables all three buttons, count 3 turns off the right arrow, and
    // count 0 leaves only the right arrow. With no stock all are off.
    Enable(btn_Right, any && placeCount < propCount);
    Enable(btn_Left, any && placeCount > 0);
    Enable(btn_Place, any && placeCount > 0);
}

void ArcPropItem::OnClick_LeftBtn() {
    PlaySfx("Click");
    // No check here: the left button is disabled at 0, as the right one is at the stock.
    --placeCount;
    UpdateInfo(false);
}

void ArcPropItem::OnClick_RightBtn() {
    PlaySfx("Click");
    ++placeCount;
    UpdateInfo(false);
}

void ArcPropItem::OnClick_PlaceBtn() {
    int* stock = StockOf(lv);
    if (!stock) return;
    // Never more than the stock holds, should it have changed since the count was picked.
    const int count = std::clamp(placeCount, 0, std::max(0, *stock));
    PlaySfx("Click");
    *stock -= count;
    GameFacade::Send(PNotice::UPDATE_ARCDATA_INFO);
    // Reset before the delayed call fires, which is why the call below carries its own copies of
    // level and count.
    placeCount = 1;
    UpdateInfo(true);
    GameFacade::Send(PNotice::HIDE_PROPS);
    eng::Tweens::DelayedCall(this, 0.5f, [level = lv, count] {
        // Looked up when the delay ends, not at the press, so a band or player gone in between
        // gives null.
        if (auto* band = AvatarBand()) {
            if (level == 1)
                band->OnPlayerStayMonsterStackCollector(count);
            else
                band->OnPlayerPlaceCardStackCollector(count);
            return;
        }
        // The arcade ended first: the props go back into the stock rather than nowhere.
        if (int* back = StockOf(level)) DataManager::ArcData().Raise(*back, count);
        GameFacade::Send(PNotice::UPDATE_ARCDATA_INFO);
    });
    if (ArcadeIdleManager::ArcGuideRuns())
        EventManager::Instance().EventTrigger(lv == 1 ? EventName::PlacePropLv1 : EventName::PlacePropLv2);
}

std::string ArcPropItem::DescribeJson() const {
    return nlohmann::json{{"lv", lv}, {"propCount", propCount}, {"placeCount", placeCount}}.dump();
}

}  // namespace cr

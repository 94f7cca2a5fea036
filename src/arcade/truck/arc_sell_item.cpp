/*
 * Runs one row of the sell panel: pick a count of one prop level, see its price, sell it. OnShow
 * loads the sell level and price, the arrow buttons change sellCount, and UpdateInfo redraws texts
 * and buttons from those fields. propCount is a cached copy of the stock, while a sale works on
 * the arcade record itself and then refreshes the copy.
 */
#include "arcade/truck/arc_sell_item.h"

#include <nlohmann/json.hpp>

#include "arcade/arcade_idle_manager.h"
#include "arcade/truck/arc_sell_rules.h"
#include "arcade/truck/arc_truck_sell_holder.h"
#include "data/data_manager.h"
#include "services/guide/guide_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/widgets/ref_ops.h"

namespace cr {

namespace {

// Returns a pointer into the record so that a sale can subtract in place; levels outside 1 to 3
// give null, which callers must check.
int* StockOf(ArcDataModel& arc, int lv) {
    return lv == 1 ? &arc.prop_Lv1 : lv == 2 ? &arc.prop_Lv2 : lv == 3 ? &arc.prop_Lv3 : nullptr;
}

}  // namespace

void ArcSellItem::OnShow() {
    sellLv = DataManager::ArcData().playerSellLv;
    sellPrice = arc::SellBasePrice(propLv, sellPrice);
    sellCount = 1;
    UpdateInfo(true);
    ShowGuideHands(false);
}

// Pass true after the stock may have changed; the arrow buttons pass false and work on the cached
// count.
void ArcSellItem::UpdateInfo(bool updateProb) {
    if (updateProb) {
        const int* stock = StockOf(DataManager::ArcData(), propLv);
        propCount = stock ? *stock : 0;
    }
    const int each = arc::SaleCoins(1, sellPrice, sellLv);
    SetText(text_PropCoins, std::to_string(arc::SaleCoins(sellCount, sellPrice, sellLv)));
    SetText(text_PropCount, std::to_string(sellCount));
    SetText(text_Stock, "库存 " + std::to_string(propCount) + "   单价 " + std::to_string(each));
    const bool any = propCount > 0;
    // With 3 in stock, a count of 3 disables only the right button and a count of 0 disables left
    // and sell. With no stock all three are off, even though sellCount is 1.
    SetInteractable(btn_Right, any && sellCount < propCount);
    SetInteractable(btn_Left, any && sellCount > 0);
    SetInteractable(btn_Sell, any && sellCount > 0);
}

void ArcSellItem::OnClick_LeftBtn() {
    PlaySfx("Click");
    --sellCount;
    UpdateInfo(false);
}

void ArcSellItem::OnClick_RightBtn() {
    PlaySfx("Click");
    ++sellCount;
    UpdateInfo(false);
}

void ArcSellItem::OnClick_SellBtn() {
    PlaySfx("Click");
    auto* manager = ArcadeIdleManager::Instance();
    ArcPlayerController* avatar = manager ? manager->playerController.get() : nullptr;
    auto& data = DataManager::Instance();
    int* stock = StockOf(data.arcData, propLv);
    // Leaves before anything is changed, so no stock is taken when there is no avatar to receive
    // the coins.
    if (!avatar || !stock) return;
    // The count was picked against the stock as last read; the record is what is really there.
    const int sold = std::min(sellCount, *stock);
    if (sold <= 0) return;
    *stock -= sold;
    // Pays for what was really taken: a count of 5 against a stock of 3 sells and pays for 3.
    avatar->GetCoin(arc::SaleCoins(sold, sellPrice, sellLv));
    GameFacade::Send(PNotice::UPDATE_ARCDATA_INFO);
    if (auto* truck = ArcTruckSellHolder::Instance()) truck->LoadBed(propLv, sold);
    sellCount = 1;
    UpdateInfo(true);
    data.SaveArcData();
    if (guided_1 && guided_2 && ArcadeIdleManager::ArcGuideRuns()) {
        // Comes before GuideComplete because it reads whether the guide runs and its step index,
        // which must still be 3.
        ShowGuideHands(true);
        GuideManager::GuideComplete();
    }
}

// Needs both hand objects. At step 3 exactly one of them is active, chosen by sold; at any other
// step both are off.
void ArcSellItem::ShowGuideHands(bool sold) {
    eng::GameObject* before = guided_1.get();
    eng::GameObject* after = guided_2.get();
    if (!before || !after) return;
    const bool guide = ArcadeIdleManager::ArcGuideRuns();
    const bool step3 = guide && GuideManager::GuideIndex() == 3;
    before->SetActive(!sold && step3);
    after->SetActive(sold && step3);
}

std::string ArcSellItem::DescribeJson() const {
    return nlohmann::json{{"propLv", propLv}, {"propCount", propCount}, {"sellCount", sellCount},
                          {"sellPrice", sellPrice}, {"sellLv", sellLv}}
        .dump();
}

}  // namespace cr

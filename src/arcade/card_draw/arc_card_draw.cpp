// The card draw's idle side: the opening reset, the refresh by stock, the level picker, and taking the
// props of a draw.
#include "arcade/card_draw/arc_card_draw.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "arcade/arcade_idle_manager.h"
#include "arcade/card_draw/arc_draw_rules.h"
#include "data/data_manager.h"
#include "services/guide/guide_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/widgets/ref_ops.h"

namespace cr {

namespace {

int* StockOf(ArcDataModel& arc, int lv) {
    return lv == 1 ? &arc.prop_Lv1 : lv == 2 ? &arc.prop_Lv2 : lv == 3 ? &arc.prop_Lv3 : nullptr;
}

}  // namespace

void ArcCardDraw::OnShow() {
    if (auto* card = info.get()) card->gameObject()->SetActive(false);
    prop_Lv = 1;
    rewardCount = 0;
    HideCardRewards();
    // A draw that a hidden panel cut short left its buttons off; a new visit starts idle.
    SetClosing(true);
    SetInteractable(btn_Change, true);
    UpdateState();
    const bool step2 = ArcadeIdleManager::ArcGuideRuns() && GuideManager::GuideIndex() == 2;
    if (step2) ShowInfo();
    ShowOnly(step2 ? guided_1 : eng::Ref<eng::GameObject>{});
}

void ArcCardDraw::UpdateState() {
    const std::string& icon = prop_Icons[static_cast<size_t>(std::clamp(prop_Lv, 1, 3) - 1)];
    for (auto& img : prop_Imgs)
        if (auto* i = img.get()) i->sprite = icon;
    const int* stock = StockOf(DataManager::ArcData(), prop_Lv);
    prop_Count = stock ? *stock : 0;
    if (auto* t = propText.get())
        t->SetText(std::to_string(prop_Lv) + "级道具\n拥有 " + std::to_string(prop_Count) + " 个");
    if (auto* t = oddsText.get()) t->SetText("卡牌等级概率  " + arc::OddsText(prop_Lv));
    if (drawing_ || revealing_) return;
    SetInteractable(btn_Once, prop_Count > 0);
    SetInteractable(btn_Ten, prop_Count > 1);
}

void ArcCardDraw::OnClick_ChangeBtn() {
    PlaySfx("Click");
    prop_Lv = prop_Lv % 3 + 1;
    UpdateState();
}

void ArcCardDraw::OnClick_OnceBtn() {
    PlaySfx("Click");
    if (auto* chest = treasure.get()) chest->Play(treasure_Open);
    rewardCount = 1;
    TakeDraw();
}

void ArcCardDraw::OnClick_TenBtn() {
    PlaySfx("Click");
    if (auto* chest = treasure.get()) chest->Play(treasure_Open);
    SetClosing(false);
    rewardCount = std::min(prop_Count, 10);
    TakeDraw();
    if (ArcadeIdleManager::ArcGuideRuns()) GuideManager::SetGuideIndex(3);
}

void ArcCardDraw::TakeDraw() {
    SetInteractable(btn_Change, false);
    SetClosing(false);
    SetInteractable(btn_Once, false);
    SetInteractable(btn_Ten, false);
    auto& data = DataManager::Instance();
    int* stock = StockOf(data.arcData, prop_Lv);
    // The count was read at the last refresh; never more than the stock holds now.
    rewardCount = stock ? std::clamp(rewardCount, 0, *stock) : 0;
    if (stock) *stock -= rewardCount;
    drawing_ = true;
    data.SaveArcData();
    GameFacade::Send(PNotice::UPDATE_ARCDATA_INFO);
    // The stock shown follows at once; the buttons wait for the end of the reveal.
    UpdateState();
}

void ArcCardDraw::SetClosing(bool on) {
    SetInteractable(btn_Cancel, on);
    SetInteractable(btn_Close, on);
}

std::string ArcCardDraw::DescribeJson() const {
    return nlohmann::json{{"prop_Lv", prop_Lv}, {"prop_Count", prop_Count}, {"rewardCount", rewardCount},
                          {"drawing", drawing_}}
        .dump();
}

}  // namespace cr

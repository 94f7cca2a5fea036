// The stake chooser.
#include <algorithm>

#include "contest/card_game_mgr.h"
#include "contest/panel/card_game_panel_mediator.h"
#include "contest/panel/card_game_panel_view.h"
#include "contest/panel/panel_fx.h"
#include "contest/panel/select_card_item.h"
#include "contest/panel/selected_card_item.h"
#include "data/data_manager.h"
#include "services/guide/guide_manager.h"
#include "shell/host/constant.h"

namespace cr {

using contest_fx::SetActive;

namespace {

// Cells are 220 by 330, so this spacing leaves 16 between columns and 10 between rows. Four
// columns take 944 of the view's 960.
constexpr float kCellW = 236, kCellH = 340;
constexpr int kColumns = 4;

// Owned cards first (by level, then id), so the player's collection is at the top of the grid.
void ArrangeGrid(CardGamePanelView* v) {
    std::vector<SelectCardItem*> items;
    // Items that are not listed get no position and add nothing to the grid's height.
    for (auto& ref : v->selectCards)
        if (auto* item = ref.get(); item && item->Listed()) items.push_back(item);
    std::stable_sort(items.begin(), items.end(), [](SelectCardItem* a, SelectCardItem* b) {
        // Relies on cardCount being current, which is why the chooser refreshes every item before
        // arranging. Ids decide the order within the owned and the unowned group.
        if ((a->cardCount > 0) != (b->cardCount > 0)) return a->cardCount > 0;
        return a->id < b->id;
    });
    for (size_t i = 0; i < items.size(); ++i) {
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        auto* rt = static_cast<eng::RectTransform*>(items[i]->transform());
        // Columns are centred on the grid and rows go down from its top edge. Item 5 falls in
        // column 1, row 1, so x is -0.5 * 236 = -118 and y is -170 - 340 - 10 = -520.
        rt->SetAnchoredPosition({(col - (kColumns - 1) * 0.5f) * kCellW, -kCellH * 0.5f - row * kCellH - 10});
    }
    if (auto* grid = v->cardGrid.get()) {
        // Rounds up, so a partly filled last row gets its full height: 9 items make 3 rows and a
        // height of 3 * 340 + 20 = 1040.
        const int rows = (static_cast<int>(items.size()) + kColumns - 1) / kColumns;
        grid->SetSizeDelta({grid->sizeDelta().x, rows * kCellH + 20});
        // Scrolls back to the top, where the owned cards are.
        grid->SetAnchoredPosition({0, 0});
    }
}

}  // namespace

void CardGamePanelMediator::OnShowSelectedPanel() {
    CardGamePanelView* v = View();
    if (!v) return;
    const int tier = DataManager::Instance().CardGameMode;
    // A tier outside 1 to 4 leaves the title as it was.
    if (tier >= 1 && tier <= 4)
        if (auto* t = v->selectTitles.get()) t->SetText("选择" + std::to_string(tier + 2) + "张卡片");
    for (auto& ref : v->selectCards)
        if (auto* item = ref.get()) item->UpdataInfo(true);
    ArrangeGrid(v);
    // The grid and the close button stay off while the window opens and come back in the callback
    // below. The confirm button waits for a complete stake.
    SetActive(v->cardObj.get(), false);
    if (auto* b = v->confirmBtn.get()) b->gameObject()->SetActive(false);
    if (auto* b = v->selelctCloseBtn.get()) b->gameObject()->SetActive(false);
    contest_fx::Open(v->selectPanel.get(), v->selectContent.get(), 0.6f, {1, 0, 1}, 0.5f, eng::Ease::OutBack,
                     [this] {
                         CardGamePanelView* view = View();
                         if (auto* host = Constant::Instance()) host->changeState(14);
                         SetActive(view->cardObj.get(), true);
                         if (auto* b = view->selelctCloseBtn.get()) b->gameObject()->SetActive(true);
                     });
    for (auto& ref : v->selectedCards)
        if (auto* slot = ref.get()) slot->Hide();
    UpdateViewInfo({});
    if (auto* t = v->cardDefValue.get()) t->SetText("0");
    if (GuideManager::Guiding()) OpenGuideDesc();
}

// Redraws the whole stake from the manager's list on each change, so adding and taking back a card
// need no separate handling. With 2 cards picked, slots 0 and 1 show them and the rest are hidden.
void CardGamePanelMediator::UpdateSelectedInfo() {
    CardGamePanelView* v = View();
    if (!v) return;
    const int picked = CardGameMgr::SelectedCards();
    for (size_t i = 0; i < v->selectedCards.size(); ++i) {
        SelectedCardItem* slot = v->selectedCards[i].get();
        if (!slot) continue;
        if (static_cast<int>(i) < picked)
            slot->Show(CardGameMgr::GetSelectedCard(static_cast<int>(i)));
        else
            slot->Hide();
    }
    // The grid is not arranged again here, so cards keep their places while the player is
    // choosing.
    for (auto& ref : v->selectCards)
        if (auto* item = ref.get()) item->UpdataInfo(false);
    if (auto* t = v->cardDefValue.get()) t->SetText(std::to_string(CardGameMgr::GetPlayerCardDef()));
    const bool complete = CardGameMgr::SelectedCompleted();
    // Follows the stake both ways: the button disappears again if a card is taken back.
    if (auto* b = v->confirmBtn.get()) b->gameObject()->SetActive(complete);
    if (complete && GuideManager::Guiding()) SetActive(v->guide_1.get(), true);
}

void CardGamePanelMediator::OnClick_ConfirmBtn() {
    contest_fx::Click();
    // The chooser is not closed here. OnHideSelectedPanel does that when HIDE_CARDSELECTED
    // arrives.
    if (auto* mgr = CardGameMgr::Instance()) mgr->Game_Info();
}

void CardGamePanelMediator::OnHideSelectedPanel() {
    CardGamePanelView* v = View();
    if (!v) return;
    contest_fx::Close(v->selectPanel.get(), v->selectContent.get(), {1, 0, 1}, 0.35f, eng::Ease::InBack);
    // The pointers lie outside the chooser's panel, so closing it does not remove them.
    if (GuideManager::Guiding())
        for (auto* g : {v->guide_1.get(), v->guide_2.get(), v->guide_3.get()}) SetActive(g, false);
}

}  // namespace cr

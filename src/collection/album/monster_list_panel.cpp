/*
 * Runs the monster album from building its tiles to folding it away. BindUIEvent wires the close
 * button and makes the tiles; Show then plays the opening over them and sets each up again from
 * the monster table. Building, refreshing and opening share monsterItemHandlers, whose size gives
 * both the next grid slot and the total in the count. Tiles are matched to records by monster
 * name, not by position.
 */
#include "collection/album/monster_list_panel.h"

#include "data/data_manager.h"
#include "platform/resources/resources.h"
#include "services/runner/runner_control.h"
#include "shell/audio/audio_manager.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"

namespace cr {

MonsterListPanelMediator::MonsterListPanelMediator() : FoldingMediator(NAME) {
    viewTemplateName = ViewName::MonsterListPanel;
}

void MonsterListPanelMediator::BindUIEvent() {
    auto* v = View();
    if (!v) return;
    v->turnOffBtn->onClick.AddListener(v, [this] { OnClick_CloseBtn(); });
    CreateTiles();
}

void MonsterListPanelMediator::CreateTiles() {
    auto* v = View();
    eng::RectTransform* grid = v->gridParent.get();
    // Counting down keeps the indexes still to be visited right, even if a destroyed child leaves
    // the grid at once.
    for (int i = grid->childCount() - 1; i >= 0; --i) eng::Destroy(grid->GetChild(i)->gameObject());
    monsterItemHandlers.clear();
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    const auto& list = DataManager::Instance().monsterList.list;
    for (const MonsterInfo& info : list) {
        eng::GameObject* tile = resources.Instantiate(v->itemTemple, grid);
        auto* item = tile ? tile->GetComponent<MonSterItemHandler>() : nullptr;
        if (!item) continue;
        tile->SetName(info.name);  // a tile is found by its monster's name
        // The slot is the number of tiles kept so far, so a record whose tile could not be made
        // leaves no gap: if the third of five fails, the fourth record takes slot 2.
        kGrid.Place(static_cast<eng::RectTransform*>(tile->transform()), static_cast<int>(monsterItemHandlers.size()));
        tile->transform()->SetLocalScale(eng::Vector3(0));
        item->Init(info);
        monsterItemHandlers.emplace_back(item);
    }
    kGrid.Fit(grid, static_cast<int>(monsterItemHandlers.size()));
}

// Finds each tile's record by name and counts those not locked; with 12 tiles and 5 unlocked the
// text ends in "5/12". A tile whose name has left the table keeps its last look and still counts
// in the total.
void MonsterListPanelMediator::SetUpTiles() {
    const auto& list = DataManager::Instance().monsterList.list;
    int collected = 0;
    for (auto& ref : monsterItemHandlers)
        if (MonSterItemHandler* item = ref.get())
            for (const MonsterInfo& m : list)
                if (m.name == item->monsterInfo.name) {
                    item->Init(m);
                    collected += m.onLock ? 0 : 1;
                }
    if (auto* count = View()->countText.get())
        count->SetText("已收集 " + std::to_string(collected) + "/" + std::to_string(monsterItemHandlers.size()));
}

void MonsterListPanelMediator::Show(PNoticeInfo info) {
    FoldingMediator::Show(std::move(info));
    auto* v = View();
    if (!v) return;
    TakeBack();
    // A quick reopening may find the last opening still running; it is stopped before a new one
    // takes over the same parts.
    openAni.Kill();
    TileListParts parts{v->monsterList.get(), v->headBk.get(), v->turnOffBtn.get(), v->scrollList.get(), {}};
    for (auto& ref : monsterItemHandlers)
        if (ref) parts.tiles.push_back(ref->transform());
    openAni = PlayTileListOpening(v, parts, {0.5f, 0.4f, 0.4f, 0.5f, 4});
    SetUpTiles();
    if (auto* host = Constant::Instance()) host->changeState(12);
}

void MonsterListPanelMediator::OnClick_CloseBtn() {
    PlaySfx("Click");
    GameFacade::HideView(ViewName::MonsterListPanel);
    if (auto* runner = RunnerControl::Get()) runner->SetState(GameState::InitCompete);
}

eng::TweenHandle MonsterListPanelMediator::PlayFold(std::function<void()> folded) {
    auto* v = View();
    // The opening must not go on moving the list while it folds. The callback is handed on to the
    // fold.
    openAni.Kill();
    return FoldTileList(v->monsterList.get(), v->scrollList.get(), std::move(folded));
}

}  // namespace cr

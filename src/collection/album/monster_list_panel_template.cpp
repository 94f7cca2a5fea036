// The album's layout over the menu: a dim, a tall cream list with a green ribbon, the count of monsters
// collected under it and a scrolling grid of four tiles a row.
#include "collection/album/monster_list_panel.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

void BuildMonsterListPanel(eng::GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* view = root->AddComponent<MonsterListPanelView>();
    view->SetCanvasLayer(3);
    const TileListFrame f =
        BuildTileListFrame(root, "MonsterList", {1010, 1600}, "怪物图鉴", eng::Color(0.3f, 0.72f, 0.38f), 150);
    f.Into(*view, view->monsterList, view->turnOffBtn);
    auto* count = ui::Picture("Count", f.list, {0, 685}, {360, 60}, "UI/RoundRect", ui::palette::kPanelDark);
    view->countText = ui::AddLabel(ui::Fill("CountText", count->transform(), 4), "", 34, ui::palette::kGoldText, 2);
}

}  // namespace cr

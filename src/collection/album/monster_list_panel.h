#pragma once
// The monster album: one tile per monster of the monster table, made once on the first opening and set
// up again at every opening, so a changed stored table shows the next time. It only displays.
#include <functional>
#include <string>
#include <vector>

#include "collection/album/monster_item_handler.h"
#include "collection/tile_list/tile_list.h"
#include "shell/panels/view_component.h"
#include "shell/panels/folding_mediator.h"

namespace cr {

class MonsterListPanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "MonsterListPanelView"; }
    eng::Ref<eng::Button> turnOffBtn;
    eng::Ref<eng::Transform> headBk;
    std::string itemTemple = "UI/MonsterItem";
    eng::Ref<eng::RectTransform> gridParent;
    eng::Ref<eng::Transform> monsterList;
    eng::Ref<eng::ScrollRect> scrollList;
    eng::Ref<eng::Text> countText;  // how many of the monsters are collected
};

class MonsterListPanelMediator : public FoldingMediator {
public:
    static constexpr const char* NAME = "MonsterListPanelMediator";
    static inline const TileGrid kGrid{4, {240, 320}, {230, 300}, 20};
    MonsterListPanelMediator();
    void Show(PNoticeInfo info) override;
    void BindUIEvent() override;
    void OnClick_CloseBtn();

    MonsterListPanelView* View() const { return ViewAs<MonsterListPanelView>(); }
    std::vector<eng::Ref<MonSterItemHandler>> monsterItemHandlers;
    eng::SequenceHandle openAni;
    bool Animating() const { return openAni.IsActive() || Folding(); }

private:
    void CreateTiles();
    void SetUpTiles();
    eng::TweenHandle PlayFold(std::function<void()> folded) override;
};

void BuildMonsterListPanel(eng::GameObject* root);

}  // namespace cr

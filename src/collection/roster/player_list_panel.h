#pragma once
// The character roster: one tile per character of the character table, made once on the first opening;
// a tap unlocks (by video or coins) and/or wears that character.
#include <functional>
#include <string>
#include <vector>

#include "collection/roster/character_item_handler.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "shell/panels/folding_mediator.h"
#include "shell/panels/view_component.h"

namespace cr {

class PlayerListPanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "PlayerListPanelView"; }
    eng::Ref<eng::Button> turnOffBtn;
    eng::Ref<eng::Transform> headBk;
    std::string itemTemple = "UI/CharacterItem";  // the tile template
    eng::Ref<eng::RectTransform> gridParent;
    eng::Ref<eng::Transform> playerList;
    eng::Ref<eng::ScrollRect> scrollList;
};

class PlayerListPanelMediator : public FoldingMediator {
public:
    static constexpr const char* NAME = "PlayerListPanelMediator";
    static constexpr int kColumns = 3;
    PlayerListPanelMediator();
    void Show(PNoticeInfo info) override;
    void BindUIEvent() override;

    void UpdateCarList();
    void OnClick_ItemBtn(const CharacterInfo& info);
    void OnClick_CloseBtn();

    PlayerListPanelView* View() const { return ViewAs<PlayerListPanelView>(); }
    std::vector<eng::Ref<CharacterItemHandler>> characterItemHandlers;
    eng::SequenceHandle openAni;
    bool Animating() const { return openAni.IsActive() || Folding(); }

protected:
    eng::TweenHandle PlayFold(std::function<void()> folded) override;

private:
    void CreateTiles();
    void PlayOpening();
    // Makes `name` the worn character and tells the runner; `unlocked` also saves the coins/record.
    void Wear(const std::string& name, bool unlocked);
};

void BuildPlayerListPanel(eng::GameObject* root);

}  // namespace cr

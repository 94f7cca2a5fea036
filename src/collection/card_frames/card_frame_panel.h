#pragma once
// The card frames: one tile per frame of the card-frame table, made once on the first opening; a tap
// unlocks (by video or coins) and/or chooses that frame. Closing tells the runner's cards to redraw.
#include <functional>
#include <string>
#include <vector>

#include "collection/card_frames/card_frame_item_handler.h"
#include "collection/tile_list/tile_list.h"
#include "shell/panels/view_component.h"
#include "shell/panels/folding_mediator.h"

namespace cr {

class CardFramePanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "CardFramePanelView"; }
    eng::Ref<eng::Button> turnOffBtn;
    eng::Ref<eng::Transform> headBk;
    std::string itemTemple = "UI/CardFrameItem";
    eng::Ref<eng::RectTransform> gridParent;
    eng::Ref<eng::Transform> cardList;
    eng::Ref<eng::ScrollRect> scrollList;
};

class CardFramePanelMediator : public FoldingMediator {
public:
    static constexpr const char* NAME = "CardFramePanelMediator";
    static inline const TileGrid kGrid{3, {300, 360}, {280, 340}, 20};
    CardFramePanelMediator();
    void Show(PNoticeInfo info) override;
    void BindUIEvent() override;

    void UpdateFrameList();
    void OnClick_ItemBtn(const CardFrameInfo& info);
    void OnClick_CloseBtn();

    CardFramePanelView* View() const { return ViewAs<CardFramePanelView>(); }
    std::vector<eng::Ref<CardFrameItemHandler>> cardFrameItemHandlers;
    eng::SequenceHandle openAni;
    bool Animating() const { return openAni.IsActive() || Folding(); }

private:
    void CreateTiles();
    // Makes `name` the frame in use and refreshes the tiles; `unlocked` also tells the coin counters.
    void Use(const std::string& name, bool unlocked);
    eng::TweenHandle PlayFold(std::function<void()> folded) override;
};

void BuildCardFramePanel(eng::GameObject* root);

}  // namespace cr

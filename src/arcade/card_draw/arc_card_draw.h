#pragma once
// The card draw sub-panel: props of one level are spent to draw monster cards into the collection. The
// chest shakes open, and when its opening clip ends the cards are drawn by the level's odds and fly out
// onto the reward overlay one after another; the higher the prop level, the better the odds.
#include <string>
#include <vector>

#include "arcade/animation_event.h"
#include "data/config_records.h"
#include "platform/anim/anim.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "services/reward_card/reward_card_item.h"
#include "shell/widgets/ui_particle_burst.h"

namespace cr {

class ArcCardDraw : public eng::Component, public CardRewardsHost {
public:
    ArcCardDraw() { NoFrameUpdates(); }
    const char* TypeName() const override { return "ArcCardDraw"; }
    std::string DescribeJson() const override;

    // Each opening of the sub-panel: level 1, no rewards, the stock read again.
    void OnShow();
    void UpdateState();
    void OnClick_ChangeBtn();
    void OnClick_OnceBtn();
    void OnClick_TenBtn();
    void OnClick_InfoBtn();
    void OnClick_InfoCloseBtn();
    // The chest has opened: the cards are drawn and shown.
    void ShowCardRewards() override;
    void HideCardRewards();

    // Props are taken and the chest is opening: the cards are still to be drawn.
    bool drawing() const { return drawing_; }
    // The cards of the last draw, in the order they were laid out.
    const std::vector<CardInfo>& drawn() const { return drawn_; }

    eng::Ref<eng::Animation> treasure;
    std::string treasure_Idle = "TreasureIdle", treasure_Open = "TreasureOpen";
    eng::Ref<UIParticleBurst> treasureBurst;
    int prop_Lv = 1;
    int prop_Count = 0;
    std::vector<eng::Ref<eng::Image>> prop_Imgs;
    std::vector<std::string> prop_Icons{"ArcIcons/Prop1", "ArcIcons/Prop2", "ArcIcons/Prop3"};
    eng::Ref<eng::Text> propText, oddsText;  // the chosen level's name and stock, and its odds
    eng::Ref<eng::Button> btn_Once, btn_Ten, btn_Close, btn_Cancel, btn_Change;
    eng::Ref<eng::Image> info;
    eng::Ref<eng::Transform> infoContent;
    eng::Ref<eng::Button> infoCloseBtn;
    eng::Ref<eng::Image> rewarded;
    eng::Ref<eng::Transform> rewardContent;
    std::vector<eng::Ref<RewardCardItem>> rewardCards;
    eng::Ref<eng::GameObject> guided_1, guided_2, guided_3;
    int rewardCount = 0;

protected:
    // A draw cut short (the panel hidden while the chest opens) still gives its cards.
    void OnDisable() override;

private:
    void TakeDraw();
    void DrawCards();
    void EndReveal();
    void SetClosing(bool on);
    void ShowInfo();
    void ShowOnly(const eng::Ref<eng::GameObject>& hand);

    bool drawing_ = false;
    bool revealing_ = false;  // the cards are flying out; the buttons wait for the last
    std::vector<CardInfo> drawn_;
    eng::TweenHandle reveal_;
};

}  // namespace cr

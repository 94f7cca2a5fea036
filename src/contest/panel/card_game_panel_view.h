#pragma once
// The contest screen: the stake chooser, the opponent card, the play area with the turn tip, the tap
// area and the force meter, the result screen, the free-cards offer, and the tutorial's explanation box
// and pointers.
#include <array>
#include <vector>

#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"

namespace cr {

class CardGameResultPanel;
class ForceItem;
class RoundTipAnimation;
class SelectCardItem;
class SelectedCardItem;

class CardGamePanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "CardGamePanelView"; }

    // Stake chooser.
    eng::Ref<eng::Image> selectPanel;
    eng::Ref<eng::RectTransform> selectContent;
    eng::Ref<eng::Button> selelctCloseBtn;
    eng::Ref<eng::Text> selectTitles;
    eng::Ref<eng::Text> cardDefValue;
    eng::Ref<eng::GameObject> cardObj;
    eng::Ref<eng::RectTransform> cardGrid;  // the scrolled content holding the grid cards
    eng::Ref<eng::Button> confirmBtn;
    std::vector<eng::Ref<SelectCardItem>> selectCards;
    std::vector<eng::Ref<SelectedCardItem>> selectedCards;

    // Play area.
    eng::Ref<eng::GameObject> gamePanel;
    eng::Ref<eng::Text> playerCards, opponentCards;
    eng::Ref<eng::Text> playerDefValue, opponentDefValue;
    eng::Ref<RoundTipAnimation> roundTips;
    eng::Ref<eng::Text> roundTipText;
    eng::Ref<ForceItem> forceItem;
    eng::Ref<eng::Text> forceTip;  // what the last tap was worth
    // The tap area's line about the meter; the tutorial's bubble at the meter says it instead while it shows.
    eng::Ref<eng::GameObject> forceHint;
    eng::Ref<eng::Button> backBtn;
    eng::Ref<eng::Button> touched;
    eng::Ref<eng::GameObject> playerTouched;

    // Opponent card.
    eng::Ref<eng::Image> infoPanel;
    eng::Ref<eng::RectTransform> infoContent;
    eng::Ref<eng::Image> opponentImg;
    eng::Ref<eng::Text> opponentName, opponemtInfo;
    eng::Ref<eng::Button> infoBtn;
    std::array<std::string, 4> opponents{"Opponent/1", "Opponent/2", "Opponent/3", "Opponent/4"};

    // Result screen.
    eng::Ref<eng::Image> resultPanel;
    eng::Ref<CardGameResultPanel> resultItem;
    eng::Ref<eng::Button> claimBtn, cancleBtn, retryBtn;

    // Free-cards offer.
    eng::Ref<eng::Image> rewardPanel;
    eng::Ref<eng::RectTransform> rewardContent;
    eng::Ref<eng::Button> rewardCloseBtn, rewardConfirmBtn;

    // Tutorial.
    eng::Ref<eng::Image> descPanel;
    eng::Ref<eng::RectTransform> descContent;
    eng::Ref<eng::Text> descText;
    eng::Ref<eng::Button> descNextBtn;
    eng::Ref<eng::GameObject> guide_1, guide_2, guide_3;

    bool received = false;

protected:
    void Awake() override { SetCanvasLayer(2); }
};

void BuildCardGamePanel(eng::GameObject* root);

}  // namespace cr

#pragma once
// The contest entry: four tiers, each open when the player can pay its fee and owns enough cards;
// choosing one pays the fee, closes the arcade panel and loads the contest through the transition. During
// an arcade tutorial a short introduction comes first.
#include <array>
#include <string>
#include <vector>

#include "arcade/card_draw/arc_draw_rules.h"
#include "platform/ui/ui.h"

namespace cr {

class ArcCardGame : public eng::Component {
public:
    ArcCardGame() { NoFrameUpdates(); }
    const char* TypeName() const override { return "ArcCardGame"; }

    void OnShow();
    // Opens the tiers the player can enter now.
    void UpdateState();
    void OnClick_ModeBtn(int tier);
    void OnClick_DescNextBtn();

    std::array<eng::Ref<eng::Button>, arc::kContestTiers> mode;  // mode_1 .. mode_4
    std::array<eng::Ref<eng::Text>, arc::kContestTiers> needText;  // what a tier asks, or what is short
    std::array<eng::Ref<eng::GameObject>, arc::kContestTiers> lockMark;  // shown on a tier that is closed
    eng::Ref<eng::Text> ownText;  // the player's cards and coins
    eng::Ref<eng::Image> descMask;
    eng::Ref<eng::Transform> descContent;
    eng::Ref<eng::Text> descText;
    eng::Ref<eng::Button> nextBtn;
    eng::Ref<eng::GameObject> guided;
    int descIndex = 0;
    std::vector<std::string> descStrs{"欢迎来到拍卡比赛", "比赛胜利的乙方可以赢得败方的卡牌", "先选择要参加的段位对局吧"};

private:
    void ShowLine();
};

}  // namespace cr

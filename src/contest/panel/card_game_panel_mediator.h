#pragma once
// Drives the contest screen from the controller's notifications and hands the player's presses to the
// controller: the stake, the opponent, the slap with the meter's force, the result and its rewards.
#include <array>
#include <string>

#include "shell/panels/view_mediator.h"

namespace cr {

class CardGamePanelView;

class CardGamePanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "CardGamePanelMediator";
    CardGamePanelMediator();

    std::vector<std::string> ListNotificationInterests() const override;
    void RegisterListenEvent() override;
    void BindUIEvent() override;
    void Show(PNoticeInfo info) override;
    void UpdateViewInfo(const std::any& info) override;

    // Stake chooser and tutorial box.
    void UpdateSelectedInfo();
    void OnShowSelectedPanel();
    void OnHideSelectedPanel();
    void OnClick_ConfirmBtn();
    void OnClick_DescNextBtn();
    void OpenGuideDesc();
    void SetGuideDesc();
    // Opponent card.
    void OnShowInfoPanel();
    void OnHideInfoPanel();
    void OnClick_InfoBtn();
    // Play area.
    void OnShowGamePlayPanel();
    void OnHideGamePlayPanel();
    void UpdateGameRoundInfo(bool started);
    void OnClick_PlayerTouched();
    void OnClick_ArcadeBtn();
    // Result screen and free-cards offer.
    void OnShowGameResultPanel();
    void OnHideGameResultPanel();
    void OnClick_ClaimBtn();
    void OnClick_CancelBtn();
    void OnClick_RetryBtn();
    void OnShowRewardPanel();
    void OnClick_RewardConfirmBtn();
    void OnClick_RewardCloseBtn();
    void OnHideRewardPanel();

    CardGamePanelView* View() const;

    int descIndex = 0;
    const std::array<std::string, 3> descStrs{"拍卡比赛需要用自己的卡牌参与比赛",
                                              "参赛使用的卡牌越高级，\n就越不容易被对方拍开",
                                              "选择你的参赛卡牌开始比赛吧!"};
    const std::array<std::string, 4> nameStrs{"小李", "小刘", "小美", "小张"};
    const std::array<std::string, 4> infoStrs{
        "经常在对战场出现的选手，\n似乎有着不少战斗经验，\n是个不错的对手。",
        "对战界的风云人物，\n拥有不错的战斗能力，\n需要认真起来了。",
        "表面看起来是个乖乖女，\n实则拥有很强战斗能力，\n看来需要严阵以待了。",
        "拥有学霸光环，\n以及极强的战斗能力，\n是个极强的对手。"};

private:
    void CreditBaseCoins();
    void ShowForceTip(float force);
};

}  // namespace cr

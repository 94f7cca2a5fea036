#pragma once
// The contest's result screen: the outcome, coins with a multiplier pin raised by a rewarded video, the
// materials, the cards turned from the opponent's stake on a win, and on a loss the staked copies that
// are lost unless a rewarded video takes them back. The panel's mediator owns the claim, leave and
// repeat buttons; the card overlay and the take-back confirmation are this component's.
#include <array>
#include <vector>

#include "data/config_records.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "services/reward_card/finish_card_host.h"

namespace cr {

class FinishCardItem;

class CardGameResultPanel : public eng::Component, public FinishCardHost {
public:
    const char* TypeName() const override { return "CardGameResultPanel"; }

    void Show();
    void UpdateCards(int count) override;
    const std::vector<CardInfo>& SourceCards() const override;
    void UpdateMutiNum(eng::Vector3 angles);
    // Settles a loss once: removes one saved copy of each lost card unless they were taken back.
    void CheckTakeCards();
    void PausePin();

    void ShowCardReward();
    void HideCardReward();
    void ReceiveAllReward();
    void OnClick_TakeRewardBtn();
    void OnClick_TakeConfirmBtn();
    void OnClick_TakeCancelBtn();

    // The staked cards this result loses (tier 1-2: one, tier 3: two, tier 4: three).
    static int LostCardCount(int tier);

    eng::Ref<eng::Image> resultImg;
    std::array<std::string, 3> resultIcons{"Result/Win", "Result/Tie", "Result/Fail"};
    eng::Ref<eng::Text> coinsText, pointText;
    eng::Ref<eng::GameObject> obj_Coins, obj_Points;
    eng::Ref<eng::GameObject> obj_Multiplier;
    eng::Ref<eng::Transform> obj_Pin;
    eng::Ref<eng::Text> multiplierText, coinText;
    eng::Ref<eng::GameObject> obj_Outs;
    eng::Ref<eng::Image> outImg_1, outImg_2, outImg_3;
    eng::Ref<eng::GameObject> obj_TakeBtn;
    eng::Ref<eng::Image> takeReward;
    eng::Ref<eng::RectTransform> takeContent;
    eng::Ref<eng::GameObject> obj_Cards;
    eng::Ref<eng::Image> cardReward;
    eng::Ref<eng::RectTransform> cardContent;
    std::vector<eng::Ref<FinishCardItem>> cardRewards;
    eng::Ref<eng::GameObject> rewardCancelBtn, rewardReceiveBtn;
    eng::Ref<eng::GameObject> guide_1, guide_2, guide_3;
    // Buttons bound by the layout.
    eng::Ref<eng::Button> showCardsBtn, takeBtn, takeConfirmBtn, takeCancelBtn;

    bool takeCard = false;
    int earnNum = 0;
    int mutiNum = 2;
    eng::TweenHandle pinAni;
    eng::Vector3 pinRotate{0, 0, 0};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUp();
    void SetUpLoss(int tier);
    void OpenOverlay(eng::Image* backdrop, eng::RectTransform* content, eng::Vector3 from);
    void CloseOverlay(eng::Image* backdrop, eng::RectTransform* content, eng::Vector3 to,
                      std::function<void()> then);
    bool settled_ = false;  // the loss of this result was applied
};

}  // namespace cr

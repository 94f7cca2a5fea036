#pragma once
// The won-level panel's elements: the coins earned, the multiplier wheel with its pin, the claim and
// skip buttons, the coin icons that fly to the coin counter, and the card-choice overlay over it all.
#include <functional>
#include <vector>

#include "platform/ui/ui.h"
#include "services/reward_card/finish_card_host.h"
#include "services/reward_card/finish_card_item.h"
#include "shell/panels/view_component.h"

namespace cr {

class FinishSuccessPanelView : public ViewComponent, public FinishCardHost {
public:
    const char* TypeName() const override { return "FinishSuccessPanelView"; }

    // After each turn: badges on the cards still face down, the overlay's buttons, the tutorial hand.
    void UpdateCardItems(int count);
    void UpdateCards(int count) override { UpdateCardItems(count); }
    // The cards the player carried to the end of the level.
    const std::vector<CardInfo>& SourceCards() const override;

    eng::Ref<eng::Text> gemEarnedText;
    eng::Ref<eng::RectTransform> gemIcon;
    eng::Ref<eng::GameObject> rewardMutiplierRoot;
    eng::Ref<eng::RectTransform> pin;
    eng::Ref<eng::Text> mutiplierText, goldText;
    eng::Ref<eng::Button> claimBtn, skipBtn;
    std::vector<eng::Ref<eng::RectTransform>> flyGems;
    std::vector<eng::Ref<FinishCardItem>> cardItems;
    eng::Ref<eng::Image> rewardMask;
    eng::Ref<eng::RectTransform> rewardContent;
    eng::Ref<eng::Button> rewardCancel, rewardReceive;
    eng::Ref<eng::GameObject> guided, guide_Hand1, guide_Hand2, guide_Hand3;
    eng::Ref<UIParticleBurst> celebrate;  // sparkles round the title as the panel opens

    // Shows exactly one of the three tutorial hands (1..3; 0 hides all).
    void ShowHand(int hand);

    // Runs when the panel is destroyed (the application ends, its canvas goes), before its work dies.
    std::function<void()> closing;

protected:
    void OnDestroy() override {
        if (auto run = std::move(closing)) run();
    }
};

void BuildFinishSuccessPanel(eng::GameObject* root);

}  // namespace cr

#pragma once
// A face-down reward card: the first one turned on a screen is free, each further one costs a rewarded
// video. Turning flips it over, shows the card drawn from the screen's source list and credits one copy.
// Of the cards turned on one screen the first two are drawn at random, the third is the best one.
#include <string>
#include <vector>

#include "data/config_records.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "services/reward_card/finish_card_host.h"
#include "shell/widgets/ui_particle_burst.h"

namespace cr {

class FinishCardItem : public eng::Component {
public:
    const char* TypeName() const override { return "FinishCardItem"; }

    // Starts a showing on `host`'s screen: the won level offers the cards carried to the end of the
    // level, the contest result the opponent's stake.
    void Init(FinishCardHost* host);

    void UpdateState(int count);
    // The button: free while nothing is turned on the screen, otherwise after a rewarded video.
    void Clicked();
    // Turns this card now (nothing when already turned, or when the source list is empty).
    void GetCard();
    // The card for the turn with `count` cards turned before it: random for the first two (from the list
    // without its best card, or the best card itself when there is no other), the best from then on.
    CardInfo GetRandomCard(int count, const std::vector<CardInfo>& cards);

    // The turn's flip is under way (face down until its half-way point).
    bool turning() const { return turn_.IsActive(); }
    FinishCardHost* host() const { return host_; }

    eng::Ref<eng::Image> image;
    std::string back = "Results/CardBack";
    eng::Ref<eng::GameObject> video;
    eng::Ref<eng::GameObject> infos;
    eng::Ref<eng::Text> text_Name, text_Hp, text_Atk, text_Def;
    eng::Ref<eng::Button> button;
    eng::Ref<UIParticleBurst> sparkle;  // optional: bursts as the face comes round

    CardInfo card;
    bool received = false;
    int receivedCount = 0;
    std::vector<CardInfo> randomCards;
    CardInfo maxLvCard;

private:
    void BuildPool(const std::vector<CardInfo>& cards);
    void Turn();
    void ShowFace();

    FinishCardHost* host_ = nullptr;  // an ancestor of this item (its screen), so it outlives it
    eng::TweenHandle turn_;
};

// The card's picture: its face, or the face named after its id when it names none.
std::string CardPicture(const CardInfo& card);

// Builds a card item under `parent`: the card back, the video badge, the name and stats banner and the
// button over the whole card. The item is `size` (the card) plus its banner below.
FinishCardItem* BuildFinishCardItem(const std::string& name, eng::Transform* parent, eng::Vector2 position,
                                    eng::Vector2 size);

}  // namespace cr

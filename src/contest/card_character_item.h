#pragma once
// One of the two seated contest characters: it deals its side's staked cards onto the table and plays the
// slap. Its object is an unrotated anchor over the seat (so the cards' local angles are their world
// angles); the bodies below it face the table.
#include <string>
#include <vector>

#include "contest/card_game_types.h"
#include "platform/anim/anim.h"
#include "platform/core/core.h"

namespace cr {

class CardCharacterItem : public eng::Component {
public:
    const char* TypeName() const override { return "CardCharacterItem"; }
    std::string DescribeJson() const override;

    // Prepares the character for a new contest: the player's first body, or the opponent's body of the tier.
    void Init();
    // Creates this side's table cards from `card_Item`, one per staked card, into the controller's list.
    void DealCard();
    // Fires the animator trigger `name` on the body in use.
    void SetAnimator(const std::string& name);
    // The slap's hand lands (the clip's "Slap" marker): the table takes the blow.
    void OnSlapLanded();

    CharacterType type = CharacterType::Player;
    std::vector<eng::Ref<eng::Animator>> body_Items;
    eng::Ref<eng::Animator> animator;
    std::string card_Item = "Contest/GameCard";  // the table card template
    std::vector<eng::Ref<eng::Transform>> card_Points;
    eng::Ref<eng::Transform> table;  // shaken by the slap
};

}  // namespace cr

#pragma once
// A pair of road cards side by side: two records drawn without repeating, of which only one can be bought.
#include <vector>

#include "platform/core/core.h"
#include "runner/cards/card_draw.h"

namespace cr {

class CardHolder;

class CardGroup : public eng::Component {
public:
    const char* TypeName() const override { return "CardGroup"; }
    std::string DescribeJson() const override;

    // Replaces the cards by two fresh ones of the chosen card frame, drawn anew.
    void Build();

    std::vector<eng::Ref<CardHolder>> cardHolders;  // left, then right
    int lastLv = 0;
    std::vector<int> cardIndexes;
    bool singleDoor = false;

    static constexpr float kCardX = 1.4f;
    static constexpr float kCardY = 1.15f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGetCard(CardHolder* card);
    void OnChangeCardFrame();
};

}  // namespace cr

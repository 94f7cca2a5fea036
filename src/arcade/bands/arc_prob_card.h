#pragma once
// A prop as a card in the arcade's world (the template "Card/Prob"): a thick card whose back shows its
// level's colours and stars, swaying gently until it is told to lie still. The bands make their products
// and the placed props of the connect band from it.
#include <string>

#include "arcade/carry_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace cr {

class ArcProbCard : public eng::Component {
public:
    ArcProbCard() { NoFrameUpdates(); }
    const char* TypeName() const override { return "ArcProbCard"; }

    // A card from "Card/Prob" under `parent` (a scene root when null) with the back `sprite`, lying still,
    // and the carried-item values of `item`.
    static CarryObject* Make(const std::string& backSprite, const SCarryObject& item, eng::Transform* parent);

    void SetBack(const std::string& sprite);
    void SetLevel(int lv);
    void StopWing() { wingSeq.Kill(); }

    eng::Ref<eng::SpriteRenderer> back, sign;
    eng::Ref<eng::GameObject> body;
    eng::SequenceHandle wingSeq;

protected:
    void Awake() override;
};

// Registers the template "Card/Prob".
void RegisterProbCard(eng::Context& ctx);

}  // namespace cr

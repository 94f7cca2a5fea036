#pragma once
// How far a bought thing is built, shown through the float material property "_ChangeAmount" of its parts
// (0 not built, 1 built, fractions while coins are paid in). `ChangeAmountLook` on the thing's root turns
// the values into what a player sees: an unbuilt part is a pale see-through outline, and the thing fills
// in with its colours from the lowest part up as the value grows; its pictures and labels come with it.
#include <memory>
#include <vector>

#include "platform/core/core.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/tween/tween.h"

namespace cr::arc {

inline constexpr const char* kChangeAmount = "_ChangeAmount";

// The materials of every mesh under `root` (each renderer's own copy).
std::vector<std::shared_ptr<eng::Material>> MaterialsUnder(eng::GameObject* root);
void SetChangeAmount(eng::GameObject* root, float amount);
// The value of the first material under `root` (0 when it has none).
float ChangeAmountOf(eng::GameObject* root);
// Tweens one material's value from where it is to `to`; the tween belongs to `owner`.
eng::TweenHandle DOChangeAmount(eng::Object* owner, std::shared_ptr<eng::Material> m, float to, float duration);

class ChangeAmountLook : public eng::Component {
public:
    const char* TypeName() const override { return "ChangeAmountLook"; }
    std::string DescribeJson() const override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct PartLook {
        std::shared_ptr<eng::Material> material;
        eng::Color built;
        bool transparent = false;
        float shown = -1;
    };
    void Collect();

    std::vector<PartLook> parts_;  // lowest first
    std::vector<std::pair<eng::Ref<eng::SpriteRenderer>, eng::Color>> sprites_;
    std::vector<std::pair<eng::Ref<eng::TextMesh>, eng::Color>> labels_;
    float labelsShown_ = -1;
};

}  // namespace cr::arc

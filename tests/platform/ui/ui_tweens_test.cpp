#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"

using namespace eng;

namespace {

void Step(Context& ctx, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 64 + 0.5f); ++i) ctx.engine().Tick(1.f / 64);
}

}  // namespace

// The fades of an object's graphics belong to those components, and the object's tweens include
// them: Kill(gameObject) and IsTweening see them; a destroyed graphic takes only its own fade along.
TEST(UITweens, AnObjectsTweensIncludeTheFadesOfItsGraphics) {
    Context ctx;
    GameObject* panel = GameObject::Create<RectTransform>("panel");
    Image* image = panel->AddComponent<Image>();
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    DOFade(image, 0, 1);
    DOColor(image, Color(1, 0, 0, 1), 1);
    DOFade(group, 0, 1);
    Tweens::DOScale(panel->transform(), 2, 1);
    Step(ctx, 0.5f);
    EXPECT_TRUE(Tweens::IsTweening(panel));
    EXPECT_EQ(Tweens::Kill(panel), 4);
    EXPECT_FALSE(Tweens::IsTweening(panel));
    float alpha = group->alpha();
    Step(ctx, 0.5f);
    EXPECT_EQ(group->alpha(), alpha);

    DOFade(image, 1, 1);
    DOFade(group, 1, 1);
    Destroy(image);
    EXPECT_EQ(Tweens::TotalCount(), 1);
    Step(ctx, 1);
    EXPECT_EQ(group->alpha(), 1);
}

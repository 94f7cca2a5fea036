// The coin counter's template: a pill in the top-right corner with the coin (the landing point of
// flying coins) and the amount, and under it the video bonus button with its amount.
#include "collection/gem/gem_panel_view.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace pal = ui::palette;

void BuildGemPanel(eng::GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* v = root->AddComponent<GemPanelView>();
    eng::GameObject* bar = ui::Box("CoinBar", root->transform(), {1, 1}, {-220, -110}, {360, 100});
    ui::AddImage(bar, "UI/Panel", pal::kPanelDark);
    eng::GameObject* coin = ui::Box("AnimationTarget", bar->transform(), {0, 0.5f}, {10, 0}, {110, 110});
    ui::AddImage(coin, "Icons/Coin");
    v->animationTarget = ui::RectOf(coin);
    v->currencyText =
        ui::AddLabel(ui::Box("CurrencyText", bar->transform(), {0.5f, 0.5f}, {40, 0}, {230, 90}), "0", 56,
                     pal::kGoldText, 3);
    eng::GameObject* btn = ui::Box("RewardGemBtn", root->transform(), {1, 1}, {-220, -235}, {300, 110});
    ui::DropShadow(btn, 4, 8, 0.3f);
    v->rewardGemBtn = ui::AddButton(btn, "Purple");
    ui::AddImage(ui::Box("Video", btn->transform(), {0, 0.5f}, {55, 4}, {84, 84}), "Icons/Video");
    v->coinRewardText =
        ui::AddLabel(ui::Box("CoinRewardText", btn->transform(), {0.5f, 0.5f}, {35, 4}, {190, 90}), "+200",
                     52, pal::kGoldText, 4);
}

}  // namespace cr

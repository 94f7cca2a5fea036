#pragma once
// The top bar of a runner level: the run's money, then the row of card slots (normal levels) or the power
// counter (boss levels), and the large card shown while a picked card flies into its place.
#include <vector>

#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"

namespace cr {

class UIParticleBurst;

class CurrencyPanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "CurrencyPanelView"; }

    eng::Ref<eng::Text> currencyText;
    eng::Ref<UIParticleBurst> moneySplash;
    eng::Ref<eng::GameObject> cards;
    std::vector<eng::Ref<eng::Image>> cardItems;
    eng::Ref<eng::Transform> cardContent;
    eng::Ref<eng::Image> cardRenderer;
    eng::Ref<eng::Transform> powerPos;
    eng::Ref<eng::GameObject> power;
    eng::Ref<eng::Text> powerText;
    eng::Ref<eng::GameObject> effectObj;
    eng::Ref<eng::GameObject> titleObj;
};

// Slots in the bar: more than a normal level's road offers card pairs.
inline constexpr int kCurrencyCardSlots = 10;

// Builds the template "UI/CurrencyPanel" (canvas layer 1, kept in the template).
void BuildCurrencyPanel(eng::GameObject* root);

}  // namespace cr

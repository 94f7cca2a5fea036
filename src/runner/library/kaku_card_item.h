#pragma once
// One card of the library: its picture, name, stats and owned count; in battle preparation also the
// copies still free in this battle and the power it costs. Tapping it opens the detail view, or in battle
// preparation spends the power and puts the card into the chosen boss slot.
#include "data/config_records.h"
#include "platform/ui/ui.h"

namespace cr {

class KakuPanelView;

class KakuCardItem : public eng::Component {
public:
    const char* TypeName() const override { return "KakuCardItem"; }
    std::string DescribeJson() const override;

    // Refreshes the item from the card table, the collection and the battle's placed copies.
    void Init();
    void OnClick();
    // The runner is preparing a battle (the library is a picker).
    static bool InBattle();

    int id = 0;
    eng::Ref<KakuPanelView> view;
    eng::Ref<eng::Image> card;
    eng::Ref<eng::Text> name;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::GameObject> mask;
    CardInfo info;
    int count = 0;
    eng::Ref<eng::Text> powerValue, hpValue, defValue, atkValue, countValue;
    eng::Ref<eng::GameObject> infoObj;
    // The price tag (battle only) and the owned badge (browsing only).
    eng::Ref<eng::GameObject> priceObj, ownedObj;
    eng::Ref<eng::Text> ownedValue;
    int currCount = 0;
    int selected = 0;

private:
    void Pick();
};

}  // namespace cr

/*
 * Builds the three rows of the sell sub-panel and finds them again later. Row lays out one level's
 * widgets, stores them in that row's ArcSellItem and connects its three buttons, so the item can
 * update its labels and answer clicks. BuildSellItems stacks the rows and adds the hint and the
 * tutorial hands. SellItemsOf searches the sub-panel's content anew on each call, as no list is
 * kept here.
 */
#include "arcade/truck/arc_sell_panel.h"

#include "arcade/arcade_idle_panel_view.h"
#include "shell/widgets/ui_builder.h"

namespace cr::arc {

namespace {

using eng::Vector2;
namespace pal = ui::palette;

ArcSellItem* Row(eng::Transform* window, int lv, float y) {
    const std::string level = std::to_string(lv);
    eng::GameObject* row = ui::Box("SellItem" + level, window, {0.5f, 0.5f}, {0, y}, {860, 240});
    ui::AddImage(row, "UI/Panel", pal::kWell);
    eng::Transform* t = row->transform();
    auto* item = row->AddComponent<ArcSellItem>();
    // The level defaults to 1, so without this line each row would stand for level 1.
    item->propLv = lv;
    ui::Picture("Icon", t, {-330, 28}, {150, 150}, "ArcIcons/Prop" + level, eng::Color::White());
    ui::TextAt("Level", t, {-330, -88}, {200, 50}, level + "级道具", 38, pal::kBrownInk);
    item->text_Stock = ui::TextAt("Stock", t, {-30, 78}, {400, 50}, "", 36, pal::kBrownInk);
    item->btn_Left = ui::IconButton("LeftBtn", t, {-160, -6}, 90, "Orange", "Icons/ArrowLeft");
    eng::GameObject* box = ui::Box("CountBox", t, {0.5f, 0.5f}, {-40, -6}, {120, 84});
    ui::AddImage(box, "UI/Panel", eng::Color::White());
    item->text_PropCount = ui::Label("Count", box->transform(), "1", 50, pal::kBrownInk, 0);
    item->btn_Right = ui::IconButton("RightBtn", t, {80, -6}, 90, "Orange", "Icons/ArrowRight");
    ui::Picture("Coin", t, {-120, -90}, {54, 54}, "Icons/Coin", eng::Color::White());
    item->text_PropCoins = ui::TextAt("Coins", t, {-10, -90}, {160, 56}, "0", 46, pal::kGoldText, 3);
    item->btn_Sell = ui::LabelButton("SellBtn", t, {290, 0}, {230, 130}, "Green", "出售");
    item->btn_Left->onClick.AddListener(item, [item] { item->OnClick_LeftBtn(); });
    item->btn_Right->onClick.AddListener(item, [item] { item->OnClick_RightBtn(); });
    item->btn_Sell->onClick.AddListener(item, [item] { item->OnClick_SellBtn(); });
    return item;
}

}  // namespace

// Rows are 240 high and centred at y 270, 10 and -250, which leaves a gap of 20 between them.
std::vector<ArcSellItem*> BuildSellItems(eng::Transform* window) {
    std::vector<ArcSellItem*> items;
    // A strip under the title ribbon stays free for the tutorial's bubbles.
    for (int lv = 1; lv <= 3; ++lv) items.push_back(Row(window, lv, 270 - 260.f * static_cast<float>(lv - 1)));
    ui::TextAt("Hint", window, {0, -440}, {820, 60}, "卖掉的道具装上卡车，金币马上到账！", 38, pal::kBrownInk);
    // The first tutorial's hands: at the first row's sell button, then at the way out to watch the truck go,
    // their bubbles in the strip under the title ribbon.
    items.front()->guided_1 =
        ui::Pointer("Guided_1", items.front()->transform(), {0.5f, 0.5f}, {290, 0}, "点这里卖掉道具！", {-250, 170});
    // This hand hangs on the window; the first one hangs on the first row at {290, 0}, the centre
    // of its sell button.
    items.front()->guided_2 =
        ui::Pointer("Guided_2", window, {0.5f, 0.5f}, {390, 530}, "卖好了，关掉看卡车出发！", {-290, -75});
    return items;
}

// Gives an empty list while the content does not exist, so callers can loop over the result
// without a check.
std::vector<ArcSellItem*> SellItemsOf(const ArcadeIdlePanelView& view) {
    eng::Transform* content = view.sellPanel.content.get();
    return content ? content->gameObject()->GetComponentsInChildren<ArcSellItem>(true) : std::vector<ArcSellItem*>{};
}

}  // namespace cr::arc

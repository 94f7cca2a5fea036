/*
 * Builds the rows of the prop sub-panel and ties them to the arcade panel's hooks. The build hook
 * fills a shared list with one row per level; the open and stock hooks walk that list, so they
 * reach whatever rows were built last. The rows do their own work from then on, through the
 * listeners added to their buttons.
 */
#include "arcade/bands/arc_prop_panel.h"

#include <memory>
#include <vector>

#include "arcade/arc_panel_hooks.h"
#include "arcade/arcade_idle_panel_view.h"
#include "arcade/bands/arc_prop_item.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::GameObject;
using eng::Vector2;
namespace pal = ui::palette;

using Items = std::vector<eng::Ref<ArcPropItem>>;

// The prop's picture on a light well, its stock under it, the count between two arrows, the place button.
ArcPropItem* BuildItem(eng::Transform* group, int lv) {
    auto* item = group->gameObject()->AddComponent<ArcPropItem>();
    // The level must be set before the row is shown, since it picks the stock that OnShow reads.
    item->lv = lv;
    item->hint = ui::TextAt("Hint", group, {0, 250}, {760, 70},
                            lv == 1 ? "把1级道具放进合成工坊" : "把2级道具放进合成工坊", 44, pal::kBrownInk)
                     ->gameObject();
    GameObject* well = ui::Box("Well", group, {0.5f, 0.5f}, {0, 70}, {560, 230});
    ui::AddImage(well, "UI/Panel", pal::kWell);
    ui::Picture("Icon", well->transform(), {0, 22}, {170, 170}, "ArcIcons/Prop" + std::to_string(lv),
                eng::Color::White());
    // The zero here and the 1 below are only first texts; OnShow writes the real values.
    item->text_Stock =
        ui::TextAt("Stock", well->transform(), {0, -88}, {500, 56}, "库存：0", 42, pal::kBrownInk);
    GameObject* count = ui::Box("Count", group, {0.5f, 0.5f}, {0, -120}, {200, 110});
    ui::AddImage(count, "UI/Panel", pal::kPanelDark);
    item->text_PlaceCuont = ui::AddLabel(count, "1", 64, pal::kGoldText, 3);
    item->btn_Left = ui::LabelButton("LeftBtn", group, {-200, -120}, {130, 110}, "Orange", "-", {}, false);
    item->btn_Right = ui::LabelButton("RightBtn", group, {200, -120}, {130, 110}, "Orange", "+", {}, false);
    item->btn_Place = ui::LabelButton("PlaceBtn", group, {0, -262}, {380, 130}, "Green", "放入", {}, false);
    // The tutorial's hand on the place button, its bubble where the hint was.
    item->guided = ui::Pointer("Guided", group, {0.5f, 0.5f}, {150, -262}, "点这里放入道具", {-150, 512});
    // The item is also passed as the listener's owner, beside being captured by the lambda that
    // calls it.
    item->btn_Left->onClick.AddListener(item, [item] { item->OnClick_LeftBtn(); });
    item->btn_Right->onClick.AddListener(item, [item] { item->OnClick_RightBtn(); });
    item->btn_Place->onClick.AddListener(item, [item] { item->OnClick_PlaceBtn(); });
    return item;
}

}  // namespace

void InstallPropPanel(eng::Context& ctx) {
    // Shared, because the hooks outlive this function: each lambda holds its own pointer to the
    // one list.
    auto items = std::make_shared<Items>();
    ArcSubHooks& hooks = ctx.Service<ArcPanelHooks>()[ArcSub::Props];
    hooks.build = [items](ArcadeIdlePanelView& v, eng::Transform*) {
        // A panel built again would otherwise add its rows to those of the earlier one.
        items->clear();
        const std::pair<GameObject*, int> groups[] = {{v.propLv1.get(), 1}, {v.propLv2.get(), 2}};
        // A level without its group gets no row, and the other is still built.
        for (auto [group, lv] : groups)
            if (group) items->emplace_back(BuildItem(group->transform(), lv));
    };
    // Takes a plain function pointer, which the lambdas below fit because they capture nothing.
    // Rows whose reference has gone null are passed over.
    auto each = [items](void (*fn)(ArcPropItem&)) {
        for (auto& ref : *items)
            if (auto* item = ref.get()) fn(*item);
    };
    hooks.onOpen = [each](ArcadeIdlePanelView&) { each([](ArcPropItem& i) { i.OnShow(); }); };
    // Unlike opening, a stock change keeps the picked count: with 2 picked and the stock rising
    // from 2 to 5, the 2 stays and the right arrow comes back on.
    hooks.onStock = [each](ArcadeIdlePanelView&) { each([](ArcPropItem& i) { i.UpdateInfo(true); }); };
}

}  // namespace cr

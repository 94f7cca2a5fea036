// The card library's template on the 1080 x 1920 canvas: the dimmed backdrop, the panel body with its
// title, close button and power display over a scrolling grid of every card of the card table, the
// detail view above it, and the blocker that takes taps after a pick.
#include "data/data_manager.h"
#include "runner/library/kaku_card_item.h"
#include "runner/library/kaku_panel_view.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;
using eng::GameObject;
namespace pal = ui::palette;

// The frame colour of each card level (R to LR).
Color RarityColor(int lv) {
    // The order matters: the entry at index 0 belongs to level 1.
    static const Color kColors[] = {{0.55f, 0.75f, 0.45f},
                                    {0.35f, 0.6f, 0.95f},
                                    {0.7f, 0.45f, 0.95f},
                                    {1, 0.6f, 0.2f},
                                    {0.95f, 0.3f, 0.35f}};
    // Levels outside 1 to 5 take the nearest end: level 0 gives index 0, level 7 gives index 4.
    return kColors[std::clamp(lv, 1, 5) - 1];
}

// Makes a small coloured panel with a label filling it and returns the label, which is the part
// Init writes to. Chips are 64 wide and the callers place them 68 apart, which leaves a gap of 4.
eng::Text* Chip(const char* name, eng::Transform* parent, float x, Color color) {
    GameObject* chip = ui::Box(name + std::string("Chip"), parent, {0.5f, 0}, {x, 42}, {64, 34});
    ui::AddImage(chip, "UI/Panel", color);
    return ui::AddLabel(ui::Fill(name, chip->transform()), "0", 24, Color::White(), 2);
}

// Every item gets the badges of both modes, and Init switches between them: price and remaining
// copies in battle preparation, the owned count otherwise. The texts set here are placeholders
// until Init has run.
void BuildItemBattleInfo(KakuCardItem* item, eng::Transform* t) {
    GameObject* price = ui::Box("Price", t, {0, 1}, {46, -8}, {96, 46});
    ui::AddImage(price, "UI/Panel", Color(0.55f, 0.12f, 0.2f, 0.92f));
    ui::AddImage(ui::Box("Star", price->transform(), {0, 0.5f}, {22, 0}, {36, 36}), "Icons/Star");
    item->powerValue =
        ui::AddLabel(ui::Box("PowerValue", price->transform(), {0.5f, 0.5f}, {14, 0}, {60, 44}), "0", 28,
                     pal::kGoldText, 2);
    item->priceObj = price;
    GameObject* info = ui::Box("InfoObj", t, {0.5f, 1}, {0, -262}, {180, 40});
    ui::AddImage(info, "UI/Panel", Color(0.1f, 0.45f, 0.3f, 0.92f));
    ui::AddLabel(ui::Box("Label", info->transform(), {0.5f, 0.5f}, {-25, 0}, {110, 40}), "剩余", 26,
                 Color::White(), 2);
    item->countValue = ui::AddLabel(ui::Box("CountValue", info->transform(), {0.5f, 0.5f}, {50, 0}, {60, 40}),
                                    "0", 30, pal::kGoldText, 2);
    item->infoObj = info;
    GameObject* owned = ui::Box("Owned", t, {1, 1}, {-34, -8}, {70, 44});
    ui::AddImage(owned, "UI/Panel", Color(0.16f, 0.12f, 0.28f, 0.85f));
    item->ownedValue = ui::AddLabel(ui::Fill("OwnedValue", owned->transform()), "x0", 28, Color::White(), 0);
    item->ownedObj = owned;
}

// Builds one card and fills the references that KakuCardItem works with. The stats, picture and
// badges get their real content in Init, which looks the card up by the id set here.
KakuCardItem* BuildItem(KakuPanelView* v, eng::Transform* grid, const CardInfo& info) {
    // Each card is 14 smaller than its cell, so 211 x 346, which keeps neighbours apart. The zero
    // position is a placeholder that LayoutItems replaces.
    GameObject* g = ui::Box("Card_" + std::to_string(info.id), grid, {0.5f, 1}, {0, 0},
                            {kKakuCellW - 14, kKakuCellH - 14});
    ui::AddImage(g, "UI/Panel", RarityColor(info.lv), true);
    auto* item = g->AddComponent<KakuCardItem>();
    item->id = info.id;
    item->view = v;
    eng::Transform* t = g->transform();
    // Inset by 6, so a rim of the level's colour stays visible around the light face.
    ui::AddImage(ui::Fill("Inner", t, 6), "UI/Panel", Color(1, 0.98f, 0.93f));
    item->card = ui::AddImage(ui::Box("Card", t, {0.5f, 1}, {0, -128}, {190, 238}), "");
    item->name = ui::AddLabel(ui::Box("Name", t, {0.5f, 0}, {0, 82}, {200, 40}), info.name, 28, pal::kInk, 0);
    item->hpValue = Chip("HpValue", t, -68, Color(0.9f, 0.3f, 0.35f));
    item->atkValue = Chip("AtkValue", t, 0, Color(1, 0.55f, 0.15f));
    item->defValue = Chip("DefValue", t, 68, Color(0.3f, 0.55f, 0.95f));
    BuildItemBattleInfo(item, t);
    // Init shows this cover when no copy is owned. Its inset of 4 is smaller than the face's 6, so
    // it also covers the inner part of the rim.
    GameObject* mask = ui::Fill("Mask", t, 4);
    ui::AddImage(mask, "UI/Panel", Color(0.1f, 0.1f, 0.16f, 0.62f));
    ui::AddImage(ui::Box("Lock", mask->transform(), {0.5f, 0.5f}, {0, 30}, {80, 80}), "Icons/Lock");
    ui::AddLabel(ui::Box("Text", mask->transform(), {0.5f, 0.5f}, {0, -40}, {200, 44}), "未拥有", 32,
                 Color::White(), 2);
    item->mask = mask;
    // The button sits on the item's root object, while the card picture is the graphic that reacts
    // to it. The mediator's BindUIEvent connects the click.
    item->button = g->AddComponent<eng::Button>();
    item->button->targetGraphic = item->card;
    return item;
}

// Builds the scroll view and fills it with one item per card, in the order of the card table:
// level by level, then the cards within a level. That order is also the order on screen, since
// LayoutItems walks the same list.
void BuildGrid(KakuPanelView* v, eng::Transform* body) {
    // Four columns of 225 take 900 of the 940 width, which leaves 20 at either side.
    GameObject* viewport = ui::Box("Scroll", body, {0.5f, 0.5f}, {0, -70}, {940, 1290});
    ui::AddImage(viewport, "UI/Panel", Color(0.9f, 0.86f, 0.8f), true);
    viewport->AddComponent<eng::RectMask2D>()->padding = {6, 6, 6, 6};
    auto* scroll = viewport->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    // The height of 100 is provisional; LayoutItems sets the real one from the number of rows.
    GameObject* grid = ui::Box("Grid", viewport->transform(), {0.5f, 1}, {0, 0}, {940, 100});
    auto* rt = ui::RectOf(grid);
    // With the pivot at the top edge, a change of height grows the grid downwards and leaves the
    // first row where it is.
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({0, -10});
    scroll->content = rt;
    v->scroll = scroll;
    v->grid = rt;
    // Without a data manager the panel is still built, just with no items.
    if (auto* data = DataManager::TryInstance())
        for (const auto& level : data->cardList.list)
            for (const auto& info : level.cards) v->cards.emplace_back(BuildItem(v, grid->transform(), info));
    // No Init has run yet, so this pass places all items; UpdateViewInfo lays them out again once
    // Init has hidden some. With no items the grid keeps only its two margins, 2 x 16 = 32 high.
    v->LayoutItems();
}

// Everything that should unfold hangs under Content, because the mediator scales just that
// transform. The backdrop stays outside it and is only faded.
void BuildBody(KakuPanelView* v, eng::Transform* root) {
    GameObject* body = ui::Box("Content", root, {0.5f, 0.5f}, {0, -30}, {1000, 1600});
    // The shadow unfolds with the body.
    GameObject* bg = ui::Fill("Bg", body->transform());
    ui::DropShadow(bg, 8, 14, 0.35f);
    ui::AddImage(bg, "UI/Panel", Color(1, 0.96f, 0.9f), true);
    v->content = body->transform();
    eng::Transform* t = body->transform();
    GameObject* title = ui::Box("Title", t, {0.5f, 1}, {0, 0}, {520, 130});
    ui::DropShadow(title, 4, 8, 0.3f);
    ui::AddImage(title, "Button/Blue");
    ui::AddLabel(ui::Fill("Text", title->transform(), 6), "卡库", 76, Color::White(), 4);
    GameObject* back = ui::Box("BackBtn", t, {1, 1}, {-30, -20}, {120, 120});
    ui::DropShadow(back, 4, 8, 0.3f);
    v->backBtn = ui::AddButton(back, "Red");
    ui::AddImage(ui::Fill("Icon", back->transform(), 26), "Icons/Close");
    ui::AddLabel(ui::Box("Hint", t, {0.5f, 1}, {0, -118}, {900, 56}), "收集更多卡牌，挑战强大首领！", 36,
                 Color(0.45f, 0.36f, 0.4f), 0);
    // Built active; Show turns it off outside battle preparation and writes the current power into
    // its text.
    GameObject* power = ui::Box("Power", t, {0, 1}, {128, -62}, {226, 86});
    ui::AddImage(power, "UI/Panel", Color(0.55f, 0.12f, 0.2f, 0.95f));
    ui::AddImage(ui::Box("Star", power->transform(), {0, 0.5f}, {32, 0}, {50, 50}), "Icons/Star");
    ui::AddLabel(ui::Box("Label", power->transform(), {0.5f, 0.5f}, {-14, 0}, {80, 60}), "战力", 32,
                 Color::White(), 2);
    v->powerText = ui::AddLabel(ui::Box("PowerText", power->transform(), {1, 0.5f}, {-40, 0}, {76, 70}), "0",
                                44, pal::kGoldText, 3);
    v->power = power;
    BuildGrid(v, t);
}

// Builds the large view of one card as a full-size overlay with empty texts and no picture.
// Show_Detail fills them each time, so a single overlay serves every card.
void BuildDetail(KakuPanelView* v, eng::Transform* root) {
    GameObject* detail = ui::Fill("Detail", root);
    v->detail = ui::AddImage(detail, "", Color(0.02f, 0.03f, 0.08f, 0.5f), true);
    // The overlay itself is the button, so a tap beside the card closes the view too.
    detail->AddComponent<eng::Button>()->onClick.AddListener(v, [v] { v->Hide_Detail(); });
    eng::Transform* t = detail->transform();
    v->detail_Name = ui::AddLabel(ui::Box("Detail_Name", t, {0.5f, 0.5f}, {0, 560}, {800, 110}), "", 80,
                                  pal::kGoldText, 5);
    v->detail_Count = ui::AddLabel(ui::Box("Detail_Count", t, {0.5f, 0.5f}, {0, 470}, {600, 70}), "", 46,
                                   Color::White(), 3);
    GameObject* card = ui::Box("Detail_Card", t, {0.5f, 0.5f}, {0, 80}, {540, 675});
    v->detail_Card = ui::AddImage(card, "");
    // The three stat labels are 260 wide and 265 apart. They reach from -395 to 395 and so fit the
    // 820 wide bar.
    GameObject* stats = ui::Box("Stats", t, {0.5f, 0.5f}, {0, -410}, {820, 110});
    ui::AddImage(stats, "UI/Panel", pal::kPanelDark);
    v->detail_Info1 =
        ui::AddLabel(ui::Box("Detail_Info1", stats->transform(), {0.5f, 0.5f}, {-265, 0}, {260, 80}), "", 44,
                     Color(1, 0.55f, 0.55f), 3);
    v->detail_Info2 =
        ui::AddLabel(ui::Box("Detail_Info2", stats->transform(), {0.5f, 0.5f}, {0, 0}, {260, 80}), "", 44,
                     Color(1, 0.78f, 0.4f), 3);
    v->detail_Info3 =
        ui::AddLabel(ui::Box("Detail_Info3", stats->transform(), {0.5f, 0.5f}, {265, 0}, {260, 80}), "", 44,
                     Color(0.6f, 0.8f, 1), 3);
    GameObject* bottom = ui::Box("Obj_BottomText", t, {0.5f, 0.5f}, {0, -530}, {800, 70});
    ui::AddLabel(bottom, "上阵首领关，用战力召唤它！", 40, pal::kCream, 3);
    v->obj_BottomText = bottom;
    GameObject* tips = ui::Box("Obj_Tips", t, {0.5f, 0}, {0, 160}, {600, 70});
    ui::AddLabel(tips, "点击任意位置关闭", 38, Color(1, 1, 1, 0.8f), 2);
    v->obj_Tips = tips;
    // Hidden from the start: Hide_Detail takes the active flag as the sign that a card is open.
    detail->SetActive(false);
}

}  // namespace

// Assembles the panel under the given root. The view component is added first, because the build
// steps after it store their objects in its references.
void BuildKakuPanel(GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* v = root->AddComponent<KakuPanelView>();
    v->SetCanvasLayer(3);
    v->mask = ui::Backdrop("Mask", root->transform(), 0.5f);
    // Lets the backdrop catch the taps that miss the panel, so they don't reach what lies behind
    // it.
    v->mask->raycastTarget = true;
    BuildBody(v, root->transform());
    BuildDetail(v, root->transform());
    // The last child of the root, after the body and the detail view. Pick switches it on to block
    // further taps, and Show switches it off again at the next opening.
    GameObject* masked = ui::Fill("Masked", root->transform());
    // Fully transparent, so blocking the taps changes nothing on screen.
    ui::AddImage(masked, "", Color(0, 0, 0, 0), true);
    v->masked = masked;
    masked->SetActive(false);
}

}  // namespace cr

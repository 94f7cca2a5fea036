// The upgrade panel's layout, low on the screen under the showcased character: a ribbon title, three
// upgrade rows (a round icon with the level under it, the name and what it does, a green buy button
// with the price and a coin or video mark) and the way back.
#include "collection/roster/player_upgrade_panel.h"
#include "collection/roster/roster_art.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;
using eng::Transform;
using eng::Vector2;

// What differs between the rows; sizes and positions are the same for all and stand in BuildRow.
struct RowLook {
    const char* icon;
    Color tint;
    const char* title;
    const char* about;
};

// Entry i describes upgrade i + 1. Reordering the entries would put a title beside another
// upgrade's level and button.
constexpr RowLook kRows[] = {
    {"Icons/Coin", {1.f, 0.78f, 0.2f}, "金币加成", "跑道上每次拾取金币多得"},
    {"Icons/Star", {0.62f, 0.4f, 0.9f}, "高级卡牌", "更容易遇到高等级卡牌"},
    {"Icons/Gem", {0.25f, 0.62f, 0.95f}, "卡牌强化", "卡牌获得强化的几率更高"},
};

// A row's elements, as the view hands them out again.
using Row = PlayerUpgradePanelView::Item;

// Builds one row centred at height `y` and returns the elements that change later. `which` must be
// 1 to 3, as it indexes kRows unchecked. It also goes into the object names: 2 gives Buff_2,
// buff_2_Lv, buff_2_Button and buff_2_Price.
Row BuildRow(Transform* parent, int which, float y) {
    const RowLook& look = kRows[which - 1];
    const std::string n = std::to_string(which);
    auto* card =
        ui::Picture(("Buff_" + n).c_str(), parent, {0, y}, {900, 210}, "UI/RoundRect", Color(1, 1, 1, 0.96f));
    Transform* t = card->transform();
    // Disc and icon share a centre, and the 150 wide disc leaves a rim of 23 around the 104 wide
    // icon.
    ui::Picture("IconDisc", t, {-340, 18}, {150, 150}, "UI/Circle", look.tint);
    ui::Picture("Icon", t, {-340, 18}, {104, 104}, look.icon, Color::White());
    auto* badge = ui::Picture("LvBadge", t, {-340, -62}, {140, 56}, "UI/RoundRect", ui::palette::kInk);
    // Starts with every pointer null; all six are filled before the row is returned.
    Row row{};
    row.lv =
        ui::Label(("buff_" + n + "_Lv").c_str(), badge->transform(), "0级", 34, ui::palette::kGoldText, 0);
    ui::AddLabel(ui::Box("Title", t, {0.5f, 0.5f}, {-60, 36}, {360, 70}), look.title, 50,
                 Color(0.24f, 0.18f, 0.36f), 0, eng::TextAnchor::MiddleLeft);
    ui::AddLabel(ui::Box("About", t, {0.5f, 0.5f}, {-60, -34}, {360, 60}), look.about, 30,
                 Color(0.48f, 0.42f, 0.55f), 0, eng::TextAnchor::MiddleLeft);
    row.button = ui::FlatButton(("buff_" + n + "_Button").c_str(), t, {300, 0}, {250, 130}, "Green", "");
    ui::DropShadow(row.button->gameObject(), 4, 8, 0.3f);
    Transform* b = row.button->transform();
    // The coin and video marks sit on the same spot. UpdateUpgradeInfo switches one on and the
    // other off by the coin balance, so they do not overlap once the rows are refreshed.
    row.coins = ui::Picture("Coins", b, {-70, 4}, {64, 64}, "Icons/Coin", Color::White())->gameObject();
    row.video = ui::Picture("Video", b, {-70, 4}, {68, 68}, "Icons/Video", Color::White())->gameObject();
    // This price, like the level text and the green face above, only holds the place until
    // UpdateUpgradeInfo writes the real values.
    row.price = ui::AddLabel(ui::Box(("buff_" + n + "_Price").c_str(), b, {0.5f, 0.5f}, {30, 4}, {140, 100}),
                             "10", 52, Color::White(), 3);
    // A child of the button, so it moves along if the button is placed elsewhere.
    row.guided = roster::Pointer(b, {70, -70});
    return row;
}

}  // namespace

void BuildPlayerUpgradePanel(eng::GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* view = root->AddComponent<PlayerUpgradePanelView>();
    view->SetCanvasLayer(3);
    auto* content =
        ui::Picture("Content", root->transform(), {0, -420}, {980, 1000}, "UI/Panel", Color(1, 0.95f, 0.86f));
    content->type = eng::ImageType::Sliced;
    content->raycastTarget = true;
    ui::DropShadow(content->gameObject(), 10, 16, 0.4f);
    Transform* t = content->transform();
    view->content = t;
    roster::Ribbon(t, {0, 500}, "角色升级", Color(0.98f, 0.55f, 0.16f));
    // Centres lie 230 apart and rows are 210 high, which leaves gaps of 20: the first row spans
    // 355 to 145 and the second begins at 125.
    const float rows[] = {250, 20, -210};
    Row r[3];
    for (int which = 1; which <= 3; ++which) r[which - 1] = BuildRow(t, which, rows[which - 1]);
    // Every element of every row has to reach its numbered field, because ItemOf reads those
    // fields and UpdateUpgradeInfo uses most of them without a null test.
    view->buff_1_Lv = r[0].lv, view->buff_2_Lv = r[1].lv, view->buff_3_Lv = r[2].lv;
    view->buff_1_Price = r[0].price, view->buff_2_Price = r[1].price, view->buff_3_Price = r[2].price;
    view->buff_1_Coins = r[0].coins, view->buff_2_Coins = r[1].coins, view->buff_3_Coins = r[2].coins;
    view->buff_1_Video = r[0].video, view->buff_2_Video = r[1].video, view->buff_3_Video = r[2].video;
    view->buff_1_Button = r[0].button, view->buff_2_Button = r[1].button, view->buff_3_Button = r[2].button;
    view->guided_1 = r[0].guided, view->guided_2 = r[1].guided, view->guided_3 = r[2].guided;
    // Spans -345 to -475, between the last row's lower edge at -315 and the panel's at -500, so a
    // taller row or a fourth one would run into it.
    view->backBtn = ui::FlatButton("BackBtn", t, {0, -410}, {420, 130}, "Orange", "返回");
    ui::DropShadow(view->backBtn->gameObject(), 4, 10, 0.3f);
}

}  // namespace cr

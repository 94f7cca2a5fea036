// A badge tile, 280 x 340: a soft round plate, the badge's picture (or the grey locked medal with a
// padlock), and its name on a ribbon below.
#include "collection/badges/badge_item_handler.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;
using eng::GameObject;
namespace pal = ui::palette;

}  // namespace

void BuildBadgeItem(GameObject* root) {
    ui::RectOf(root)->SetSizeDelta({280, 340});
    auto* item = root->AddComponent<BadgeItemHandler>();
    eng::Transform* t = root->transform();
    ui::Picture("Plate", t, {0, 34}, {250, 250}, "UI/Circle", Color(1, 1, 1, 0.55f));
    auto* bk = ui::Picture("Bk", t, {0, 40}, {230, 230}, "Badges/Locked", Color::White());
    ui::Picture("Lock", bk->transform(), {0, 20}, {92, 92}, "Icons/Lock", Color::White());
    item->bk = bk;
    item->badege =
        ui::Picture("Badege", t, {0, 40}, {230, 230}, "Badges/Newcomer", Color::White())->gameObject();
    auto* ribbon = ui::Picture("Ribbon", t, {0, -128}, {250, 64}, "UI/Panel", pal::kRibbon);
    ribbon->type = eng::ImageType::Sliced;
    item->ribbon = ribbon;
    ui::TextAt("Name", ribbon->transform(), {0, 2}, {236, 58}, "", 34, Color::White(), 3);
}

void NameBadgeItem(GameObject* tile, const std::string& name, const std::string& caption) {
    tile->SetName(name);
    if (auto* p = tile->transform()->Find("Badege"))
        if (auto* img = p->gameObject()->GetComponent<eng::Image>()) img->sprite = "Badges/" + name;
    if (auto* n = tile->transform()->Find("Ribbon/Name"))
        if (auto* text = n->gameObject()->GetComponent<eng::Text>()) text->SetText(caption);
}

}  // namespace cr

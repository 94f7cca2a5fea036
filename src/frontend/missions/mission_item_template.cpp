// A mission row, 920 x 190: a rounded tile in the mission's colour, the picture of its kind in a white
// disc, the title over the description and the progress bar, and at the right the claim and go buttons
// in the same place (one shows at a time), or the tick of a claimed mission.
#include "frontend/missions/mission_item_handler.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;
using eng::GameObject;
namespace pal = ui::palette;

eng::Text* LeftText(const char* name, eng::Transform* row, float y, float height, const char* text, int size,
                    Color color) {
    return ui::AddLabel(ui::Box(name, row, {0, 1}, {405, y}, {460, height}), text, size, color, 0,
                        eng::TextAnchor::MiddleLeft);
}

void BuildProgress(eng::Transform* row) {
    GameObject* bar = ui::Box("Slider", row, {0, 1}, {405, -146}, {460, 40});
    ui::AddImage(bar, "UI/Panel", Color(0.16f, 0.2f, 0.32f, 0.55f));
    // The slider moves the fill's right anchor to the progress; the insets stay.
    GameObject* fill = ui::Fill("Fill", bar->transform(), 4);
    ui::AddImage(fill, "UI/Panel", Color(0.4f, 0.85f, 0.3f));
    auto* slider = bar->AddComponent<eng::Slider>();
    slider->fillRect = ui::RectOf(fill);
    // The bar shows progress; the player does not drag it.
    slider->interactable = false;
    slider->transition = eng::SelectableTransition::None;
    ui::AddLabel(ui::Fill("ProgressText", bar->transform()), "0/0", 28, Color::White(), 3);
}

void RowButton(const char* name, eng::Transform* row, const char* color) {
    GameObject* g = ui::Box(name, row, {1, 0.5f}, {-122, 0}, {200, 110});
    ui::AddButton(g, color);
    ui::AddLabel(ui::Box("Text", g->transform(), {0.5f, 0.5f}, {0, 4}, {180, 90}), "", 46, Color::White(), 4);
}

}  // namespace

void BuildMissionItem(GameObject* root) {
    ui::RectOf(root)->SetSizeDelta({920, 190});
    auto* bk = root->AddComponent<eng::Image>();
    bk->sprite = "UI/Panel";
    bk->type = eng::ImageType::Sliced;
    bk->raycastTarget = false;
    eng::Transform* row = root->transform();
    // A gloss along the top edge; the tile's own colour tells open and claimed missions apart.
    GameObject* gloss = ui::Box("Gloss", row, {0.5f, 1}, {0, -14}, {860, 12});
    ui::AddImage(gloss, "UI/Panel", Color(1, 1, 1, 0.3f));
    GameObject* icon = ui::Box("Icon", row, {0, 0.5f}, {92, 0}, {136, 136});
    ui::AddImage(icon, "UI/Circle", Color(1, 1, 1, 0.92f));
    ui::AddImage(ui::Fill("Picture", icon->transform(), 24), "Icons/Scroll");
    LeftText("TitleText", row, -42, 62, "", 44, pal::kInk);
    LeftText("DescriptionText", row, -96, 50, "", 32, Color(0.2f, 0.26f, 0.4f));
    BuildProgress(row);
    RowButton("ClaimButton", row, "Green");
    RowButton("GoButton ", row, "Orange");
    // In the buttons' place once the mission is claimed.
    auto* done = ui::Picture("DoneMark", row, {338, 0}, {110, 110}, "UI/Circle", Color(0.2f, 0.62f, 0.26f));
    ui::Picture("Tick", done->transform(), {0, 0}, {74, 74}, "Icons/Tick", Color::White());
    root->AddComponent<MissionItemHandler>();
}

}  // namespace cr

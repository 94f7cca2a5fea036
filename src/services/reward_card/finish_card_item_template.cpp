// A reward card's layout: the picture (the back until turned) is the button; the video badge sits on
// its corner and the name and stats banner under it. Badge and banner are children of the picture, so
// they turn with it and read the right way round once the card shows its face.
#include "services/reward_card/finish_card_item.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

namespace pal = ui::palette;

eng::Text* Stat(const char* name, eng::Transform* parent, float x, const char* icon, eng::Color tint) {
    auto* chip = ui::Box(name, parent, {0.5f, 0}, {x, 40}, {96, 56});
    ui::AddImage(ui::Box("Icon", chip->transform(), {0, 0.5f}, {18, 0}, {38, 38}), icon, tint);
    return ui::AddLabel(ui::Box("Value", chip->transform(), {0.5f, 0.5f}, {16, 0}, {66, 52}), "0", 34,
                        pal::kCream, 3);
}

}  // namespace

FinishCardItem* BuildFinishCardItem(const std::string& name, eng::Transform* parent, eng::Vector2 position,
                                    eng::Vector2 size) {
    auto* root = ui::Box(name, parent, {0.5f, 0.5f}, position, size);
    auto* item = root->AddComponent<FinishCardItem>();
    auto* picture = ui::Fill("Image", root->transform());
    ui::DropShadow(picture, 6, 10, 0.35f);
    item->image = ui::AddImage(picture, item->back, eng::Color::White(), true);
    item->button = picture->AddComponent<eng::Button>();
    item->button->colors.pressedColor = eng::Color(0.85f, 0.85f, 0.85f, 1);
    // A turned card stays bright, though it takes no more presses.
    item->button->colors.disabledColor = eng::Color::White();
    item->button->onClick.AddListener(item, [item] { item->Clicked(); });

    auto* video = ui::Box("Video", picture->transform(), {1, 1}, {-8, -8}, {96, 96});
    ui::AddImage(video, "Badge/Purple");
    ui::AddImage(ui::Box("Icon", video->transform(), {0.5f, 0.5f}, {0, 0}, {62, 62}), "Icons/Video");
    item->video = video;

    auto* infos = ui::Box("Infos", picture->transform(), {0.5f, 0}, {0, -90}, {size.x, 150});
    ui::AddImage(infos, "UI/Panel", pal::kPanelDark);
    item->text_Name =
        ui::AddLabel(ui::Box("Name", infos->transform(), {0.5f, 1}, {0, -34}, {size.x - 10, 56}), "", 40,
                     pal::kGoldText, 3);
    const float w = size.x / 3;
    item->text_Hp = Stat("Hp", infos->transform(), -w, "Icons/Heart", eng::Color(1, 0.4f, 0.45f));
    item->text_Atk = Stat("Atk", infos->transform(), 0, "Icons/Sword", eng::Color(1, 0.7f, 0.25f));
    item->text_Def = Stat("Def", infos->transform(), w, "Icons/Shield", eng::Color(0.5f, 0.8f, 1));
    item->infos = infos;
    auto* burst = ui::Box("Sparkle", root->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10})
                      ->AddComponent<UIParticleBurst>();
    burst->sprite = "Fx/Sparkle";
    burst->color = eng::Color(1, 0.9f, 0.45f);
    burst->count = 16;
    burst->size = 56;
    burst->distance = size.x * 0.9f;
    item->sparkle = burst;
    infos->SetActive(false);
    video->SetActive(false);
    return item;
}

}  // namespace cr

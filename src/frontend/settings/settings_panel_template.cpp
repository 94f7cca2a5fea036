// The settings window on the 1080 x 1920 canvas: a dim over the menu, a cream window with its blue title
// and red close button, and in its well the one switch, a wide pill with the speaker and the word for
// its state, over a line telling what it silences.
#include "frontend/settings/settings_panel_view.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;
using eng::GameObject;
namespace pal = ui::palette;

void BuildSwitch(SettingsPanelView* v, eng::Transform* body) {
    GameObject* well = ui::Box("Sound", body, {0.5f, 0.5f}, {0, -40}, {740, 400});
    ui::AddImage(well, "UI/Panel", pal::kWell);
    eng::Transform* t = well->transform();
    ui::AddLabel(ui::Box("Title", t, {0.5f, 1}, {0, -62}, {680, 70}), "音乐和音效", 52, pal::kBrownInk, 0);
    GameObject* sw = ui::Box("SoundBtn", t, {0.5f, 0.5f}, {0, -10}, {460, 170});
    ui::DropShadow(sw, 4, 10, 0.3f);
    v->soundBtn = ui::AddButton(sw, "Green");
    v->soundIcon = ui::AddImage(ui::Box("SoundIcon", sw->transform(), {0, 0.5f}, {110, 6}, {130, 130}),
                                v->soundIcons[1]);
    v->soundState = ui::AddLabel(ui::Box("State", sw->transform(), {1, 0.5f}, {-130, 6}, {200, 120}), "开",
                                 84, Color::White(), 5);
    ui::AddLabel(ui::Box("Hint", t, {0.5f, 0}, {0, 58}, {680, 56}), "关闭后音乐和音效一起静音", 36,
                 Color(0.5f, 0.4f, 0.36f), 0);
}

}  // namespace

void BuildSettingsPanel(GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* v = root->AddComponent<SettingsPanelView>();
    v->mask = ui::Backdrop("Mask", root->transform(), 0.5f);
    GameObject* body = ui::UnfoldingBody(root->transform(), {0, 80}, {860, 700}, "设置");
    v->content = body->transform();
    eng::Transform* t = body->transform();
    v->backBtn = ui::CornerClose("BackBtn", t);
    BuildSwitch(v, t);
}

}  // namespace cr

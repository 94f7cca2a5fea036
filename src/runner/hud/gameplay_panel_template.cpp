// The HUD's template on the 1080 x 1920 canvas, below the currency bar: the level pill between the two
// portraits, the key counter at the right, the flying key, and the battle-preparation overlay whose
// fight button and upgrade-and-fight control sit at the bottom, clear of the hand cards.
#include "runner/hud/gameplay_panel_view.h"
#include "runner/hud/steer_hint.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vector2;
namespace pal = ui::palette;

// Stacks a coloured disc, a light disc inset by 8 and the picture inset by 12, so the outer colour
// shows as a ring 8 wide. The returned Image is the picture, whose sprite UpdateViewInfo fills in.
eng::Image* Portrait(const char* name, eng::Transform* parent, float x, Color ring) {
    GameObject* frame = ui::Box(name + std::string("Frame"), parent, {0.5f, 0.5f}, {x, 0}, {150, 150});
    ui::AddImage(frame, "UI/Circle", ring);
    ui::AddImage(ui::Fill("Inner", frame->transform(), 8), "UI/Circle", Color(0.96f, 0.93f, 1));
    return ui::AddImage(ui::Fill(name, frame->transform(), 12), "");
}

// The portraits overlap the pill on purpose of layout: each is 150 wide and centred 300 from the
// middle, so it spans 225 to 375, while the pill ends at 280. They are created after the pill and
// therefore draw over its ends, and they still fit the group's half width of 380.
void BuildLevel(GameplayPanelView* v, eng::Transform* root) {
    GameObject* level = ui::Box("LevelRoot", root, {0.5f, 1}, {0, -385}, {760, 150});
    GameObject* pill = ui::Box("Pill", level->transform(), {0.5f, 0.5f}, {0, 0}, {560, 104});
    ui::DropShadow(pill, 4, 8, 0.3f);
    ui::AddImage(pill, "UI/Panel", pal::kPanelDark);
    GameObject* title = ui::Box("Title", pill->transform(), {0.5f, 0.5f}, {0, 0}, {250, 88});
    ui::AddImage(title, "Button/Orange");
    // The text is a first value that UpdateViewInfo replaces with the current level.
    v->levelText = ui::AddLabel(ui::Fill("LevelText", title->transform(), 4), "第1关", 54, Color::White(), 4);
    v->playerIcon = Portrait("PlayerIcon", level->transform(), -300, Color(0.3f, 0.65f, 1));
    v->enemyIcon = Portrait("EnemyIcon", level->transform(), 300, Color(0.95f, 0.35f, 0.35f));
    v->levelRoot = level;
}

void BuildKeys(GameplayPanelView* v, eng::Transform* root) {
    GameObject* keys = ui::Box("KeyRoot", root, {1, 1}, {-150, -530}, {240, 96});
    // The shadow goes inside the group, so that both hide together.
    GameObject* back = ui::Fill("Back", keys->transform());
    ui::DropShadow(back, 4, 8, 0.3f);
    ui::AddImage(back, "UI/Panel", pal::kPanelDark);
    GameObject* icon = ui::Box("KeyIcon", keys->transform(), {0, 0.5f}, {50, 0}, {90, 90});
    ui::AddImage(icon, "Icons/Key");
    // OnGetKey uses this transform as the target of the flight.
    v->keyIcon = icon->transform();
    v->keyText = ui::AddLabel(ui::Box("KeyText", keys->transform(), {0.5f, 0.5f}, {35, 0}, {150, 80}), "0/4",
                              50, pal::kGoldText, 3);
    v->keyRoot = keys;
    // The flying key is a child of the root and not of the counter, because it starts wherever the
    // key was picked up. Its 90 x 90 box equals the counter's icon, so when the scale has gone
    // from 2 to 1 it lands at the same size.
    GameObject* fly = ui::Box("FlyKey", root, {0.5f, 0.5f}, {0, 0}, {90, 90});
    ui::AddImage(fly, "Icons/Key");
    v->flyKey = fly->transform();
}

// A hint bubble with its text child "Text".
GameObject* Tip(const char* name, eng::Transform* parent, Vector2 pos, Vector2 size, const char* text) {
    GameObject* tip = ui::Box(name, parent, {0.5f, 0.5f}, pos, size);
    ui::AddImage(tip, "UI/Panel", pal::kCream);
    // The child's name is part of a contract: OnShowFightPanel finds it as "Text" to rewrite the
    // drag hint.
    ui::AddLabel(ui::Fill("Text", tip->transform(), 14), text, 46, pal::kInk, 0);
    return tip;
}

// The name matters to the mediator, whose LaterInit finds the hands under the swipe group and the
// second guide by "Hand" and animates them.
GameObject* Hand(const char* name, eng::Transform* parent, Vector2 pos) {
    GameObject* hand = ui::Box(name, parent, {0.5f, 0.5f}, pos, {160, 160});
    ui::AddImage(hand, "Icons/Hand");
    hand->transform()->SetLocalEulerAngles({0, 0, 20});
    return hand;
}

void BuildGuides(GameplayPanelView* v, eng::Transform* root) {
    GameObject* g1 = ui::Box("Guided_1", root, {0.5f, 0}, {0, 330}, {900, 300});
    Tip("Tip", g1->transform(), {0, 90}, {720, 110}, "按住屏幕左右滑动，控制方向");
    GameObject* swipe = ui::Box("Swipe", g1->transform(), {0.5f, 0.5f}, {0, -60}, {560, 80});
    ui::AddImage(ui::Box("Left", swipe->transform(), {0, 0.5f}, {40, 0}, {80, 80}), "Icons/ArrowLeft");
    ui::AddImage(ui::Box("Right", swipe->transform(), {1, 0.5f}, {-40, 0}, {80, 80}), "Icons/ArrowRight");
    Hand("Hand", swipe->transform(), {-60, -40});
    v->swipe = swipe;
    v->guided_1 = g1;
    g1->AddComponent<SteerHint>();
    // Over the boss lane's roads, its hand on the middle slot.
    GameObject* g2 = ui::Box("Guided_2", root, {0.5f, 0.5f}, {0, -400}, {700, 320});
    Tip("Tip", g2->transform(), {0, 110}, {620, 110}, "点击空卡槽，选择出战卡牌");
    Hand("Hand", g2->transform(), {60, -70});
    v->guided_2 = g2;
}

void BuildFightOverlay(GameplayPanelView* v, eng::Transform* root) {
    GameObject* overlay = ui::Fill("FinishScenePanel", root);
    eng::Transform* o = overlay->transform();
    // Above the level bar, clear of the lanes and the enemy cards coming in; the title and its
    // shadow in one group, so that both pop in and go together.
    GameObject* banner = ui::Box("Banner", o, {0.5f, 1}, {0, -170}, {520, 96});
    GameObject* face = ui::Fill("Face", banner->transform());
    ui::DropShadow(face, 4, 8, 0.3f);
    ui::AddImage(face, "Button/Purple");
    ui::AddLabel(ui::Fill("Text", face->transform(), 4), "战斗准备", 54, pal::kGoldText, 4);
    v->tutorialTip = Tip("TutorialTip", o, {0, -120}, {760, 120}, "拖动卡片放入卡槽，开始战斗");
    v->hand = Hand("Hand", o, {110, -640});

    // Along the bottom edge, under the hand the placement camera shows above them.
    GameObject* fight = ui::Box("FightButton", o, {0.5f, 0}, {-190, 150}, {420, 150});
    v->fightButton = ui::AddButton(fight, "Green");
    ui::AddLabel(ui::Fill("Text", fight->transform(), 6), "开始战斗", 66, Color::White(), 4);
    GameObject* upgrade = ui::Box("UpdateAndFightBtn", o, {0.5f, 0}, {240, 150}, {380, 150});
    v->updateAndFightBtn = ui::AddButton(upgrade, "Orange");
    ui::AddImage(ui::Box("Icon", upgrade->transform(), {0, 0.5f}, {70, 0}, {90, 90}), "Icons/Video");
    ui::AddLabel(ui::Box("Text", upgrade->transform(), {0.5f, 0.5f}, {45, 16}, {240, 70}), "强化出战", 50,
                 Color::White(), 4);
    ui::AddLabel(ui::Box("Sub", upgrade->transform(), {0.5f, 0.5f}, {45, -38}, {240, 44}), "观看视频", 30,
                 pal::kCream, 2);
    v->finishScenePanel = overlay;
}

}  // namespace

// Each builder stores its widgets in the view, which the mediator then works through. Later
// siblings draw on top, so the keys are built last and the flying key passes over the battle
// overlay.
void BuildGameplayPanel(GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* v = root->AddComponent<GameplayPanelView>();
    v->canvasLayer = 1;
    BuildLevel(v, root->transform());
    BuildGuides(v, root->transform());
    BuildFightOverlay(v, root->transform());
    BuildKeys(v, root->transform());
    // These groups start hidden and are switched on by the mediator when needed. The loop reads
    // fields that the builders set, so it must come after them. The drag hint and its hand are not
    // listed, because they are hidden with the overlay that contains them.
    for (auto* g : {v->keyRoot.get(), v->flyKey->gameObject(), v->finishScenePanel.get(), v->guided_1.get(),
                    v->guided_2.get()})
        g->SetActive(false);
}

}  // namespace cr

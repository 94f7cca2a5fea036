// The contest screen's template: the play area at the bottom of the drawing order, then the chooser,
// the opponent card, the result screen, the free-cards offer and the tutorial on top.
#include "contest/panel/card_game_templates.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

using eng::Color;
using eng::GameObject;

void BuildInfoCard(CardGamePanelView* v, eng::Transform* root) {
    v->infoPanel = ui::Backdrop("InfoPanel", root, 0.6f, false);
    GameObject* w =
        ui::Window("InfoContent", v->infoPanel->transform(), {0, 0}, {860, 1120}, nullptr, "挑战对手");
    v->infoContent = ui::RectOf(w);
    eng::Transform* t = w->transform();
    GameObject* halo = ui::Box("Halo", t, {0.5f, 0.5f}, {0, 230}, {420, 420});
    ui::AddImage(halo, "UI/Circle", Color(1, 0.82f, 0.45f));
    v->opponentImg = ui::AddImage(ui::Box("OpponentImg", halo->transform(), {0.5f, 0.5f}, {0, 0}, {380, 380}),
                                  "Opponent/1");
    v->opponentName =
        ui::TextAt("OpponentName", t, {0, -40}, {700, 100}, "小李", 84, ui::palette::kRibbon, 0);
    v->opponemtInfo = ui::TextAt("OpponemtInfo", t, {0, -230}, {760, 240}, "", 44, ui::palette::kBrownInk, 0);
    v->infoBtn = ui::LabelButton("InfoBtn", t, {0, -440}, {520, 150}, "Green", "开始对战");
}

void BuildTutorial(CardGamePanelView* v, eng::Transform* root) {
    v->descPanel = ui::Backdrop("DescPanel", root, 0.6f, false);
    GameObject* box = ui::Box("DescContent", v->descPanel->transform(), {0.5f, 0.5f}, {0, -520}, {940, 460});
    ui::DropShadow(box, 8, 14, 0.4f);
    ui::AddImage(box, "UI/Panel", ui::palette::kWindow, true);
    v->descContent = ui::RectOf(box);
    GameObject* face = ui::Box("Guide", box->transform(), {0, 1}, {110, -20}, {190, 190});
    ui::AddImage(face, "UI/Circle", Color(0.45f, 0.7f, 1));
    ui::AddImage(ui::Fill("Star", face->transform(), 36), "Icons/Star", Color(1, 0.9f, 0.4f));
    v->descText =
        ui::TextAt("DescText", box->transform(), {90, 40}, {720, 260}, "", 44, ui::palette::kBrownInk, 0);
    v->descNextBtn =
        ui::LabelButton("DescNextBtn", box->transform(), {280, -150}, {300, 110}, "Orange", "下一步");

    // The bubble sits under the start button it points at, off the grid of cards still to choose from.
    v->guide_1 =
        ui::Pointer("Guide_1", root, {0.5f, 0.5f}, {120, -800}, "卡牌选好啦，开始比赛！", {-120, -108});
    // The two play pointers show together: the hand points at the tap button, the bubble speaks of the
    // meter, so that one hand and one bubble are on the screen.
    v->guide_2 = ui::Pointer("Guide_2", root, {0.5f, 0.5f}, {150, -700}, "点击拍桌子！", {-160, 330});
    v->guide_3 =
        ui::Pointer("Guide_3", root, {1, 0.5f}, {-200, 100}, "指针在绿色区域时力度最大", {-330, 260});
    for (const char* part : {"Bubble", "BubbleShadow"})
        v->guide_2->transform()->Find(part)->gameObject()->SetActive(false);
    v->guide_3->transform()->Find("Hand")->gameObject()->SetActive(false);
}

// The view component has to exist before the builders run, since they store their references in
// it. Siblings are drawn in the order they are created, so moving a call changes which part covers
// which.
void BuildCardGamePanel(GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* v = root->AddComponent<CardGamePanelView>();
    eng::Transform* t = root->transform();
    BuildPlayArea(v, t);
    BuildChooser(v, t);
    BuildInfoCard(v, t);
    BuildResultScreen(v, t);
    BuildRewardOffer(v, t);
    BuildTutorial(v, t);
}

}  // namespace cr

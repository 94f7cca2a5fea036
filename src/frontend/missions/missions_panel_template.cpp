// The missions window on the 1080 x 1920 canvas: a dim over the menu, a tall cream window with its blue
// title and red close button, the reward tiers at the top and the mission rows in a scrolling list.
#include "frontend/missions/missions_panel_view.h"
#include "platform/resources/resources.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;
using eng::GameObject;
namespace pal = ui::palette;

constexpr float kRowStep = 205, kListTop = 12;

void BuildRows(MissionsPanelView* v, eng::Transform* body) {
    GameObject* viewport = ui::Box("Missions", body, {0.5f, 1}, {0, -1125}, {950, 1050});
    ui::AddImage(viewport, "UI/Panel", Color(0.9f, 0.86f, 0.8f), true);
    viewport->AddComponent<eng::RectMask2D>()->padding = {6, 6, 6, 6};
    auto* scroll = viewport->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    GameObject* grid = ui::Box("Grid", viewport->transform(), {0.5f, 1}, {0, 0}, {950, 100});
    auto* rt = ui::RectOf(grid);
    rt->SetPivot({0.5f, 1});
    scroll->content = rt;
    v->scrollList = scroll;
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    for (int j = 0; j < MissionsPanelView::kRows; ++j) {
        GameObject* row = resources.Instantiate("UI/MissionItem", grid->transform());
        if (!row) continue;
        row->SetName("Mission" + std::to_string(j));
        ui::RectOf(row)->SetAnchoredBox({0.5f, 1}, {0, -kListTop - kRowStep * (j + 0.5f)}, {920, 190});
        v->missions[static_cast<size_t>(j)] = row->GetComponent<MissionItemHandler>();
    }
    rt->SetSizeDelta({950, kListTop * 2 + kRowStep * MissionsPanelView::kRows});
}

}  // namespace

void BuildMissionsPanel(GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* v = root->AddComponent<MissionsPanelView>();
    v->mask = ui::Backdrop("Mask", root->transform(), 0.6f);
    GameObject* body = ui::UnfoldingBody(root->transform(), {0, -20}, {1000, 1700}, "任务");
    v->content = body->transform();
    eng::Transform* t = body->transform();
    ui::AddLabel(ui::Box("Hint", t, {0.5f, 1}, {0, -112}, {900, 56}), "完成任务，领取丰厚奖励！", 36,
                 Color(0.45f, 0.36f, 0.4f), 0);
    BuildMissionTiers(v, t);
    BuildRows(v, t);
    // Last, so it draws over the title's corner; without a shadow, which would stay while it is hidden.
    v->turnOffBtn = ui::CornerClose("TurnOffBtn", t, false);
}

}  // namespace cr

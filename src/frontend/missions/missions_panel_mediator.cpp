/*
 * Turns presses in the missions window into claims on the player data and runs its opening and
 * closing animations. Show unfolds the panel, and PlayFold supplies the animation for the way out.
 * After a successful claim the window is redrawn through UpdateViewInfo, because no notification
 * does it.
 */
#include "frontend/missions/missions_panel_mediator.h"

#include "data/data_manager.h"
#include "frontend/missions/missions_panel_view.h"
#include "services/runner/runner_control.h"
#include "shell/audio/audio_manager.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/panel_fold.h"
#include "shell/panels/view_name.h"

namespace cr {

MissionsPanelMediator::MissionsPanelMediator() : FoldingMediator(NAME) {
    viewTemplateName = ViewName::MissionsPanel;
}

MissionsPanelView* MissionsPanelMediator::View() const {
    return ViewAs<MissionsPanelView>();
}

void MissionsPanelMediator::BindUIEvent() {
    MissionsPanelView* v = View();
    if (auto* b = v->turnOffBtn.get()) b->onClick.AddListener(v, [this] { OnClick_TurnOffBtn(); });
    for (int i = 0; i < MissionsPanelView::kTiers; ++i)
        if (auto* b = v->claimBtns[static_cast<size_t>(i)].get())
            b->onClick.AddListener(v, [this, i] { OnClick_ClaimTier(i); });
    for (int j = 0; j < MissionsPanelView::kRows; ++j)
        if (MissionItemHandler* row = v->missions[static_cast<size_t>(j)].get()) {
            // Go does the same as close: it leaves the window for the menu.
            if (auto* b = row->goBtn.get()) b->onClick.AddListener(row, [this] { OnClick_TurnOffBtn(); });
            if (auto* b = row->claimBtn.get())
                b->onClick.AddListener(row, [this, j] { OnClick_ClaimMission(j); });
        }
}

// The close button stays hidden until the unfolding ends. A sequence left from an earlier show is
// killed first, so its callback cannot bring the button back too early.
void MissionsPanelMediator::Show(PNoticeInfo info) {
    TakeBack();
    ViewMediator::Show(std::move(info));
    MissionsPanelView* v = View();
    if (!v) return;
    if (auto* b = v->turnOffBtn.get()) b->gameObject()->SetActive(false);
    v->mask->gameObject()->SetActive(true);
    openAni.Kill();
    openAni = UnfoldPanel(v, v->mask.get(), v->content.get(), 0.6f, 0.5f);
    // The callback holds a reference to the button and checks it again, since the button may be
    // gone by the time the sequence ends.
    eng::Ref<eng::Button> close = v->turnOffBtn;
    openAni.AppendCallback([close] {
        if (auto* b = close.get()) b->gameObject()->SetActive(true);
    });
    if (auto* host = Constant::Instance()) host->changeState(11);
}

// Stops an unfolding still in progress, so the two animations do not both drive the mask and
// content. `folded` runs as the last step, after the mask is off.
eng::TweenHandle MissionsPanelMediator::PlayFold(std::function<void()> folded) {
    MissionsPanelView* v = View();
    openAni.Kill();
    if (auto* b = v->turnOffBtn.get()) b->gameObject()->SetActive(false);
    eng::Ref<eng::Image> mask = v->mask;
    // The mask goes with the panel; it is off before the closes run, so one that shows the panel again
    // finds it to switch on.
    return FoldPanel(v, v->mask.get(), v->content.get(), 0.35f)
        .AppendCallback([mask, folded = std::move(folded)] {
            if (auto* m = mask.get()) m->gameObject()->SetActive(false);
            folded();
        });
}

void MissionsPanelMediator::OnClick_TurnOffBtn() {
    PlaySfx("Click");
    if (auto* runner = RunnerControl::Get()) runner->SetState(GameState::InitCompete);
    GameFacade::HideView(ViewName::MissionsPanel);
}

// Rows are matched to missions by index, and the name check confirms that both still mean the same
// mission. A refused claim changes nothing on screen.
void MissionsPanelMediator::OnClick_ClaimMission(int row) {
    PlaySfx("Click");
    MissionsPanelView* v = View();
    auto* data = DataManager::TryInstance();
    if (!v || !data) return;
    const auto& active = data->GetPlayerData().currentMissions;
    const size_t j = static_cast<size_t>(row);
    MissionItemHandler* item = j < v->missions.size() ? v->missions[j].get() : nullptr;
    // A row left showing a mission of an earlier set claims nothing of the new one.
    if (!item || j >= active.size() || active[j].name != item->missionInfo.name) return;
    if (!data->ClaimMission(row)) return;
    UpdateViewInfo({});
    // The menu's mark for a mission waiting to be claimed goes out with it.
    GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
}

// The callback passed along redraws the window and sets `shown`. If the reward was collected
// without the callback having run, the redraw happens here instead, so it is not done twice.
void MissionsPanelMediator::OnClick_ClaimTier(int tier) {
    PlaySfx("Click");
    auto* data = DataManager::TryInstance();
    if (!data) return;
    bool shown = false;
    const bool collected = data->CollectMissionReward(tier, [this, &shown] {
        UpdateViewInfo({});
        shown = true;
    });
    if (collected && !shown) UpdateViewInfo({});
}

}  // namespace cr

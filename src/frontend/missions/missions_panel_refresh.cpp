// What the missions window shows: the reward card and the character the last tier wins, the tiers the
// claimed missions open (collected or waiting), and each active mission in its row.
#include "data/data_manager.h"
#include "frontend/missions/missions_panel_mediator.h"
#include "frontend/missions/missions_panel_view.h"

namespace cr {

// Redraws the whole window from the player data. The argument is not used, so callers pass an
// empty one.
void MissionsPanelMediator::UpdateViewInfo(const std::any&) {
    MissionsPanelView* v = View();
    auto* data = DataManager::TryInstance();
    if (!v || !data) return;
    const PlayerDataModel& player = data->GetPlayerData();
    const CardInfo& card = player.MissionRewardCardInfo;
    // A card without a picture path of its own falls back on its id: id 7 gives "CardFace/7".
    if (auto* icon = v->rewardCharacterIcon.get())
        icon->sprite = card.card.empty() ? "CardFace/" + std::to_string(card.id) : card.card;
    const std::string next = data->GetNeMisReChar();
    if (auto* who = v->rewardCharacter.get()) {
        who->sprite = "Icons/" + next;
        // "Default" stands for no character left to win; the picture's parent is switched, so
        // everything under it hides too.
        who->transform()->parent()->gameObject()->SetActive(next != "Default");
    }
    const int claimed = data->GetClaimedMissionCount();
    if (auto* track = v->tierTrack.get()) track->SetFillAmount(MissionsPanelView::TrackFill(claimed));
    for (int i = 0; i < MissionsPanelView::kTiers; ++i) {
        const size_t k = static_cast<size_t>(i);
        // With 2 claimed missions tiers 0 and 1 are open. Each tier shows one of hint, claim
        // button or claimed sign.
        const bool open = i < claimed, collected = data->IsRewardTierCollected(i);
        if (auto* sign = v->claimedSign[k].get()) sign->SetActive(open && collected);
        if (auto* b = v->claimBtns[k].get()) b->gameObject()->SetActive(open && !collected);
        if (auto* hint = v->tierHints[k].get()) hint->SetActive(!open);
    }
    const auto& active = player.currentMissions;
    for (size_t j = 0; j < v->missions.size(); ++j)
        if (MissionItemHandler* row = v->missions[j].get()) {
            // A row past the last active mission is hidden and keeps its old copy, which
            // OnClick_ClaimMission checks against.
            row->gameObject()->SetActive(j < active.size());
            if (j < active.size()) row->Init(active[j]);
        }
}

}  // namespace cr

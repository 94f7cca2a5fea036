// The reward tiers of the missions window: a well with a track that fills as missions are claimed and
// five stops along it, four coin rewards and the reward card with the character it wins; under each stop
// its claim button or the mark that it was collected.
#include <string>

#include "data/data_manager.h"
#include "frontend/missions/missions_panel_view.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;
using eng::GameObject;
namespace pal = ui::palette;

// Horizontal centres of the stops, measured from the middle of the well and 176 apart.
// BuildMissionTiers places the stops by this table and TrackFill reads the same numbers, so moving
// a stop moves the fill that reaches it.
constexpr float kStopX[MissionsPanelView::kTiers] = {-352, -176, 0, 176, 352};
// Half the track's width: it spans -380 to 380 and so runs 28 past the outer stops at -352 and
// 352. A stop further out than this would give a fill below 0 or above 1.
constexpr float kTrackHalf = 380;

void CoinStop(eng::Transform* stop, int tier) {
    ui::Picture("Coins", stop, {0, 40}, {110, 110}, "Icons/Coin", Color::White());
    ui::TextAt("Amount", stop, {0, -45}, {170, 54},
               "+" + std::to_string(DataManager::MissionRewardCoins(tier)), 42, pal::kGoldText, 4);
}

// Both pictures are handed to the view so that they can be changed after the build. The view's
// rewardCharacter is the portrait inside the white circle, not the circle itself.
void CardStop(MissionsPanelView* v, eng::Transform* stop) {
    GameObject* card = ui::Box("RewardCard", stop, {0.5f, 0.5f}, {0, 46}, {116, 145});
    ui::DropShadow(card, 3, 6, 0.3f);
    v->rewardCharacterIcon = ui::AddImage(card, "CardFace/401");
    auto* who = ui::Picture("RewardCharacter", stop, {58, -22}, {84, 84}, "UI/Circle", Color::White());
    ui::Picture("Portrait", who->transform(), {0, 0}, {70, 70}, "Icons/Default", Color::White());
    v->rewardCharacter = who->transform()->Find("Portrait")->gameObject()->GetComponent<eng::Image>();
}

// The button, the collected mark and the hint are all built at the same spot, 120 below the stop's
// centre, and nothing here picks between them. Whoever fills the view has to show the one that
// fits the tier's state. The hint counts from one: tier 0 asks for 1 mission, tier 4 for 5.
void ClaimParts(MissionsPanelView* v, eng::Transform* stop, int tier) {
    const size_t i = static_cast<size_t>(tier);
    v->claimBtns[i] = ui::FlatButton("ClaimBtn", stop, {0, -120}, {150, 72}, "Green", "领取");
    auto* mark =
        ui::Picture("ClaimedSign", stop, {0, -120}, {150, 72}, "UI/Panel", Color(0.2f, 0.62f, 0.26f, 0.9f));
    mark->type = eng::ImageType::Sliced;
    ui::Picture("Tick", mark->transform(), {-44, 0}, {44, 44}, "Icons/Tick", Color::White());
    ui::TextAt("Text", mark->transform(), {18, 0}, {100, 60}, "已领", 32, Color::White(), 2);
    v->claimedSign[i] = mark->gameObject();
    auto* hint = ui::TextAt("Hint", stop, {0, -120}, {170, 60}, "完成" + std::to_string(tier + 1) + "个", 32,
                            Color(0.55f, 0.45f, 0.4f));
    v->tierHints[i] = hint->gameObject();
}

}  // namespace

// Turns a stop's position into a share of the track's width. With 3 claimed the stop is at 0,
// giving (0 + 380) / 760 = 0.5; with 1 claimed it is 28 / 760, about 0.04. At five the track is
// simply full, where the formula would stop at about 0.96. The two early returns also keep the
// index inside the table for counts out of range.
float MissionsPanelView::TrackFill(int claimed) {
    if (claimed <= 0) return 0;
    if (claimed >= kTiers) return 1;
    return (kStopX[claimed - 1] + kTrackHalf) / (2 * kTrackHalf);
}

void BuildMissionTiers(MissionsPanelView* v, eng::Transform* body) {
    GameObject* well = ui::Box("Rewards", body, {0.5f, 1}, {0, -370}, {950, 440});
    ui::AddImage(well, "UI/Panel", pal::kWell);
    eng::Transform* t = well->transform();
    ui::AddLabel(ui::Box("Title", t, {0.5f, 1}, {0, -38}, {600, 56}), "任务奖励", 40, pal::kBrownInk, 0);
    GameObject* track = ui::Box("Track", t, {0.5f, 0.5f}, {0, 10}, {2 * kTrackHalf, 26});
    ui::AddImage(track, "UI/Panel", Color(0.55f, 0.42f, 0.32f, 0.6f));
    auto* fill = ui::AddImage(ui::Fill("Fill", track->transform(), 4), "");
    fill->SetColor(Color(1, 0.75f, 0.2f));
    fill->type = eng::ImageType::Filled;
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->fillOrigin = eng::Image::OriginHorizontal::Left;
    v->tierTrack = fill;
    for (int tier = 0; tier < MissionsPanelView::kTiers; ++tier) {
        GameObject* stop =
            ui::Box("Tier" + std::to_string(tier), t, {0.5f, 0.5f}, {kStopX[tier], -20}, {170, 300});
        // Tiers 0 to 3 pay coins; the last, tier 4, gets the card and the character.
        if (tier < MissionsPanelView::kTiers - 1)
            CoinStop(stop->transform(), tier);
        else
            CardStop(v, stop->transform());
        ClaimParts(v, stop->transform(), tier);
    }
}

}  // namespace cr

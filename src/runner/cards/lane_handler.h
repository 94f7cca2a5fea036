#pragma once
// One battle lane as the player sees it: the enemy card walking in, the player's slot with its stat labels,
// the lane's colour, and the reset for a battle revive.
#include "data/config_records.h"
#include "platform/core/core.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/routine/routine.h"

namespace cr {

class CardHolder;

class LaneHandler : public eng::Component {
public:
    const char* TypeName() const override { return "LaneHandler"; }
    std::string DescribeJson() const override;

    // A new enemy card of `info` comes in from the spawn point and stops at the lane's end.
    void EnemyCardGameOut(const CardInfo& info);
    // The player's card sits in the lane: its stats are shown.
    void InitPlayerMonster(CardHolder* card);
    // Battle revive: a fresh enemy card of `info`, the player's slot empty, the lane idle.
    void ResetLane(const CardInfo& info);
    void SetLaneColor(const eng::Color& c);
    // Starts the duel of the two cards (a running one stops first).
    void Battle();
    // Won only when the player's card has more hit points left than the enemy card, and never after a
    // duel that could not end.
    bool GetBattleResult() const;
    // The rewarded refresh: a placed card of monster level 1 or lower shows its face and price again.
    void RefreshPlayerCard();
    // The start look: blue, "VS", no stats.
    void ResetDisplay();

    eng::Ref<eng::TextMesh> playerHp, playerAtk, playerDef, enemyHp, enemyAtk, enemyDef, vs;
    eng::Ref<eng::Transform> playerPos, spawnPos, enemyEndPos;
    eng::Ref<eng::MeshRenderer> battleRoad;
    eng::Ref<CardHolder> enemyCardHolder, playerCardHolder;
    // The player slot's pick volume on the slot layer.
    eng::Ref<eng::Collider> slotCollider;
    bool battling = false;
    // The last duel could not end (neither card could wound the other) and was called a tie.
    bool stalemate = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPickUpCard(CardHolder* card);
    void ShowPlayerTexts(bool show);
    void ShowEnemyTexts(bool show);
    eng::Routine Duel();
};

}  // namespace cr

namespace cr {

// Dresses a battle lane object with its display: stat labels beside both slots, the "VS" mark between them,
// and the references to its children "PlayerSlot" (where the player's card sits), "EnemySlot" (where the
// enemy card stops; it comes in from behind it) and "Strip" (the lane's road).
LaneHandler* AddLaneDisplay(eng::GameObject* lane);

}  // namespace cr

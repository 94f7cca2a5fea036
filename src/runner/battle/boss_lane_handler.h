#pragma once
// The boss lane: one boss card with triple hit points against three slots filled from the card library.
// All three slot cards strike the boss together; the roads show the predicted, then the final outcome.
#include <vector>

#include "data/config_records.h"
#include "platform/anim/anim.h"
#include "platform/core/core.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/routine/routine.h"

namespace cr {

class CardHolder;

class BossLaneHandler : public eng::Component {
public:
    const char* TypeName() const override { return "BossLaneHandler"; }
    std::string DescribeJson() const override;

    // The boss card of `card` comes in from the spawn point (out-back) with the boss model behind it.
    void BossCameOut(const CardInfo& card);
    // The slot card of a slot collider; null for an empty slot or a collider that is no slot.
    CardHolder* GetCardHolder(const eng::Collider* collider) const;
    // Where a slot's card sits (null for a collider that is no slot).
    eng::Transform* GetPlayerPos(const eng::Collider* collider) const;
    bool IsSlot(const eng::Collider* collider) const { return SlotOf(collider) >= 0; }
    // A card enters the slot of `collider`.
    void InitPlayerMonster(CardHolder* card, const eng::Collider* collider);
    // Hides the slot's texts and forgets its card.
    void ResetCardInfo(const eng::Collider* collider);
    // Starts the boss duel (a running one stops first).
    void Battle();
    // Won when the boss has fewer hit points left than the three slot cards together, and never after a
    // duel that could not end.
    bool GetBattleResult() const;
    // Battle revive: a fresh boss of `card`, the slot cards refunded and gone.
    void ResetLane(const CardInfo& card);
    // The rewarded refresh: slot cards of monster level 1 or lower go up a level and show again.
    void UpdateCard();
    // Road colour by the slot cards' hit points against the boss's.
    void RecolourByPrediction();
    void SetRoadColor(const eng::Color& c);
    int SlotHpSum() const;
    // The start look: "VS", no stats, blue roads.
    void ResetDisplay();
    // Marks the empty slots as out of the power's reach: the library has no card left it pays for, and
    // the boss is fought without them.
    void ShowPowerShort(bool shown);

    eng::Ref<eng::TextMesh> vs, enemyHp, enemyAtk, enemyDef;
    eng::Ref<eng::TextMesh> playerHp_L, playerHp_M, playerHp_R, playerAtk_L, playerAtk_M, playerAtk_R;
    eng::Ref<eng::TextMesh> playerDef_L, playerDef_M, playerDef_R;
    eng::Ref<eng::TextMesh> powerShort_L, powerShort_M, powerShort_R;
    eng::Ref<eng::Collider> leftCollider, midCollider, rightCollider;
    eng::Ref<eng::Transform> leftPos, midPos, rightPos, enemySpawnPos, enemyEndPos;
    std::vector<eng::Ref<eng::MeshRenderer>> battleRoads;
    eng::Ref<CardHolder> bossCardHolder;
    eng::Ref<eng::Animator> boss;
    eng::Ref<CardHolder> leftPlayerCardHolder, midPlayerCardHolder, rightPlayerCardHolder;
    bool battling = false;
    // The last duel could not end (no blow either way could wound) and was called a tie.
    bool stalemate = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int SlotOf(const eng::Collider* collider) const;
    eng::Ref<CardHolder>& Holder(int slot);
    const eng::Ref<CardHolder>& Holder(int slot) const;
    void ShowSlotTexts(int slot, bool show);
    void SetSlotTexts(int slot, const CardHolder& card);
    void ShowBossTexts(bool show);
    void OnPickUpCard(CardHolder* card);
    void SpawnBossModel();
    eng::Routine Duel();
};

// Dresses the boss lane object with its display: texts, slot colliders and card positions over the
// children "BossSlot0..2" (left to right), the boss stop "BossPad", and its roads ("Strip", "Road*").
BossLaneHandler* AddBossLaneDisplay(eng::GameObject* lane);

}  // namespace cr

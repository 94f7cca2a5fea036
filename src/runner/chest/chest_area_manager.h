#pragma once
// The chest ceremony after a won level: the chest area of the runner scene shows a chest that waits to be
// unlocked with the keys of the run, opens, hands out a collection card and may be upgraded once by a
// rewarded video for a second, stronger card. The buttons are on the "ChestPanel" overlay; the chest
// animation's markers (relayed by ChestAreaAniEvent) and the panel's bus events drive the steps.
#include <functional>
#include <string>

#include "data/config_records.h"
#include "platform/anim/anim.h"
#include "platform/core/core.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace cr {

class ChestAreaManager : public eng::Component {
public:
    const char* TypeName() const override { return "ChestAreaManager"; }
    std::string DescribeJson() const override;
    // The chest area of the runner scene; null when the scene has none.
    static ChestAreaManager* Instance() { return eng::InstanceSlot<ChestAreaManager>::Get(); }

    // Starts the ceremony when the player holds at least 4 keys and fewer than 19 chests were opened;
    // otherwise (or when the area is incomplete) runs `callback` at once. The callback runs at most once.
    void Init(std::function<void()> callback);

    // Animation markers: the chest waits for the tap; the reward comes out.
    void StopBox();
    void ShowGifts();

    // Whether the ceremony is under way (shown and not left yet).
    bool running() const { return static_cast<bool>(finishCallBack); }
    // "normal" or "upgraded": the chest model shown now.
    std::string shownModel() const;

    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> chest, chest_update;
    eng::Ref<eng::Transform> chestObjectInside;
    eng::Ref<eng::Animator> chestAni;
    eng::Ref<eng::GameObject> chestCard;
    eng::Ref<eng::SpriteRenderer> cardImage, cardSign;
    // The frame around the picture, in the reward's level colour.
    eng::Ref<eng::SpriteRenderer> cardFrame;
    eng::Ref<eng::TextMesh> cardName, cardHp, cardAtk, cardDef;
    CardInfo card;

    std::string chestAnim = "ChestAnim";
    std::string chestTrans = "ChestTrans";
    std::string chestUpgradeAnim = "ChestUpgradeAnim";
    std::string chestRewardedAnim = "ChestRewardedAnim";
    std::string chestUpgradeRewardedAnim = "ChestUpgradeRewardedAnim";

    std::function<void()> finishCallBack;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClickTapToUnLock();
    void OnClickClaimChest();
    void OnOneMoreChest();
    void OnExitChestPanel();
    void FillCard();
    void RevealCard();
    void ClearInside();
    void Leave();
    bool Complete() const;
};

}  // namespace cr

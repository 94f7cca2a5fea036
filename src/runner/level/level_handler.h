#pragma once
// The root component of a road layout: builds the level (theme, block contents, character, end-of-road
// volumes, battle place), applies the player's steering during the run and plays the character's
// animations.
#include <memory>

#include "platform/audio/audio.h"
#include "platform/core/core.h"
#include "platform/physics/physics.h"
#include "platform/spline/spline.h"

namespace cr {

class BattlePlaceHandler;
class CardHolder;
class ColliderEvent;
class PlayerParent;

// Guards the character swap: a swap asked for while one is under way runs right after it.
struct CharacterSwapLock {
    bool held = false;
    bool pending = false;
};

class LevelHandler : public eng::Component {
public:
    const char* TypeName() const override { return "LevelHandler"; }
    std::string DescribeJson() const override;

    // References set by the layout.
    eng::Ref<eng::SplineFollower> runingHolder;
    eng::Ref<eng::Transform> bossPlaceRoot;
    eng::Ref<PlayerParent> playerParent;
    eng::Ref<eng::SplineMeshDeformer> road;
    eng::Ref<eng::Transform> RoadBlockRoot;
    eng::Ref<ColliderEvent> finishCollider;
    eng::Ref<ColliderEvent> fightCollider;
    eng::Ref<BattlePlaceHandler> battlePlaceHandler;
    eng::Ref<eng::Transform> playerCardsHodler;
    eng::Ref<eng::Transform> preRoadRoot;
    // Run values.
    float horOffset = 0;  // -2..2
    float verOffset = 0;
    float verSpeed = 5;
    float horSpeed = 5;
    eng::Ref<eng::AudioSource> footSound;
    // The process-wide swap guard (one per context).
    static CharacterSwapLock& Lock();

    // Builds the level once, after the layout is created.
    void Init();
    // One fixed step of steering.
    void PlayerControl();
    // A road card was bought.
    void GetCard(CardHolder* cardHolder);
    // Restores the hand after a battle revive.
    void ReSetPlayerCards();

    void CharacterRunState();
    void CharacterObstacleHit();
    void CharacterCheer();
    void CharacterLookBack();
    void CharacterIdle();
    void CharacterHitAndFall();
    void CharacterGetUp();

    // Puts the player record's character on the road (at build and on "ChangeCharacter").
    void OnChangeCharacter();

protected:
    void OnDestroy() override;

public:
    // The theme the level was dressed in, and its current character model.
    int themeIndex() const { return theme_; }
    eng::GameObject* characterModel() const { return character_.get(); }

private:
    void ApplyTheme();
    void FillRoadBlocks();
    void OnFinishEnter(eng::Collider* other);
    void OnFightEnter(eng::Collider* other);
    void CrossFade(const char* state, float seconds);
    void StopFootSound();
    void SwapCharacter();

    int theme_ = 0;
    eng::Ref<eng::GameObject> character_;
};

}  // namespace cr

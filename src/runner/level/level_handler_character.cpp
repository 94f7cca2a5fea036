// The character on the road: its animations and sounds, and the swap to another model.
#include "data/data_manager.h"
#include "platform/resources/resources.h"
#include "runner/level/level_handler.h"
#include "runner/level/player_parent.h"
#include "shell/audio/audio_manager.h"

namespace cr {

// Does nothing while there is no character model or it has no animator, so the callers below need
// no check for that.
void LevelHandler::CrossFade(const char* state, float seconds) {
    if (playerParent && playerParent->characterAni) playerParent->characterAni->CrossFade(state, seconds);
}

// Clearing the reference makes a repeated call harmless, which matters because both idling and
// falling end here.
void LevelHandler::StopFootSound() {
    if (auto* audio = AudioManager::Instance(); audio && footSound) audio->StopLoopBySource(footSound.get());
    footSound.reset();
}

void LevelHandler::CharacterRunState() {
    CrossFade("Run Blend", 0.1f);
    if (playerParent && playerParent->characterAni) playerParent->characterAni->SetFloat("RunBlend", 1);
    // A second start (after a revive) replaces the loop rather than stacking another one.
    StopFootSound();
    if (auto* audio = AudioManager::Instance()) footSound = audio->PlayLoop("FootSound");
}

// Leaves the footstep loop playing, unlike the fall, so a stumble does not silence the run.
void LevelHandler::CharacterObstacleHit() {
    CrossFade("ObstacleHit", 0.1f);
    if (auto* audio = AudioManager::Instance()) audio->PlaySound("TouchingObstacles");
}

// Shares the "Blend Tree" state with CharacterLookBack: this one draws the "Blend" value at
// random, the other fixes it at 3. The value is set before the fade so the state starts with the
// right clip.
void LevelHandler::CharacterCheer() {
    if (playerParent && playerParent->characterAni)
        playerParent->characterAni->SetFloat(
            "Blend", static_cast<float>(eng::Context::Current().random().Range(0, 4)));
    CrossFade("Blend Tree", 0.1f);
}

void LevelHandler::CharacterLookBack() {
    if (playerParent && playerParent->characterAni) playerParent->characterAni->SetFloat("Blend", 3);
    CrossFade("Blend Tree", 0.1f);
}

void LevelHandler::CharacterIdle() {
    CrossFade("Thinker_IdleAnim", 0.1f);
    StopFootSound();
}

void LevelHandler::CharacterHitAndFall() {
    CrossFade("HitAndFall", 0.1f);
    StopFootSound();
    if (auto* audio = AudioManager::Instance()) audio->PlaySound("FallToTheGround");
}

// Footsteps stay off until CharacterRunState starts them again.
void LevelHandler::CharacterGetUp() {
    CrossFade("GetUp", 0.3f);
}

// If a change arrives while SwapCharacter is running, the nested call just sets `pending` and
// returns, and the outer loop swaps once more. Several nested requests merge into one extra pass,
// which reads the character name afresh and so ends on the latest choice.
void LevelHandler::OnChangeCharacter() {
    CharacterSwapLock& lock = Lock();
    if (lock.held) {
        lock.pending = true;
        return;
    }
    lock.held = true;
    do {
        lock.pending = false;
        SwapCharacter();
    } while (lock.pending);
    lock.held = false;
}

void LevelHandler::SwapCharacter() {
    if (!playerParent) return;
    if (character_) eng::Destroy(character_.get());
    character_.reset();
    // Both references are emptied before loading, so if the new model cannot be created the
    // animation calls do nothing instead of driving the old one.
    playerParent->characterAni.reset();
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    eng::GameObject* model =
        resources.Instantiate("Character/" + DataManager::PlayerData().character, playerParent->transform());
    if (!model) return;
    model->transform()->SetLocalPosition({0, 0, 0});
    // The identity rotation, with w written first.
    model->transform()->SetLocalRotation({1, 0, 0, 0});
    character_ = model;
    playerParent->characterAni = model->GetComponentInChildren<eng::Animator>(true);
}

}  // namespace cr

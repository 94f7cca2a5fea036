#pragma once
// The player's avatar in the arcade: the worn character walked by the panel's joystick on the character
// controller, the follow camera with its four zoom steps, the carried stack of collect points on its
// back, the scooter, and the three grants through which every part of the arcade pays the player.
#include <memory>
#include <string>
#include <vector>

#include "arcade/carry_object.h"
#include "platform/anim/anim.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/particle_effect.h"
#include "platform/ui/joystick.h"

namespace cr {

class ArcPlayerController : public eng::Component {
public:
    const char* TypeName() const override { return "ArcPlayerController"; }
    std::string DescribeJson() const override;

    // Freezes (true) or releases (false) the avatar while a sub-panel is open.
    void IsShowPanel(bool state);
    // One coin of the truck's pile jumps onto the avatar and counts when it lands.
    void GetCoin(eng::GameObject* coin);
    void GetCoin(int count);
    // Props of level 1 to 3 into the stock, stored at once (any other level changes nothing).
    void GetProp(int lv, int count);
    // A piece joins the top of the carried stack: it jumps onto the holder and is counted at once.
    void AddToStack(CarryObject* item);
    // The top-most carried collect point, taken off the stack (null when none is carried); the caller
    // moves it away.
    CarryObject* TakeLastCube();
    // Where the n-th stacked piece sits on the holder.
    static eng::Vector3 StackPlace(int index) { return {0, static_cast<float>(index) * 0.25f, 0}; }
    int CarriedCount() const;

    eng::Ref<eng::CharacterController> cc;
    eng::Ref<eng::Joystick> joystick;
    eng::Ref<eng::Animator> playerAni;
    eng::Ref<eng::Camera> playerCam;
    eng::Ref<eng::ParticleEffect> magicEnchantYellow;
    eng::Ref<eng::ParticleEffect> smokeWhiteTrail;
    eng::Ref<eng::GameObject> scooter;
    eng::Ref<eng::GameObject> objectHolder;
    eng::Vector3 cameraOffset{0, 10.5f, -9.5f};
    float RotationSmoothTime = 0.12f;
    float _rotationVelocity = 0;
    eng::Ref<eng::AudioSource> footSound;
    // Change it through AddToStack and TakeLastCube, which keep `carried` in step.
    std::vector<eng::Ref<CarryObject>> capObjects;
    // Stored copies of the carried items, bottom first. Shared, so that whoever writes the visit back at
    // scene end still reads them once the scene's objects are gone.
    std::shared_ptr<std::vector<SCarryObject>> carried = std::make_shared<std::vector<SCarryObject>>();
    bool isShowPanel = false;
    // The connect band whose input side the avatar last entered; set by that band, read by the prop panel.
    eng::Ref<eng::Component> arcBand;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetUpModel();
    void ApplyScooter();
    void Move(eng::Vector2 direction, float dt);
    void OnAniState(bool enter, eng::Animator* animator, const eng::AnimatorStateInfo& info);
    void PoseCarry(float dt);
    float moveSpeed_ = 0;
    float carryWeight_ = 0;
};

}  // namespace cr

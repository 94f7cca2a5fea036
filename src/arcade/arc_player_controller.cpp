/*
 * Sets up the arcade avatar and ties its animation, dust, footsteps and scooter to the game's
 * events. Waking subscribes to the bus, builds the model, applies the scooter's state and then
 * asks for the joystick. Running events make a round trip: the relay put on the model sends them
 * to the bus, and they come back to OnAniState. The playerAni reference joins these parts, being
 * set with the model, compared with each event's animator and used to stop the walk when a panel
 * opens.
 */
#include "arcade/arc_player_controller.h"

#include <nlohmann/json.hpp>

#include "arcade/animator_state_event.h"
#include "data/data_manager.h"
#include "platform/resources/resources.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/widgets/transform_extensions.h"

namespace cr {

namespace {
using AniArgs = Listener<eng::Animator*, eng::AnimatorStateInfo, int>;
// The values are not read here; the addresses are what is passed as keys. Four separate variables
// guarantee four different addresses, so keep them apart although they hold the same number.
const int kJoystickKey = 0, kScooterKey = 0, kEnterKey = 0, kExitKey = 0;
}  // namespace

void ArcPlayerController::Awake() {
    isShowPanel = false;
    auto& bus = EventManager::Instance();
    bus.AddEventListener<eng::Joystick*>(
        EventName::RegisterArcJoyStick,
        Listener<eng::Joystick*>::Bound(this, &kJoystickKey, [this](eng::Joystick* j) { joystick = j; }));
    bus.AddEventListener<>(EventName::UnLockScooter, Listener<>::Bound(this, &kScooterKey, [this] { ApplyScooter(); }));
    bus.AddEventListener(EventName::AniStateEnter,
                         AniArgs::Bound(this, &kEnterKey, [this](eng::Animator* a, eng::AnimatorStateInfo i, int) {
                             OnAniState(true, a, i);
                         }));
    bus.AddEventListener(EventName::AniStateExit,
                         AniArgs::Bound(this, &kExitKey, [this](eng::Animator* a, eng::AnimatorStateInfo i, int) {
                             OnAniState(false, a, i);
                         }));
    SetUpModel();
    ApplyScooter();
    // Sent last, when the joystick listener is already in place, so that an answer given during
    // this very call is not missed.
    GameFacade::Send(PNotice::GET_JOYSTICK);
}

void ArcPlayerController::SetUpModel() {
    if (auto* old = playerAni.get()) eng::Destroy(old->gameObject());
    auto& ctx = eng::Context::Current();
    const std::string path = "Character/" + DataManager::GetCharacter();
    eng::GameObject* model = ctx.Service<eng::Resources>().Instantiate(path, transform());
    if (!model) return;
    model->transform()->SetLocalPosition({0, 0, 0});
    model->transform()->SetLocalRotation(eng::Quaternion(1, 0, 0, 0));
    auto* animator = model->GetOrAddComponent<eng::Animator>();
    animator->applyRootMotion = false;
    animator->controller = ctx.Service<eng::AnimatorControllerRegistry>().Load("AnimatorController/Player");
    animator->Rebind();
    // The relay looks for the animator in its Start, so the animator must be on this same object,
    // as it is by now.
    model->AddComponent<AnimatorStateEvent>();
    playerAni = animator;
    eng::Transform* spine = TransformExtensions::FindChildRecursivelyFuzzy(model->transform(), "Spine");
    if (!spine) {
        eng::LogWarning("没有找到脊柱物体");
        return;
    }
    if (auto* holder = objectHolder.get()) holder->transform()->SetParent(spine, true);
}

void ArcPlayerController::ApplyScooter() {
    // The record stores the locked state, so it is inverted here. Awake calls this for the saved
    // state and the unlock event calls it again.
    const bool unlocked = !DataManager::ArcData().scooterOnLock;
    if (auto* s = scooter.get()) s->SetActive(unlocked);
    eng::LogWarning(unlocked ? "滑板车已解锁" : "滑板车wei解锁");
}

void ArcPlayerController::IsShowPanel(bool state) {
    isShowPanel = state;
    // Only opening does more than set the flag: it zeroes both the stored speed and the animator's
    // parameter, so the avatar does not keep walking in place behind the panel. Closing restores
    // no speed.
    if (!state) return;
    moveSpeed_ = 0;
    if (auto* a = playerAni.get()) a->SetFloat("MoveSpeed", 0);
}

void ArcPlayerController::OnAniState(bool enter, eng::Animator* animator, const eng::AnimatorStateInfo& info) {
    // The bus carries the states of every animator that has a relay, hence the comparison with our
    // own. Dust and footsteps belong to running on foot, so nothing happens once the scooter is
    // unlocked.
    if (animator != playerAni.get() || !DataManager::ArcData().scooterOnLock || !info.IsName("Running")) return;
    auto* audio = AudioManager::Instance();
    if (enter) {
        if (auto* dust = smokeWhiteTrail.get()) dust->Play();
        // A loop already held is kept; starting another would overwrite the only reference through
        // which the first can be stopped.
        if (audio && !footSound) footSound = audio->PlayLoop("FootSound");
    } else {
        if (auto* dust = smokeWhiteTrail.get()) dust->Stop();
        if (audio && footSound) audio->StopLoopBySource(footSound.get());
        footSound = nullptr;
    }
}

void ArcPlayerController::OnDestroy() {
    // The loop's player belongs to the audio manager, which outlives the scene.
    if (auto* audio = AudioManager::Instance(); audio && footSound) audio->StopLoopBySource(footSound.get());
}

std::string ArcPlayerController::DescribeJson() const {
    return nlohmann::json{{"carried", CarriedCount()}, {"isShowPanel", isShowPanel}, {"joystick", bool(joystick)}}
        .dump();
}

}  // namespace cr

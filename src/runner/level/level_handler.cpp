/*
 * Takes a level from construction to the start of its battle. Init dresses the road, fills its
 * blocks, hooks up the two trigger volumes and places the character. During the run PlayerControl
 * turns pointer movement into `horOffset`, which the finish trigger later brings back to the
 * centre. The fight trigger then idles the character, changes the camera and hands over to the
 * game manager's battle.
 */
#include "runner/level/level_handler.h"

#include "data/data_manager.h"
#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "platform/tween/tween.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/camera/g_cam_manager.h"
#include "runner/game_manager.h"
#include "runner/level/player_parent.h"
#include "runner/level/road_block_filler.h"
#include "runner/level/road_block_type.h"
#include "runner/level/water_handler.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"
#include "shell/widgets/collider_event.h"

namespace cr {

CharacterSwapLock& LevelHandler::Lock() {
    return eng::Context::Current().Service<CharacterSwapLock>();
}

// Meant to run once per level, since it adds trigger handlers and an event listener. The theme
// comes first because ApplyTheme and the boss place choice read it.
void LevelHandler::Init() {
    theme_ = CurrentThemeIndex();
    ApplyTheme();
    if (runingHolder) runingHolder->SetDistance(0);
    if (playerParent) playerParent->transform()->SetLocalPosition({0, 0, 0});
    if (bossPlaceRoot)
        for (int i = 0; i < bossPlaceRoot->childCount(); ++i)
            bossPlaceRoot->GetChild(i)->gameObject()->SetActive(i == theme_);
    // Shows the child whose position equals the theme index and hides the rest; an index past the
    // last child leaves them all hidden.
    FillRoadBlocks();
    if (auto* cams = GCamManager::Instance(); cams && playerParent)
        cams->SetTargetToAll(playerParent->transform());
    if (finishCollider) finishCollider->AddTriggerEnter(this, [this](eng::Collider* c) { OnFinishEnter(c); });
    if (fightCollider) fightCollider->AddTriggerEnter(this, [this](eng::Collider* c) { OnFightEnter(c); });
    horOffset = verOffset = 0;
    if (runingHolder) {
        runingHolder->IsRunning = false;
        runingHolder->IsLoop = false;
        runingHolder->Speed = verSpeed;
    }
    // The listener covers later changes; the direct call at the end of Init places the first
    // character.
    EventManager::Instance().AddEventListener(EventName::ChangeCharacter, this,
                                              &LevelHandler::OnChangeCharacter);
    if (battlePlaceHandler) battlePlaceHandler->InitBattlePlace();
    OnChangeCharacter();
}

void LevelHandler::ApplyTheme() {
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    eng::GameObject* model = resources.Instantiate("Models/RoadBlock_" + std::to_string(theme_), transform());
    auto* renderer = model ? model->GetComponent<eng::MeshRenderer>() : nullptr;
    if (!renderer) return;
    // The cast drops const without copying, so the pre-road holders share the very mesh of the
    // loaded model, and an edit through one pointer would show in the others.
    auto mesh = std::const_pointer_cast<eng::Mesh>(renderer->mesh);
    model->SetActive(false);
    if (road) {
        road->SetSourceMesh(mesh);
        road->Rebuild();
    }
    if (preRoadRoot)
        for (auto* holder : preRoadRoot->gameObject()->GetComponentsInChildren<eng::MeshRenderer>(true))
            holder->mesh = mesh;
}

void LevelHandler::FillRoadBlocks() {
    if (!RoadBlockRoot) return;
    // The `cr::` is needed: inside the class the plain name finds this member function, which
    // hides the free one.
    cr::FillRoadBlocks(RoadBlockRoot->gameObject()->GetComponentsInChildren<RoadBlockType>(true),
                       DataManager::GetLv());
}

void LevelHandler::PlayerControl() {
    auto& ctx = eng::Context::Current();
    auto& input = ctx.Service<eng::Input>();
    const float axis = input.GetMouseButton(0) ? input.GetAxis("Mouse X") : 0;
    const float step = ctx.time().fixedDeltaTime();
    // With the button up `axis` is 0 and the offset stays where it was. Held, an axis of 1 with a
    // step of 0.02 and a speed of 5 adds 0.1, until the clamp at 2.
    horOffset = std::clamp(horOffset + axis * step * horSpeed, -2.f, 2.f);
    if (!playerParent) return;
    eng::Transform* t = playerParent->transform();
    const eng::Vector3 target(horOffset, 0, verOffset);
    // The cap at 1 prevents overshoot: a step of 0.02 gives 2, cut to 1, which lands on the target
    // at once, while 0.005 would cover half the distance.
    t->SetLocalPosition(glm::mix(t->localPosition(), target, std::min(step * 100, 1.f)));
}

void LevelHandler::OnFinishEnter(eng::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    CharacterLookBack();
    if (auto* cams = GCamManager::Instance(); cams && playerParent)
        cams->ChangeCamera(cams->CMIdle.get(), playerParent->transform());
    if (auto* gm = GameManager::Instance()) gm->allowControl = false;
    // The offset is eased along with the position because PlayerControl builds its target from it;
    // a stale 1.5 would pull the player off centre again at the next steering step.
    eng::Tweens::To(
        this, [this] { return horOffset; }, [this](float v) { horOffset = v; }, 0.f, 0.5f);
    if (playerParent) eng::Tweens::DOLocalMove(playerParent->transform(), {0, 0, 0}, 0.5f);
}

void LevelHandler::OnFightEnter(eng::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    CharacterIdle();
    if (auto* cams = GCamManager::Instance(); cams && playerParent)
        cams->ChangeCamera(cams->CMPlacement.get(), playerParent->transform());
    // The pose and camera change at once, while the panels and battle wait for this callback. It
    // looks the game manager up when it runs, so a missing one is tolerated.
    EventManager::DGInvoke(
        1,
        [] {
            GameFacade::HideView(ViewName::CurrencyPanel);
            GameFacade::Send(PNotice::SHOW_FIGHTPANEL);
            if (auto* gm = GameManager::Instance()) gm->InitBattle();
        },
        this);
}

// Undoes Init's event registration, which refers to this object, and ends the footstep loop, which
// the audio manager plays.
void LevelHandler::OnDestroy() {
    EventManager::Instance().RemoveEventListener(EventName::ChangeCharacter, this,
                                                 &LevelHandler::OnChangeCharacter);
    StopFootSound();
}

std::string LevelHandler::DescribeJson() const {
    return "{\"horOffset\":" + std::to_string(horOffset) + ",\"theme\":" + std::to_string(theme_) + "}";
}

}  // namespace cr

#include "arcade/arcade_idle_manager.h"

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/saturate.h"
#include "platform/tween/tween.h"
#include "services/guide/guide_manager.h"
#include "services/pools/collect_point_pool.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_mediator.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {
// More pieces than a pile can usefully show are not built: the count stays in the record meanwhile, and
// the scene end stores at most oriPointMaxNum of them anyway.
constexpr int kMaxPileBuilt = 1000;
bool IsShown(const char* panel) {
    if (!GameFacade::Exists()) return false;
    auto* m = dynamic_cast<ViewMediator*>(GameFacade::Instance().RetrieveMediator(std::string(panel) + "Mediator"));
    return m && m->IsShown();
}

}  // namespace

bool ArcadeIdleManager::IsPlayer(const eng::Collider* other) {
    return other && other->gameObject()->CompareTag("Player");
}

bool ArcadeIdleManager::ArcGuideRuns() {
    auto* self = Instance();
    return self && self->guideDirector && GuideManager::Guiding();
}

void ArcadeIdleManager::WireTickZone(ColliderEvent* zone, eng::Object* owner, arc::TrigTimer* timer,
                                     std::function<void()> action) {
    if (!zone) return;
    zone->AddTriggerEnter(owner, [timer](eng::Collider* other) {
        if (IsPlayer(other)) timer->Reset();
    });
    zone->AddTriggerStay(owner, [timer, action = std::move(action)](eng::Collider* other) {
        if (IsPlayer(other) && timer->Tick(eng::Context::Current().time().deltaTime())) action();
    });
}

void ArcadeIdleManager::Awake() {
    eng::InstanceSlot<ArcadeIdleManager>::Set(this);
    // The runner's bars and menus that a scene change left up have nothing to show here.
    for (const char* panel : {ViewName::MenuPanel, ViewName::EnvUI, ViewName::GemPanel, ViewName::CurrencyPanel,
                              ViewName::GameplayPanel})
        if (IsShown(panel)) GameFacade::HideView(panel);
    GameFacade::ShowView(ViewName::ArcadeIdlePanel);
    if (auto* audio = AudioManager::Instance()) audio->SetBkMusic("Bgm");
    EventManager::Instance().AddEventListener(EventName::ChangeZoom, this, &ArcadeIdleManager::OnChangeZoom);
    if (auto* corner = upgradeArea.get()) {
        corner->AddTriggerEnter(this, [](eng::Collider* other) {
            if (IsPlayer(other)) GameFacade::ShowView(ViewName::UpgradePanel);
        });
        corner->AddTriggerExit(this, [](eng::Collider* other) {
            if (IsPlayer(other)) GameFacade::HideView(ViewName::UpgradePanel);
        });
    }
    WireTickZone(sellItemCollectPointCard.get(), this, &pickup, [this] { PickUpTick(); });
}

void ArcadeIdleManager::Start() {
    BuildPile();
    if (auto* p = playerController.get()) carried_ = p->carried;
    GameFacade::HideView(ViewName::TransitionPanel);
}

void ArcadeIdleManager::BuildPile() {
    collectpoints.clear();
    auto* pool = CollectPointPool::Instance();
    auto* zone = sellItemCollectPointCard.get();
    if (!pool || !zone) return;
    eng::Transform* pile = zone->transform();
    const int count = DataManager::ArcData().oriPointNum;
    if (count > kMaxPileBuilt)
        eng::LogWarning("main pile: " + std::to_string(count) + " pieces, " + std::to_string(kMaxPileBuilt) +
                        " built");
    for (int n = 0; n < std::min(count, kMaxPileBuilt); ++n) {
        eng::GameObject* piece = pool->Get();
        if (!piece) return;
        piece->SetActive(true);
        piece->transform()->SetParent(pile, true);
        piece->transform()->SetLocalRotation(eng::Quaternion(1, 0, 0, 0));
        piece->transform()->SetPosition(arc::PilePlace(pile->position(), pile->right(), pile->forward(), n));
        collectpoints.emplace_back(piece);
    }
    unbuilt_ = std::max(0, count - kMaxPileBuilt);
}

void ArcadeIdleManager::PickUpTick() {
    ArcPlayerController* player = playerController.get();
    if (!player || collectpoints.empty()) return;
    if (player->CarriedCount() >= DataManager::ArcData().ArcPlayerCap()) return;
    eng::GameObject* piece = collectpoints.back().get();
    collectpoints.pop_back();
    if (!piece) return;
    PlaySfx("BackUpAndDown");
    auto* item = piece->GetOrAddComponent<CarryObject>();
    player->AddToStack(item);
    EventManager::Instance().EventTrigger(EventName::GetPoint);
}

void ArcadeIdleManager::OnChangeZoom() {
    // Counted modulo 4 from the start, so the step stays the same as adding 1 for ever would give.
    cameDisMuti = cameDisMuti % 4 + 1;
}

void ArcadeIdleManager::OnDestroy() {
    EventManager::Instance().RemoveEventListener(EventName::ChangeZoom, this, &ArcadeIdleManager::OnChangeZoom);
    auto* data = DataManager::TryInstance();
    if (!data) return;
    // The scene's objects read as gone by now: the pile is counted from the stack itself.
    const long long onPile = static_cast<long long>(collectpoints.size()) + unbuilt_;
    data->arcData.oriPointNum = arc::StoredPileCount(Saturate(onPile));
    if (carried_) arc::ReturnCarried(data->arcData, *carried_);
    // The panel saved as the player left, before the scene's parts wrote the visit back: the record is
    // stored again once they all have, so a game closed in the next level keeps the visit. The save
    // belongs to the run, not to this dying manager.
    eng::OwnerOnly outlivesTheScene;
    eng::Tweens::DelayedCall(&eng::Context::Current().root(), 0, [] {
        if (auto* d = DataManager::TryInstance()) d->SaveArcData();
    });
}

std::string ArcadeIdleManager::DescribeJson() const {
    return nlohmann::json{{"pile", collectpoints.size()}, {"cameDisMuti", cameDisMuti}, {"zoom", GetCameMutiDis()}}
        .dump();
}

}  // namespace cr

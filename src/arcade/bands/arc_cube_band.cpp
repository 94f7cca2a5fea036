/*
 * Runs the production cycle shared by the bands that eat collect points. A tick takes a piece from
 * the avatar and flies it to the input pile; its landing starts a delayed check, which feeds one
 * piece to the machine. The relay then calls for the product and for the end of the cycle, and
 * that end starts the next check. The counters incoming_ and making_ cover what is between piles,
 * so that Contents can count it at scene end.
 */
#include "arcade/bands/arc_cube_band.h"

#include "arcade/arcade_idle_manager.h"
#include "arcade/bands/arc_prob_card.h"
#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "services/pools/collect_point_pool.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"

namespace cr {

void ArcCubeBand::Awake() {
    ArcBand::Awake();
    ArcadeIdleManager::WireTickZone(stackCollector.get(), this, &colTrig, [this] { InputTick(); });
    if (auto* marker = collectSprite.get())
        eng::Tweens::DOScale(marker, 0.15f, 0.5f)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1, eng::LoopType::Yoyo);
    if (auto* r = relay.get()) {
        r->createProduceItem = [this] { CreateProduct(); };
        r->finishProduce = [this] { FinishProduce(); };
    }
}

void ArcCubeBand::OpenWithUpgrade(const char* unLockEvent) {
    eng::LogInfo("解锁！");
    // Sent while the record still says locked; listeners must not rely on the flag.
    EventManager::Instance().EventTrigger(unLockEvent);
    ShowLocked(false);
    if (auto* m = model.get()) m->Play("Upgrade", 0, 0);
    *Fields().onLock = false;
}

void ArcCubeBand::InputTick() {
    ArcPlayerController* player = Player();
    eng::Transform* parent = cubeParent.get();
    if (!player || !parent) return;
    CarryObject* piece = player->TakeLastCube();
    if (!piece) return;
    PlaySfx("BackUpAndDown");
    // Read before the piece joins the parent. Pieces still in flight are children already, so two
    // taken in quick succession get different places.
    const int n = parent->childCount();
    eng::Transform* t = piece->transform();
    // A tween still running on the piece would pull against the flight started below.
    eng::Tweens::Kill(piece->gameObject());
    t->SetParent(parent, true);
    const band::PilePlace place = InputPlace(n);
    t->SetLocalScale(place.scale);
    ++incoming_;
    eng::Ref<CarryObject> landed = piece;
    auto seq = eng::Tweens::Sequence(this);
    seq.Append(eng::Tweens::DOLocalMove(t, place.position, 1))
        .Join(eng::Tweens::DOLocalRotate(t, {0, 0, 0}, 1));
    seq.AppendCallback([this, landed] {
        // Lowered before the null test, so a piece destroyed in flight doesn't stay counted.
        --incoming_;
        if (!landed) return;
        cubes.Push(landed.get());
        StartWorkCheck();
        OnPieceLanded();
    });
}

void ArcCubeBand::StartWorkCheck() {
    eng::StartRoutine(this, WorkCheck());
}

// Each landing and each finished cycle starts its own check. If three pieces land 0.2 seconds
// apart, the first check takes a piece and the other two find onWork set and leave; FinishProduce
// starts the check that goes on with the rest.
eng::Routine ArcCubeBand::WorkCheck() {
    co_await eng::WaitForSeconds(1);
    if (onWork || cubes.empty()) co_return;
    onWork = true;
    // A count beside the onWork flag, because the two end at different moments: FinishProduce
    // clears onWork, PushToPile lowers making_. A new cycle can thus begin with a product still on
    // the belt.
    ++making_;
    eng::Ref<CarryObject> piece = cubes.Pop();
    eng::Transform* mouth = emitPoint.get();
    auto seq = eng::Tweens::Sequence(this);
    if (piece && mouth) seq.Append(eng::Tweens::DOMove(piece->transform(), mouth->position(), 1));
    seq.AppendCallback([this, piece] {
        if (piece) {
            // Back at the pool's own size: the pile flattened it.
            piece->transform()->SetLocalScale(eng::Vector3(1));
            if (auto* pool = CollectPointPool::Instance())
                pool->Put(piece->gameObject());
            else
                eng::Destroy(piece->gameObject());
        }
        if (auto* m = model.get()) m->Play("Produce", 0, 0);
    });
}

CarryObject* ArcCubeBand::MakeProduct(const char* back, const SCarryObject& item, eng::Vector3 at) {
    CarryObject* product = ArcProbCard::Make(back, item, nullptr);
    if (!product) {
        // No card will reach PushToPile, so the cycle is taken off the count here.
        making_ = std::max(0, making_ - 1);
        return nullptr;
    }
    eng::Transform* t = product->transform();
    t->SetPosition(at);
    t->SetLocalScale(eng::Vector3(0.3f));
    t->SetEulerAngles({90, 0, 30});
    return product;
}

void ArcCubeBand::PushToPile(const eng::Ref<CarryObject>& product) {
    making_ = std::max(0, making_ - 1);
    eng::Transform* base = stackPoint.get();
    if (!product || !base) return;
    const int k = static_cast<int>(output.size());
    // The product joins the pile before its jump, so the next one already gets the place above it.
    output.Push(product.get());
    eng::Tweens::DOJump(product->transform(), band::OutputPilePlace(base->position(), k), 1, 1, 1);
}

void ArcCubeBand::FinishProduce() {
    onWork = false;
    StartWorkCheck();
    DataManager::Instance().RaiseAchieveTask(TaskName(), 1);
}

band::BandContents ArcCubeBand::Contents() const {
    // Pieces in flight count as input: three on the pile and one flying give 4.
    return {output.stored(), onTheirWay_, static_cast<int>(cubes.size()) + incoming_, making_};
}

}  // namespace cr

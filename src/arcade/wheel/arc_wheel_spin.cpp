// The fortune wheel's spin: standing in the spin zone asks for a rewarded video every 2 s; the video's
// reward grows the wheel, turns the disc one to three times round and pays the prize under the pointer.
#include <sstream>

#include "arcade/arcade_idle_manager.h"
#include "arcade/unlock/arc_un_lock_manager.h"
#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"

namespace cr {

void ArcUnLockManager::WireLottery() {
    wheelState = WheelState::Ready;
    ColliderEvent* zone = fortuneWheelLotteryTrigger.get();
    if (!zone) return;
    zone->gameObject()->SetActive(true);
    if (lotteryWired_) return;
    lotteryWired_ = true;
    // Entering resets the zones' shared countdown; the spin's own runs on only while the avatar stands here.
    zone->AddTriggerEnter(this, [this](eng::Collider* other) {
        if (ArcadeIdleManager::IsPlayer(other)) colTrig.Reset();
    });
    zone->AddTriggerStay(this, [this](eng::Collider* other) {
        if (ArcadeIdleManager::IsPlayer(other)) SpinTick();
    });
}

void ArcUnLockManager::SpinTick() {
    if (!lotteryTrig.Tick(eng::Context::Current().time().deltaTime())) return;
    auto* host = Constant::Instance();
    if (!host) return;
    host->openVideo([self = eng::Ref<ArcUnLockManager>(this)] {
        // A reward that comes after the visit, or while a spin runs, turns nothing.
        if (self && self->wheelState == WheelState::Ready) self->Spin();
    });
}

void ArcUnLockManager::Spin() {
    DataManager::Instance().RaiseAchieveTask(EventName::RotatingWheelDisc, 1);
    if (auto* zone = fortuneWheelLotteryTrigger.get()) zone->gameObject()->SetActive(false);
    eng::GameObject* root = fortuneWheelRoot.get();
    if (!root) return;
    wheelState = WheelState::Growing;
    eng::Tweens::Sequence(this)
        .Append(eng::Tweens::DOScale(root->transform(), 1.7f, 2))
        .AppendCallback([this] { TurnDisc(); });
}

void ArcUnLockManager::TurnDisc() {
    eng::Transform* disc = fortuneWheel.get();
    if (!disc) return;
    wheelState = WheelState::Spinning;
    const float r = eng::Context::Current().random().Range(1.f, 3.f);
    eng::Tweens::Sequence(this)
        .Append(eng::Tweens::DOLocalRotate(disc, {0, 0, r * 360}, 2 * r, eng::RotateMode::LocalAxisAdd))
        .AppendCallback([this] { AwardPrize(); });
}

void ArcUnLockManager::AwardPrize() {
    eng::Transform* disc = fortuneWheel.get();
    eng::GameObject* root = fortuneWheelRoot.get();
    if (!disc || !root) return;
    ++spins;
    lastAngle = disc->localEulerAngles().z;
    lastPrize = arc::PrizeForAngle(lastAngle);
    std::ostringstream angle;
    angle << lastAngle;
    eng::LogInfo("抽中的角度" + angle.str());
    ArcPlayerController* avatar =
        ArcadeIdleManager::Instance() ? ArcadeIdleManager::Instance()->playerController.get() : nullptr;
    if (lastPrize.kind != arc::PrizeKind::None) eng::LogInfo(lastPrize.log);
    if ((lastPrize.kind == arc::PrizeKind::Coins || lastPrize.kind == arc::PrizeKind::Prop) && avatar) {
        if (auto* sparkle = avatar->magicEnchantYellow.get()) sparkle->Restart();
        if (lastPrize.kind == arc::PrizeKind::Coins)
            avatar->GetCoin(lastPrize.amount);
        else
            avatar->GetProp(lastPrize.amount, 1);
    } else if (lastPrize.kind == arc::PrizeKind::Points) {
        DropPoints(lastPrize.amount);
    }
    if (auto* fx = root->GetComponentInChildren<eng::ParticleEffect>(true)) fx->Play();
    wheelState = WheelState::Prize;
    eng::Tweens::Sequence(this)
        .AppendInterval(1)
        .AppendCallback([this] { wheelState = WheelState::Shrinking; })
        .Append(eng::Tweens::DOScale(root->transform(), 1, 1.5f))
        .AppendCallback([this] { wheelState = WheelState::Resting; })
        .AppendInterval(1)
        .AppendCallback([this] { WireLottery(); });
}

}  // namespace cr

// The connect band at work: props placed onto its two sides, the work check, and the production cycle that
// its "Produce" animation's markers drive (take the pair, make the product, move it onto the pile, finish).
#include "arcade/bands/arc_band_connect_handler.h"
#include "arcade/bands/arc_prob_card.h"
#include "arcade/bands/band_rules.h"
#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_name.h"

namespace cr {

// Level 1 props feed the monsters stack.
void ArcBandConnectHandler::OnPlayerStayMonsterStackCollector(int count) {
    Place(1, count);
}

// Level 2 props feed the cards stack.
void ArcBandConnectHandler::OnPlayerPlaceCardStackCollector(int count) {
    Place(2, count);
}

// Makes count props at the avatar's holder and flies each to its side, where it joins the stack on
// landing. The player's stock is not touched here. A failed Make ends the loop, while props
// already launched still land.
void ArcBandConnectHandler::Place(int lv, int count) {
    ArcPlayerController* player = Player();
    eng::GameObject* holder = player ? player->objectHolder.get() : nullptr;
    eng::Transform* parent = (lv == 1 ? monsterParent : cardParent).get();
    if (!parent) return;
    const SCarryObject item{COT::Card, lv, lv == 1 ? 10 : 15};
    for (int i = 0; i < count; ++i) {
        CarryObject* prop = ArcProbCard::Make(lv == 1 ? "CardBk/CardBk_White" : "CardBk/CardBk_Blue", item,
                                              holder ? holder->transform() : nullptr);
        if (!prop) return;
        eng::Transform* t = prop->transform();
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalEulerAngles({180, 0, 0});
        t->SetLocalScale(eng::Vector3(0.3f));
        PlaySfx("BackUpAndDown");
        // Read before reparenting, so it is this prop's own slot, counted from 0. Props still in
        // flight are already children, so two launched together get n and n + 1.
        const int n = parent->childCount();
        t->SetParent(parent, true);
        t->SetLocalScale(eng::Vector3(0.25f));
        std::vector<SCarryObject>& placing = placing_[lv - 1];
        // Stands for the prop from launch to landing, while it is in neither stack.
        placing.push_back(item);
        eng::Ref<CarryObject> landed = prop;
        auto seq = eng::Tweens::Sequence(this);
        seq.Append(eng::Tweens::DOLocalMove(t, band::PlacedPropPlace(n), 1))
            .Join(eng::Tweens::DOLocalRotate(t, {90, 0, 0}, 1));
        seq.AppendCallback([this, landed, lv] {
            std::vector<SCarryObject>& waiting = placing_[lv - 1];
            // Entries of one side are identical, so it does not matter which is removed. This
            // comes before the null test, so a prop destroyed in flight is struck off too.
            if (!waiting.empty()) waiting.pop_back();
            if (!landed) return;
            (lv == 1 ? monsters : cards).Push(landed.get());
            CheckWork();
        });
    }
}

// Each call starts its own routine, so several checks may be waiting at once.
void ArcBandConnectHandler::CheckWork() {
    eng::LogWarning("检查工作");
    eng::StartRoutine(this, WorkCheck());
}

eng::Routine ArcBandConnectHandler::WorkCheck() {
    co_await eng::WaitForSeconds(1);
    // Tested after the wait, because another check may have started the band meanwhile.
    if (onWork) {
        eng::LogWarning("正在工作");
        co_return;
    }
    if (cards.empty() || monsters.empty()) {
        eng::LogWarning(band::ShortageLine(cards.size(), monsters.size()));
        co_return;
    }
    // Set before the animation starts, so that other waiting checks find the band busy. It holds
    // until FinishProduce.
    onWork = true;
    if (auto* m = bandConnect.get()) m->Play("Produce", 0, 0);
}

void ArcBandConnectHandler::TakePair() {
    // Both sides are tested before either is popped, so a lone prop is never used up.
    if (cards.empty() || monsters.empty()) return;
    // Copied before Pop removes it; MakeProduct derives the product from this item.
    joining_ = monsters.stored().back();
    curCard = cards.Pop();
    curMonster = monsters.Pop();
    const std::pair<CarryObject*, const std::vector<eng::Vector3>*> feeds[] = {
        {curCard.get(), &cardPath}, {curMonster.get(), &monsterPath}};
    for (auto [prop, path] : feeds) {
        if (!prop) continue;
        eng::Transform* t = prop->transform();
        // Stops any running move before the prop takes its new path.
        eng::Tweens::Kill(prop->gameObject());
        t->SetParent(nullptr, true);
        eng::Ref<eng::GameObject> fed = prop->gameObject();
        // Into the machine and out of sight: the pair is used up.
        auto gone = [fed] {
            if (fed) eng::Destroy(fed.get());
        };
        // With no path there is no completion to wait for, so the prop is removed at once.
        if (path->empty())
            gone();
        else
            eng::Tweens::DOPath(t, *path, 3, eng::PathType::Linear).OnComplete(gone);
    }
}

void ArcBandConnectHandler::MakeProduct() {
    eng::Transform* idle = cardIdle.get();
    // joining_ is set by TakePair, so a marker that fires without a pair makes nothing.
    if (!joining_ || !idle) return;
    CarryObject* product = ArcProbCard::Make("CardBk/CardBk_Color", band::JoinedProduct(*joining_), idle);
    if (!product) return;
    eng::Transform* t = product->transform();
    t->SetLocalPosition({0, 0.05f, 0});
    t->SetLocalScale(eng::Vector3(0.3f));
    t->SetLocalEulerAngles({90, 0, 0});
    curProduct = product;
}

void ArcBandConnectHandler::MoveToPile() {
    CarryObject* product = curProduct.get();
    eng::Transform* base = stackPoint.get();
    if (!product || !base) return;
    eng::Transform* t = product->transform();
    t->SetParent(base, true);
    // The size is read before Push, so the first product gets place 0.
    eng::Tweens::DOLocalJump(t, band::ConnectPilePlace(static_cast<int>(connects.size())), 1, 1, 1);
    connects.Push(product);
    curProduct = nullptr;
    // Cleared only once the product is on the pile, which ends this pair's part in the cycle.
    joining_.reset();
}

// onWork must be cleared before the new check, which would otherwise find the band busy. That
// check restarts the cycle after its 1 s wait, until one side runs out.
void ArcBandConnectHandler::FinishProduce() {
    onWork = false;
    curCard = nullptr;
    curMonster = nullptr;
    CheckWork();
    DataManager::Instance().RaiseAchieveTask(EventName::CompositePropLv3, 1);
}

}  // namespace cr

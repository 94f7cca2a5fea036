// The connect band's wiring, its restore from the record and its storing at scene end.
#include "arcade/bands/arc_band_connect_handler.h"

#include "arcade/arcade_idle_manager.h"
#include "arcade/bands/arc_prob_card.h"
#include "arcade/bands/band_rules.h"
#include "data/config.h"
#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "services/guide/guide_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

namespace cr {

// The two pointers lead into the arcade record itself, so a change made through them changes the
// stored progress at once; the last value is the full price.
ArcBand::Record ArcBandConnectHandler::Fields() const {
    ArcDataModel& arc = DataManager::ArcData();
    return {&arc.ConnectBandUnLockCoinNum, &arc.connectBandOnLock, Config::connectBandUnLockCost};
}

void ArcBandConnectHandler::Awake() {
    ArcBand::Awake();
    // The number beside each side is the prop level it takes: 2 for the card side, 1 for the
    // monster side. It goes out with SHOW_PROPS to say which row is wanted.
    const std::pair<ColliderEvent*, int> sides[] = {{cardStackCollector.get(), 2},
                                                    {monsterStackCollector.get(), 1}};
    for (auto [side, lv] : sides)
        if (side)
            side->AddTriggerEnter(this, [this, lv](eng::Collider* other) {
                if (!ArcadeIdleManager::IsPlayer(other)) return;
                colTrig.Reset();
                GameFacade::Send(PNotice::SHOW_PROPS, lv);
                // The prop row finds its target through the player's arcBand half a second after
                // the place button is pressed, so without this line the placed props would go back
                // into the stock.
                if (auto* p = Player()) p->arcBand = this;
            });
    // Each marker swings for ever between its own scale and the one given here, half a second each
    // way.
    const std::pair<eng::Transform*, float> pulses[] = {{cardCollectSprite.get(), 0.8f},
                                                        {monsterCollectSprite.get(), 0.15f}};
    for (auto [marker, to] : pulses)
        if (marker)
            eng::Tweens::DOScale(marker, to, 0.5f)
                .SetEase(eng::Ease::Linear)
                .SetLoops(-1, eng::LoopType::Yoyo);
    if (auto* r = relay.get()) {
        r->startProduce = [this] { TakePair(); };
        r->createProduceItem = [this] { MakeProduct(); };
        r->replaceWithRealItem = [this] { MoveToPile(); };
        r->finishProduce = [this] { FinishProduce(); };
    }
    Restore();
}

// Turns the record's queues back into cards. Each entry leaves its queue as it is handled, so from
// then on the band holds the prop until OnDestroy stores it again.
void ArcBandConnectHandler::Restore() {
    ArcDataModel& arc = DataManager::ArcData();
    eng::Transform* idle = cardIdle.get();
    eng::Transform* base = stackPoint.get();
    // The pop sits in the loop's step so that the continue below passes through it too: an entry
    // whose card can't be made is dropped instead of being tried for ever. Without idle or base
    // the queue stays untouched.
    for (; idle && base && !arc.connectBandProduct.empty(); arc.connectBandProduct.pop_front()) {
        CarryObject* product = ArcProbCard::Make("CardBk/CardBk_Color", arc.connectBandProduct.front(), idle);
        if (!product) continue;
        eng::Transform* t = product->transform();
        t->SetLocalPosition({0, 0.05f, 0});
        t->SetLocalScale(eng::Vector3(0.3f));
        t->SetLocalEulerAngles({90, 0, 0});
        t->SetParent(base, true);
        // The size is read before the push, so the first product takes place 0 and the second
        // place 1.
        t->SetLocalPosition(band::ConnectPilePlace(static_cast<int>(connects.size())));
        connects.Push(product);
    }
    const struct {
        std::deque<SCarryObject>& queue;
        eng::Transform* parent;
        CarryStack& side;
        const char* back;
    } sides[] = {{arc.connectBandCards, cardParent.get(), cards, "CardBk/CardBk_Blue"},
                 {arc.connectBandMonsters, monsterParent.get(), monsters, "CardBk/CardBk_White"}};
    for (const auto& s : sides)
        for (; s.parent && !s.queue.empty(); s.queue.pop_front()) {
            // Counted before Make hangs the new card under the same parent; counted afterwards,
            // each prop would lie one place too far. An empty parent gives places 0, 1, 2.
            const int n = s.parent->childCount();
            CarryObject* prop = ArcProbCard::Make(s.back, s.queue.front(), s.parent);
            if (!prop) continue;
            eng::Transform* t = prop->transform();
            t->SetLocalScale(eng::Vector3(0.25f));
            t->SetLocalPosition(band::PlacedPropPlace(n));
            t->SetLocalEulerAngles({90, 0, 0});
            s.side.Push(prop);
        }
}

void ArcBandConnectHandler::InitConnectBand() {
    ShowBand();
    auto read = [](const std::vector<eng::Ref<eng::Transform>>& from, std::vector<eng::Vector3>& to) {
        // Clearing first keeps a second call from appending the same path again. Unset points are
        // skipped, so a path may come out shorter than its list.
        to.clear();
        for (const auto& point : from)
            if (point) to.push_back(point->position());
    };
    read(cardMovePath, cardPath);
    read(monsterMovePath, monsterPath);
}

void ArcBandConnectHandler::OnPaidInFull() {
    eng::LogInfo("解锁！");
    ShowLocked(false);
    // Cleared before the event goes out, so that listeners already read the band as bought.
    DataManager::ArcData().connectBandOnLock = false;
    EventManager::Instance().EventTrigger(EventName::UnLockConnectBand);
}

void ArcBandConnectHandler::AfterGrant() {
    if (!ArcadeIdleManager::ArcGuideRuns()) return;
    GuideManager::GuideComplete();
    GameFacade::Send(PNotice::GUIDECOMPLETED);
    EventManager::Instance().EventTrigger(EventName::CompletedGuide);
}

void ArcBandConnectHandler::OnDestroy() {
    // The data manager may be gone before the band when everything shuts down; then there is
    // nothing to store into.
    auto* data = DataManager::TryInstance();
    if (!data) return;
    band::ConnectContents c{connects.stored(), onTheirWay_, cards.stored(), monsters.stored(), nullptr};
    // Props still on their way to a side were placed all the same.
    c.monsters.insert(c.monsters.end(), placing_[0].begin(), placing_[0].end());
    // placing_ is indexed by level minus one: slot 0 holds level-1 props for the monster side,
    // slot 1 level-2 props for the card side.
    c.cards.insert(c.cards.end(), placing_[1].begin(), placing_[1].end());
    // Points into this object instead of copying, which is enough because the store call below
    // runs before the band goes away. With no pair being joined it stays null.
    if (joining_) c.making = &*joining_;
    band::StoreConnectBand(c, data->arcData);
}

}  // namespace cr

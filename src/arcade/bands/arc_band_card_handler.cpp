/*
 * Fills in the card band's own steps: its record fields, its price, its product and the events it
 * raises. Stored products move from the record onto the pile when the scene starts and back into
 * the record when the band is destroyed. In between, CreateProduct sends each new card along the
 * belt to the pile.
 */
#include "arcade/bands/arc_band_card_handler.h"

#include "arcade/arcade_idle_manager.h"
#include "arcade/bands/arc_prob_card.h"
#include "data/config.h"
#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "services/guide/guide_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

namespace cr {

namespace {
const SCarryObject kProduct{COT::Card, 1, 10};
constexpr const char* kCardBack = "CardBk/CardBk_White";
}  // namespace

ArcBand::Record ArcBandCardHandler::Fields() const {
    ArcDataModel& arc = DataManager::ArcData();
    return {&arc.CardBandUnLockCoinNum, &arc.cardBandOnLock, Config::cardBandUnLockCost};
}

const char* ArcBandCardHandler::TaskName() const {
    return EventName::MakingPropLv1;
}

void ArcBandCardHandler::InitCardBand() {
    if (!ShowBand()) return;
    ArcDataModel& arc = DataManager::ArcData();
    // Caps the objects built, not the stock.
    const int built = std::min(arc.cardBandProductNum, kMaxBuilt);
    eng::Transform* base = stackPoint.get();
    for (int k = 0; base && k < built; ++k)
        if (CarryObject* product = ArcProbCard::Make(kCardBack, kProduct, nullptr)) {
            eng::Transform* t = product->transform();
            t->SetPosition(band::OutputPilePlace(base->position(), k));
            t->SetLocalScale(eng::Vector3(0.3f));
            t->SetEulerAngles({90, 0, 30});
            cards.Push(product);
        }
    // Subtracts what was really built: of 1200 stored, 1000 go on the pile and 200 stay in the
    // record. A product that could not be made also stays counted.
    arc.cardBandProductNum -= static_cast<int>(cards.size());
}

void ArcBandCardHandler::OnPaidInFull() {
    OpenWithUpgrade(EventName::UnLockCardBand);
}

void ArcBandCardHandler::OnPieceLanded() {
    EventManager::Instance().EventTrigger(EventName::UsePoint);
}

void ArcBandCardHandler::CreateProduct() {
    eng::Transform* start = producePoint.get();
    eng::Transform* end = beltPoints.empty() ? nullptr : beltPoints.back().get();
    if (!start || !end) return;
    eng::Ref<CarryObject> product = MakeProduct(kCardBack, kProduct, start->position());
    if (!product) return;
    auto seq = eng::Tweens::Sequence(this);
    // With the 2.5 s ride, a card reaches the pile 3.2 s after this call.
    seq.AppendInterval(0.7f);
    seq.Append(eng::Tweens::DOMove(product->transform(), end->position(), 2.5f).SetEase(eng::Ease::Linear));
    seq.AppendCallback([this, product] { PushToPile(product); });
}

void ArcBandCardHandler::BeforeGrant() {
    EventManager::Instance().EventTrigger(EventName::GetProduct);
}

// Sends the notice at most once per band object, and just while the arcade guide runs with
// guide_Arc1 set.
void ArcBandCardHandler::AfterGrant() {
    auto* guide = GuideManager::Instance();
    if (!ArcadeIdleManager::ArcGuideRuns() || !guide || !guide->guide_Arc1 || showGuided) return;
    showGuided = true;
    GameFacade::Send(PNotice::SHOW_TOTPANEL);
}

// Adds to the remainder InitCardBand left in the record, so that it is raised and not overwritten.
// The data manager may already be gone at teardown, hence TryInstance.
void ArcBandCardHandler::OnDestroy() {
    auto* data = DataManager::TryInstance();
    if (!data) return;
    data->arcData.Raise(data->arcData.cardBandProductNum, band::CardBandStored(Contents()));
}

}  // namespace cr

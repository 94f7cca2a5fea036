// The currency bar's card pickup: the large card, the hidden card bonus and the flight into the bar.
#include <algorithm>
#include <cstdio>

#include "data/data_manager.h"
#include "frontend/currency/currency_panel_mediator.h"
#include "frontend/currency/currency_panel_view.h"
#include "shell/bus/event_manager.h"
#include "shell/widgets/ref_ops.h"

namespace cr {

namespace {

// Scale and move share this duration, so the card reaches its final size just as it lands.
constexpr float kFlySeconds = 0.75f;

// A chance as the log shows it: "1", "1.5", "100".
std::string Percent(float value) {
    char buf[32];
    // %g drops trailing zeros, so 1.5 prints as "1.5" and 100 as "100".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
    return buf;
}

}  // namespace

// The large card and the bar slot both take their sprite from here, so a card looks the same in
// flight and at rest. A card with id 12 and no sprite name of its own gives "CardFace/12".
std::string CardFaceSprite(const CardInfo& card) {
    return card.card.empty() ? "CardFace/" + std::to_string(card.id) : card.card;
}

void CurrencyPanelMediator::ShowFace(const CardInfo& card) {
    if (auto* r = View()->cardRenderer.get()) {
        r->sprite = CardFaceSprite(card);
        r->spriteSize = {0, 0};
    }
}

void CurrencyPanelMediator::OnGetCurCard(CardInfo card) {
    CurrencyPanelView* v = View();
    eng::Image* renderer = v->cardRenderer.get();
    if (!renderer) return;
    // A card still flying lands now, so its record is never lost to the next one.
    eng::Tweens::Kill(renderer->gameObject(), true);
    // This must follow the kill above: landing hides the large card, so a face shown and activated
    // earlier would be switched off again.
    ShowFace(card);
    renderer->gameObject()->SetActive(true);
    renderer->transform()->SetLocalPosition({0, 50, 0});
    renderer->transform()->SetLocalScale(eng::Vector3(2));
    auto& data = DataManager::Instance();
    float delay = 0;
    // Without chances (no run started yet) there is no bonus to draw.
    if (!data.cardBuffed && !data.cardBuffProbs.empty() &&
        DataManager::GetRandomCardLv(data.cardBuffProbs, 100) == 0) {
        eng::LogInfo("隐藏卡Buff触发:" + Percent(data.cardBuffProbs[0]) + "%");
        // The card is replaced before the lambdas below copy it, so the new face, the flight and
        // the record all use the upgraded card. A level 4 card draws from level 5; a higher one
        // stays as it is.
        if (card.lv <= 4) card = data.GetRandomCard(card.lv + 1);
        data.cardBuffed = true;
        SetActive(v->titleObj, true);
        SetActive(v->effectObj, true);
        // The picked face stays for 0.35 s before the upgraded one replaces it, well before the
        // flight starts at 1 s.
        EventManager::DGInvoke(
            0.35f, [this, card] { ShowFace(card); }, v);
        delay = 1;
    }
    EventManager::DGInvoke(
        delay, [this, card] { FlyIn(card); }, v);
}

void CurrencyPanelMediator::FlyIn(CardInfo card) {
    CurrencyPanelView* v = View();
    SetActive(v->effectObj, false);
    eng::Image* renderer = v->cardRenderer.get();
    if (!renderer) return;
    eng::Transform* t = renderer->transform();
    auto& data = DataManager::Instance();
    // Shared ending of both flights. It holds a Ref to the image, so a card destroyed in the
    // meantime is skipped.
    auto land = [this, renderer = eng::Ref<eng::Image>(renderer)] {
        if (auto* r = renderer.get()) r->gameObject()->SetActive(false);
        SetActive(View()->titleObj, false);
    };
    if (!IsBossLevel()) {
        // A run with more cards than slots keeps filling the last one.
        eng::Ref<eng::Image> slot;
        // curCards grows only on landing, so its size is the index of the next free slot: 3 cards
        // held gives slot 3, and 12 cards with 10 slots gives slot 9. The empty check matters
        // because size() - 1 would wrap around on an empty list.
        if (!v->cardItems.empty())
            slot = v->cardItems[std::min(data.curCards.size(), v->cardItems.size() - 1)];
        eng::Tweens::DOScale(t, 0.6f, kFlySeconds);
        eng::Tweens::DOMove(t, slot ? slot->transform()->position() : t->position(), kFlySeconds)
            .OnComplete([card, slot, land] {
                // The card is recorded even when there is no slot to draw it in.
                DataManager::Instance().curCards.push_back(card);
                if (auto* s = slot.get()) {
                    s->sprite = CardFaceSprite(card);
                    s->gameObject()->SetActive(true);
                }
                land();
            });
        return;
    }
    eng::Ref<eng::Text> powerText = v->powerText;
    eng::Tweens::DOScale(t, 0.35f, kFlySeconds);
    eng::Tweens::DOMove(t, v->powerPos ? v->powerPos->position() : t->position(), kFlySeconds)
        .OnComplete([card, powerText, land] {
            auto& d = DataManager::Instance();
            d.curCards.push_back(card);
            // On boss levels the card's price is added to the power, and the total is kept even if
            // the counter text is gone.
            d.curPower += card.price;
            if (auto* p = powerText.get()) p->SetText(std::to_string(d.curPower));
            land();
        });
}

}  // namespace cr

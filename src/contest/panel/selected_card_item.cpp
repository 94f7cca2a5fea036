/*
 * Shows one staked card and hands it back to the game manager when pressed.
 */
#include "contest/panel/selected_card_item.h"

#include "contest/card_game_mgr.h"
#include "shell/audio/audio_manager.h"

namespace cr {

void SelectedCardItem::Awake() {
    if (auto* b = button.get()) b->onClick.AddListener(this, [this] { OnClick(); });
}

void SelectedCardItem::Show(const CardInfo& c) {
    // The record is kept because OnClick passes it on to name the card to remove.
    info = c;
    if (auto* img = card.get()) img->sprite = c.card;
    if (auto* img = sign.get()) img->sprite = c.sign;
    if (auto* t = name.get()) t->SetText(c.name);
    gameObject()->SetActive(true);
}

void SelectedCardItem::Hide() {
    gameObject()->SetActive(false);
}

void SelectedCardItem::OnClick() {
    PlaySfx("Click");
    CardGameMgr::RemooveSelectedCard(info);
}

}  // namespace cr

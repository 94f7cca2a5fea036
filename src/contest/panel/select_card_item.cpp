/*
 * Fills one cell of the stake chooser from the player's collection and the current stake, and adds
 * its card to the stake when pressed.
 */
#include "contest/panel/select_card_item.h"

#include "contest/card_game_mgr.h"
#include "data/data_manager.h"
#include "shell/audio/audio_manager.h"

namespace cr {

void SelectCardItem::Awake() {
    if (auto* b = button.get()) b->onClick.AddListener(this, [this] { OnClick(); });
}

bool SelectCardItem::Listed() const {
    auto* data = DataManager::TryInstance();
    // An unrestricted card is listed even without the data singleton.
    return !info.kgShow || (data && data->kgState);
}

void SelectCardItem::UpdataInfo(bool updateInfo) {
    auto* data = DataManager::TryInstance();
    if (!data) return;
    if (updateInfo) info = data->GetCardInfo(id);
    cardCount = data->GetCardCount(id);
    tempCount = CardGameMgr::GetCardCount(id);
    if (auto* t = count.get()) t->SetText("数量：" + std::to_string(tempCount));
    if (auto* t = name.get()) t->SetText(info.name);
    if (auto* img = card.get()) img->sprite = info.card;
    // The mask follows the copies owned, the button those still free: with 2 owned and both
    // staked, the card is unmasked but cannot be pressed.
    if (auto* m = mask.get()) m->SetActive(cardCount <= 0);
    if (auto* b = button.get()) b->interactable = tempCount > 0;
    gameObject()->SetActive(Listed());
}

void SelectCardItem::OnClick() {
    if (CardGameMgr::SelectedCompleted()) return;
    PlaySfx("Click");
    CardGameMgr::AddSelectedCard(info);
}

}  // namespace cr

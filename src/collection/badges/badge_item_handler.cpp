/*
 * Switches a badge tile between its locked and earned looks; the background object's active flag
 * is the only record of that state, so locked() reads it back and answers false without a
 * background.
 */
#include "collection/badges/badge_item_handler.h"

#include "shell/widgets/ui_builder.h"

namespace cr {

void BadgeItemHandler::Show(bool isLocked) {
    if (auto* b = bk.get()) b->gameObject()->SetActive(isLocked);
    if (auto* p = badege.get()) p->SetActive(!isLocked);
    if (auto* r = ribbon.get()) r->SetColor(isLocked ? eng::Color(0.6f, 0.6f, 0.66f) : ui::palette::kRibbon);
}

bool BadgeItemHandler::locked() const {
    const eng::Image* b = bk.get();
    return b && b->gameObject()->activeSelf();
}

}  // namespace cr

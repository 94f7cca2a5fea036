/*
 * Builds two decorations under a given parent: a titled ribbon whose sizes, font and outline scale
 * by one factor, and a hand image that is inactive when returned, its endless tween already
 * created, so the caller only has to activate it.
 */
#include "collection/roster/roster_art.h"

#include "platform/tween/tween.h"
#include "shell/widgets/ui_builder.h"

namespace cr::roster {

void Ribbon(eng::Transform* parent, eng::Vector2 at, const std::string& title, eng::Color color, float size) {
    ui::Picture("Ribbon", parent, at, {760 * size, 150 * size}, "Results/Ribbon", color);
    ui::AddLabel(ui::Box("Title", parent, {0.5f, 0.5f}, {at.x, at.y + 12 * size}, {600 * size, 110 * size}),
                 title, static_cast<int>(70 * size), eng::Color::White(), 5 * size);
}

eng::GameObject* Pointer(eng::Transform* parent, eng::Vector2 offset) {
    auto* hand = ui::Box("Guided", parent, {0.5f, 0.5f}, offset, {130, 130});
    ui::AddImage(hand, "Icons/Hand");
    // Yoyo loops swing the hand between `offset` and a point 22 further in x and 26 lower in y.
    eng::Tweens::DOLocalMove(hand->transform(), {offset.x + 22, offset.y - 26, 0}, 0.5f)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
    hand->SetActive(false);
    return hand;
}

}  // namespace cr::roster

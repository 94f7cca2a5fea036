/*
 * Flips a stored state on click and swaps the image's sprite to match. A click changes the state
 * first, then runs the base button's click, then the handler, so both already see the new value.
 */
#include "shell/widgets/tog_button.h"

#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace cr {

void TogButton::Awake() {
    Button::Awake();
    image = gameObject()->GetComponent<eng::Image>();
}

eng::Image* TogButton::Img() {
    // Searches again only while no image was ever found; a reference whose image has since been
    // destroyed stays null.
    if (!image && !image.expired()) image = gameObject()->GetComponent<eng::Image>();
    return image.get();
}

void TogButton::SetState(bool value) {
    state = value;
    if (auto* img = Img()) {
        img->sprite = state ? onSprite : offSprite;
        // The sprite loader reports the new sprite's size and borders.
        img->spriteSize = {0, 0};
        img->spriteBorder = {0, 0, 0, 0};
    }
}

void TogButton::OnPointerClick(eng::PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetState(!state);
    Button::OnPointerClick(e);
    if (onClick) {
        auto call = onClick;  // a copy: the handler may replace itself
        call(state);
    }
}

std::string TogButton::DescribeJson() const {
    auto j = nlohmann::json::parse(Button::DescribeJson(), nullptr, false);
    // Base text that does not parse as an object is replaced by an empty one, so adding the member
    // cannot fail.
    if (!j.is_object()) j = nlohmann::json::object();
    j["state"] = state;
    return j.dump();
}

}  // namespace cr

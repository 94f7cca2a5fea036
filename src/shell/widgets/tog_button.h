#pragma once
// A two-state button showing one of two sprites; a click flips the state and reports the new one.
#include <functional>
#include <string>

#include "platform/ui/button.h"

namespace eng {
class Image;
}

namespace cr {

class TogButton : public eng::Button {
public:
    const char* TypeName() const override { return "TogButton"; }
    std::string DescribeJson() const override;

    // Called with the new state after a click; owned by this button. (The base button's own
    // parameterless onClick event still fires too.)
    std::function<void(bool)> onClick;
    std::string onSprite, offSprite;
    bool state = false;
    // This object's image, looked up when created (or on first use, for an image added later).
    eng::Ref<eng::Image> image;

    bool State() const { return state; }
    // Stores the state and shows its sprite.
    void SetState(bool value);
    void OnPointerClick(eng::PointerEventData& e) override;

protected:
    void Awake() override;

private:
    eng::Image* Img();
};

}  // namespace cr

#pragma once
// Helpers for panel templates built in code: boxes placed by anchor, sliced sprites, labels with an
// outline, buttons from the sprite kit's rounded buttons, and a soft drop shadow under a card.
#include <string>

#include "platform/ui/ui.h"

namespace cr::ui {

eng::RectTransform* RectOf(eng::GameObject* g);
// A UI object under `parent`: anchored at one point of the parent's rectangle (0..1 each way).
eng::GameObject* Box(const std::string& name, eng::Transform* parent, eng::Vector2 anchor,
                     eng::Vector2 position, eng::Vector2 size);
// A UI object stretched over its parent, inset by `margin` on every side.
eng::GameObject* Fill(const std::string& name, eng::Transform* parent, float margin = 0);

// An image; sprites of the kit's rounded shapes ("UI/Panel", "Button/...") are nine-sliced.
eng::Image* AddImage(eng::GameObject* g, const std::string& sprite, eng::Color color = eng::Color::White(),
                     bool raycast = false);
// A centred label with a dark outline so it reads on any picture.
eng::Text* AddLabel(eng::GameObject* g, const std::string& text, int size,
                    eng::Color color = eng::Color::White(), float outline = 3,
                    eng::TextAnchor align = eng::TextAnchor::MiddleCenter);
// A label child of `parent` filling it.
eng::Text* Label(const std::string& name, eng::Transform* parent, const std::string& text, int size,
                 eng::Color color = eng::Color::White(), float outline = 3);
// A dark, soft rounded rectangle a little below and around `target`'s box, drawn before it.
eng::GameObject* DropShadow(eng::GameObject* target, float spread = 10, float drop = 12, float alpha = 0.35f);
// A pressable button: rounded sprite "Button/<colorName>", a shadow, an optional icon on the left part
// and a label. Presses tint it darker.
eng::Button* AddButton(eng::GameObject* g, const std::string& colorName);

// Colours shared by the game's panels.
namespace palette {
inline const eng::Color kInk{0.16f, 0.12f, 0.28f};               // outlines on light labels
inline const eng::Color kCream{1.f, 0.97f, 0.88f};               // light labels
inline const eng::Color kGoldText{1.f, 0.86f, 0.3f};             // amounts
inline const eng::Color kPanelDark{0.13f, 0.11f, 0.27f, 0.82f};  // translucent bars
}  // namespace palette

}  // namespace cr::ui

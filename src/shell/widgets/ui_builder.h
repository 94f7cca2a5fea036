#pragma once
// The panel kit: the builders every panel template made in code uses, from the shell's own overlays to
// the features' screens. Boxes placed by anchor, sliced sprites, labels with an outline, buttons from the
// sprite kit's rounded buttons, a soft drop shadow under a card, and the composed parts (dims, windows
// with a title ribbon, labelled and icon buttons, the tutorial's pointing hand).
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
inline const eng::Color kWindow{1.f, 0.96f, 0.88f};              // a window's face
inline const eng::Color kWell{0.93f, 0.85f, 0.72f};              // sunken areas in a window
inline const eng::Color kBrownInk{0.35f, 0.2f, 0.12f};           // text on a window's face
inline const eng::Color kRibbon{0.98f, 0.56f, 0.18f};            // title ribbons
}  // namespace palette

// Composed parts, placed by their centre in the parent's centre frame.

// A picture drawn whole (not nine-sliced), taking no pointer.
eng::Image* Picture(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                    const std::string& sprite, eng::Color color);
// A label without an outline unless one is asked for.
eng::Text* TextAt(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                  const std::string& text, int fontSize, eng::Color color, float outline = 0);
// A full-screen dim over everything below it that swallows the pointer; the screen animates its alpha.
eng::Image* Backdrop(const std::string& name, eng::Transform* parent, float alpha, bool shown = true);
// A rounded cream window, with an orange title ribbon when `titleText` is set.
eng::GameObject* Window(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                        eng::Text** title = nullptr, const std::string& titleText = {});
// A flat rounded button with its label (and an icon left of it), as the collection panels draw them.
eng::Button* FlatButton(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                        const std::string& colorName, const std::string& text, const std::string& icon = {});
// A raised button: a drop shadow, an outlined label, an optional icon. A button the screen shows and
// hides goes without the shadow, which is a sibling and would stay behind.
eng::Button* LabelButton(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                         const std::string& color, const std::string& text, const std::string& icon = {},
                         bool shadow = true);
// A round icon button.
eng::Button* IconButton(const std::string& name, eng::Transform* parent, eng::Vector2 pos, float size,
                        const std::string& color, const std::string& icon, bool shadow = true);
// A pointing hand with a speech bubble (hidden): a tutorial's pointer.
eng::GameObject* Pointer(const std::string& name, eng::Transform* parent, eng::Vector2 anchor, eng::Vector2 pos,
                         const std::string& text, eng::Vector2 bubbleOffset);

// A cream body named "Content" for a window that unfolds: its background and shadow are children, so
// they fold with it, and a blue plate with `title` sits on its top edge.
eng::GameObject* UnfoldingBody(eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                               const std::string& title);
// The red close button with its cross, at the top right corner of `parent`.
eng::Button* CornerClose(const std::string& name, eng::Transform* parent, bool shadow = true);

}  // namespace cr::ui

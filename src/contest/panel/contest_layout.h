#pragma once
// Builders shared by the contest screen's templates, on the 1080 x 1920 canvas.
#include <string>

#include "platform/ui/ui.h"

namespace cr::contest_layout {

inline const eng::Color kWindow{1.f, 0.96f, 0.88f};
inline const eng::Color kWell{0.93f, 0.85f, 0.72f};
inline const eng::Color kInk{0.35f, 0.2f, 0.12f};
inline const eng::Color kRibbon{0.98f, 0.56f, 0.18f};

// A full-screen dim that swallows the pointer (hidden); its alpha is animated by the screen.
eng::Image* Backdrop(const std::string& name, eng::Transform* parent);
// A rounded cream window centred at `pos` under `parent`, with an orange title ribbon when `title` is set.
eng::GameObject* Window(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                        eng::Text** title = nullptr, const std::string& titleText = {});
// A rounded coloured button with a label (and an icon left of it). A button the screen shows and hides
// goes without the drop shadow, which is a sibling and would stay behind.
eng::Button* Button(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                    const std::string& color, const std::string& text, const std::string& icon = {},
                    bool shadow = true);
// A round icon button.
eng::Button* IconButton(const std::string& name, eng::Transform* parent, eng::Vector2 pos, float size,
                        const std::string& color, const std::string& icon, bool shadow = true);
// A label at `pos` in its parent's centre frame.
eng::Text* Text(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                const std::string& text, int fontSize, eng::Color color, float outline = 0);
// A pointing hand with a speech bubble (hidden): the tutorial's pointers.
eng::GameObject* Pointer(const std::string& name, eng::Transform* parent, eng::Vector2 anchor,
                         eng::Vector2 pos, const std::string& text, eng::Vector2 bubbleOffset);

}  // namespace cr::contest_layout

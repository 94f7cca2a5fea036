#pragma once
// Small builders for the collection panels' layouts on the 1080 x 1920 canvas.
#include <string>

#include "platform/core/core.h"
#include "platform/ui/ui.h"

namespace cr::kit {

eng::RectTransform* Rect(eng::GameObject* g);
eng::GameObject* Node(const char* name, eng::Transform* parent, eng::Vector2 anchor, eng::Vector2 pos,
                      eng::Vector2 size);
// A full-screen dimmed backdrop that swallows the pointer.
eng::Image* Backdrop(eng::Transform* parent, float alpha);
eng::Image* Box(const char* name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                const std::string& sprite, eng::Color color);
eng::Text* Label(const char* name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                 const std::string& text, int fontSize, eng::Color color);
// A big rounded button with its label (and an optional icon left of it).
eng::Button* BigButton(const char* name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                       const std::string& colorName, const std::string& text, const std::string& icon = {});

}  // namespace cr::kit

/*
 * Creates UI objects and returns the component the caller goes on with. Box, Label and BigButton
 * go through Node with a centred anchor, so their positions count from the parent's middle. Box
 * and Label switch raycasts off, which keeps an icon or caption from taking the press meant for
 * the button under it.
 */
#include "collection/kit/panel_kit.h"

namespace cr::kit {

using eng::GameObject;

// The cast is unchecked: g must have been created with a RectTransform, as Node and Backdrop do.
eng::RectTransform* Rect(GameObject* g) {
    return static_cast<eng::RectTransform*>(g->transform());
}

GameObject* Node(const char* name, eng::Transform* parent, eng::Vector2 anchor, eng::Vector2 pos,
                 eng::Vector2 size) {
    GameObject* g = GameObject::Create<eng::RectTransform>(name, parent);
    Rect(g)->SetAnchoredBox(anchor, pos, size);
    return g;
}

// Covers the parent's rectangle. The dark blue is fixed and alpha sets its strength; callers that
// depend on raycastTarget set it themselves.
eng::Image* Backdrop(eng::Transform* parent, float alpha) {
    GameObject* g = GameObject::Create<eng::RectTransform>("Mask", parent);
    Rect(g)->StretchToParent();
    auto* img = g->AddComponent<eng::Image>();
    img->SetColor(eng::Color(0.03f, 0.04f, 0.1f, alpha));
    return img;
}

eng::Image* Box(const char* name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                const std::string& sprite, eng::Color color) {
    GameObject* g = Node(name, parent, {0.5f, 0.5f}, pos, size);
    auto* img = g->AddComponent<eng::Image>();
    img->sprite = sprite;
    img->SetColor(color);
    img->raycastTarget = false;
    return img;
}

eng::Text* Label(const char* name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                 const std::string& text, int fontSize, eng::Color color) {
    GameObject* g = Node(name, parent, {0.5f, 0.5f}, pos, size);
    auto* t = g->AddComponent<eng::Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->SetColor(color);
    t->raycastTarget = false;
    return t;
}

eng::Button* BigButton(const char* name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                       const std::string& colorName, const std::string& text, const std::string& icon) {
    GameObject* g = Node(name, parent, {0.5f, 0.5f}, pos, size);
    auto* img = g->AddComponent<eng::Image>();
    img->sprite = "Button/" + colorName;
    // Slicing keeps the sprite's corners unstretched at different button sizes.
    img->type = eng::ImageType::Sliced;
    auto* button = g->AddComponent<eng::Button>();
    float textX = 0;
    if (!icon.empty()) {
        // On a 400 x 100 button the icon is 60 square at x = -200 + 55 = -145, and the text moves
        // 30 to the right to make room.
        Box("Icon", g->transform(), {-size.x * 0.5f + size.y * 0.55f, 0}, {size.y * 0.6f, size.y * 0.6f},
            icon, eng::Color::White());
        textX = size.y * 0.3f;
    }
    Label("Text", g->transform(), {textX, 0}, {size.x - 40, size.y}, text, static_cast<int>(size.y * 0.42f),
          eng::Color::White());
    return button;
}

}  // namespace cr::kit

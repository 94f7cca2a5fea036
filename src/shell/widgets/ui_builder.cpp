/*
 * Builds UI objects from small steps: Box and Fill create and place an object, and the Add helpers
 * put components on one that exists. Label combines both, and DropShadow derives a sibling from a
 * finished target.
 */
#include "shell/widgets/ui_builder.h"

namespace cr::ui {

eng::RectTransform* RectOf(eng::GameObject* g) {
    // The cast is unchecked, so the object must have been created with a RectTransform.
    return static_cast<eng::RectTransform*>(g->transform());
}

eng::GameObject* Box(const std::string& name, eng::Transform* parent, eng::Vector2 anchor,
                     eng::Vector2 position, eng::Vector2 size) {
    auto* g = eng::GameObject::Create<eng::RectTransform>(name, parent);
    RectOf(g)->SetAnchoredBox(anchor, position, size);
    return g;
}

eng::GameObject* Fill(const std::string& name, eng::Transform* parent, float margin) {
    auto* g = eng::GameObject::Create<eng::RectTransform>(name, parent);
    // The far corner takes the negated margin, because both offsets count from the parent's edges:
    // a margin of 10 gives (10, 10) and (-10, -10).
    RectOf(g)->StretchToParent({margin, margin}, {-margin, -margin});
    return g;
}

eng::Image* AddImage(eng::GameObject* g, const std::string& sprite, eng::Color color, bool raycast) {
    auto* img = g->AddComponent<eng::Image>();
    img->sprite = sprite;
    img->SetColor(color);
    img->raycastTarget = raycast;
    // rfind with position 0 matches only at the start of the name, so this is a prefix test.
    if (sprite.rfind("UI/Panel", 0) == 0 || sprite.rfind("UI/Frame", 0) == 0 ||
        sprite.rfind("Button/", 0) == 0)
        img->type = eng::ImageType::Sliced;
    return img;
}

eng::Text* AddLabel(eng::GameObject* g, const std::string& text, int size, eng::Color color, float outline,
                    eng::TextAnchor align) {
    auto* t = g->AddComponent<eng::Text>();
    t->SetText(text);
    t->fontSize = size;
    t->alignment = align;
    t->SetColor(color);
    // Labels do not catch the pointer, which leaves presses to the graphic beneath them.
    t->raycastTarget = false;
    t->outlineWidth = outline;
    t->outlineColor = eng::Color(palette::kInk.r, palette::kInk.g, palette::kInk.b, 0.85f);
    return t;
}

eng::Text* Label(const std::string& name, eng::Transform* parent, const std::string& text, int size,
                 eng::Color color, float outline) {
    return AddLabel(Fill(name, parent), text, size, color, outline);
}

eng::GameObject* DropShadow(eng::GameObject* target, float spread, float drop, float alpha) {
    eng::RectTransform* rt = RectOf(target);
    auto* parent = target->transform()->parent();
    auto* g = eng::GameObject::Create<eng::RectTransform>(target->name() + "Shadow", parent);
    auto* srt = RectOf(g);
    srt->SetAnchors(rt->anchorMin(), rt->anchorMax());
    srt->SetPivot(rt->pivot());
    // The box is copied once, so place and size the target first. A spread of 10 adds 20 to the
    // size, which covers two opposite sides.
    srt->SetSizeDelta(rt->sizeDelta() + eng::Vector2(spread * 2));
    srt->SetAnchoredPosition(rt->anchoredPosition() + eng::Vector2(0, -drop));
    // The shadow was created after its target; taking over the target's index puts it in front in
    // sibling order, so it is drawn earlier.
    g->transform()->SetSiblingIndex(target->transform()->GetSiblingIndex());
    AddImage(g, "UI/Panel", eng::Color(0.05f, 0.02f, 0.12f, alpha));
    return g;
}

eng::Button* AddButton(eng::GameObject* g, const std::string& colorName) {
    AddImage(g, "Button/" + colorName, eng::Color::White(), true);
    auto* b = g->AddComponent<eng::Button>();
    b->colors.pressedColor = eng::Color(0.8f, 0.8f, 0.8f, 1);
    return b;
}

}  // namespace cr::ui

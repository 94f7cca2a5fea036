/*
 * Assembles whole widgets from the kit's basic builders: a box first, then its image or button,
 * then children for icon and text. In the buttons, the icon and the text size follow from the
 * button's own height, so they scale with it. A drop shadow is a sibling of the box it belongs to,
 * not a child, so hiding that box alone leaves the shadow in place.
 */
#include "platform/tween/tween.h"
#include "shell/widgets/ui_builder.h"

namespace cr::ui {

using eng::GameObject;

eng::Image* Picture(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                    const std::string& sprite, eng::Color color) {
    // Built without AddImage, which would nine-slice one of the kit's rounded shapes; here the
    // sprite is stretched whole.
    auto* img = Box(name, parent, {0.5f, 0.5f}, pos, size)->AddComponent<eng::Image>();
    img->sprite = sprite;
    img->SetColor(color);
    img->raycastTarget = false;
    return img;
}

eng::Text* TextAt(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                  const std::string& text, int fontSize, eng::Color color, float outline) {
    return AddLabel(Box(name, parent, {0.5f, 0.5f}, pos, size), text, fontSize, color, outline);
}

eng::Image* Backdrop(const std::string& name, eng::Transform* parent, float alpha, bool shown) {
    GameObject* g = Fill(name, parent);
    eng::Image* img = AddImage(g, "", eng::Color(0.03f, 0.04f, 0.1f, alpha), true);
    // Visibility is switched on the object, not through the image's alpha, so a dim made hidden
    // must have its object activated before a fade can be seen.
    g->SetActive(shown);
    return img;
}

GameObject* Window(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                   eng::Text** title, const std::string& titleText) {
    GameObject* w = Box(name, parent, {0.5f, 0.5f}, pos, size);
    DropShadow(w, 10, 16, 0.45f);
    AddImage(w, "UI/Panel", palette::kWindow, true);
    GameObject* rim = Fill("Rim", w->transform(), 14);
    AddImage(rim, "UI/Frame", eng::Color(0.98f, 0.84f, 0.6f, 0.6f));
    if (!titleText.empty()) {
        // Hung on the middle of the top edge at 70% of the window's width: an 800-wide window gets
        // a 560-wide ribbon.
        GameObject* ribbon = Box("Ribbon", w->transform(), {0.5f, 1}, {0, 0}, {size.x * 0.7f, 150});
        DropShadow(ribbon, 4, 10, 0.35f);
        AddImage(ribbon, "Button/Orange");
        eng::Text* t = Label("Title", ribbon->transform(), titleText, 70, eng::Color::White(), 5);
        // Written only when there is title text; otherwise the caller's pointer keeps its old
        // value, so set it to null beforehand if it will be tested.
        if (title) *title = t;
    }
    return w;
}

eng::Button* FlatButton(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                        const std::string& colorName, const std::string& text, const std::string& icon) {
    GameObject* g = Box(name, parent, {0.5f, 0.5f}, pos, size);
    auto* img = g->AddComponent<eng::Image>();
    img->sprite = "Button/" + colorName;
    img->type = eng::ImageType::Sliced;
    auto* button = g->AddComponent<eng::Button>();
    float textX = 0;
    if (!icon.empty()) {
        // On a 300 by 100 button the icon is 60 square with its centre at x = -150 + 55 = -95, and
        // the label then moves 30 to the right to make room.
        Picture("Icon", g->transform(), {-size.x * 0.5f + size.y * 0.55f, 0}, {size.y * 0.6f, size.y * 0.6f}, icon,
                eng::Color::White());
        textX = size.y * 0.3f;
    }
    TextAt("Text", g->transform(), {textX, 0}, {size.x - 40, size.y}, text, static_cast<int>(size.y * 0.42f),
           eng::Color::White());
    return button;
}

eng::Button* LabelButton(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                         const std::string& color, const std::string& text, const std::string& icon, bool shadow) {
    GameObject* g = Box(name, parent, {0.5f, 0.5f}, pos, size);
    if (shadow) DropShadow(g, 4, 10, 0.35f);
    eng::Button* b = AddButton(g, color);
    float textX = 0;
    if (!icon.empty()) {
        const float s = size.y * 0.62f;
        // Anchored to the button's left edge, where FlatButton measures from the centre: at height
        // 100 the icon is 62 square, centred 60 in from that edge.
        AddImage(Box("Icon", g->transform(), {0, 0.5f}, {size.y * 0.6f, 4}, {s, s}), icon);
        textX = size.y * 0.28f;
    }
    AddLabel(Box("Text", g->transform(), {0.5f, 0.5f}, {textX, 4}, {size.x - 40, size.y}), text,
             static_cast<int>(size.y * 0.42f), eng::Color::White(), 4);
    return b;
}

eng::Button* IconButton(const std::string& name, eng::Transform* parent, eng::Vector2 pos, float size,
                        const std::string& color, const std::string& icon, bool shadow) {
    GameObject* g = Box(name, parent, {0.5f, 0.5f}, pos, {size, size});
    if (shadow) DropShadow(g, 4, 8, 0.3f);
    eng::Button* b = AddButton(g, color);
    // The inset applies to every side, so a button of size 100 leaves its icon 60.
    AddImage(Fill("Icon", g->transform(), size * 0.2f), icon);
    return b;
}

GameObject* Pointer(const std::string& name, eng::Transform* parent, eng::Vector2 anchor, eng::Vector2 pos,
                    const std::string& text, eng::Vector2 bubbleOffset) {
    GameObject* g = Box(name, parent, anchor, pos, {10, 10});
    GameObject* bubble = Box("Bubble", g->transform(), {0.5f, 0.5f}, bubbleOffset, {560, 110});
    DropShadow(bubble, 4, 8, 0.3f);
    AddImage(bubble, "UI/Panel", palette::kCream);
    AddLabel(Fill("Text", bubble->transform(), 10), text, 44, palette::kInk, 0);
    GameObject* hand = Box("Hand", g->transform(), {0.5f, 0.5f}, {40, -60}, {150, 150});
    AddImage(hand, "Icons/Hand");
    hand->transform()->SetLocalEulerAngles({0, 0, 20});
    // Climbs from the -60 set above to -30 in half a second and returns in the next, without end.
    eng::Tweens::DOLocalMoveY(hand->transform(), -30, 0.5f).SetLoops(-1, eng::LoopType::Yoyo);
    // A hint lies over the control it points at and never takes the touch meant for it.
    for (eng::Graphic* graphic : g->GetComponentsInChildren<eng::Graphic>(true)) graphic->raycastTarget = false;
    // The bubble's shadow is a child of this object too, so this one switch hides and shows the
    // whole hint.
    g->SetActive(false);
    return g;
}

}  // namespace cr::ui

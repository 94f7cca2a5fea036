/*
 * Composes the generic ui builders into the contest's shared pieces, deriving icon, text and
 * ribbon sizes from the size the caller passes. A piece is created under the given parent and the
 * part a template needs later is returned. Nothing is remembered between calls, so a repeated call
 * makes a second object. Backdrop and Pointer return inactive objects, which the caller has to
 * activate.
 */
#include "contest/panel/contest_layout.h"

#include "platform/tween/tween.h"
#include "shell/widgets/ui_builder.h"

namespace cr::contest_layout {

using eng::GameObject;

eng::Image* Backdrop(const std::string& name, eng::Transform* parent) {
    GameObject* g = ui::Fill(name, parent);
    eng::Image* img = ui::AddImage(g, "", eng::Color(0.04f, 0.03f, 0.12f, 0.6f), true);
    g->SetActive(false);
    return img;
}

GameObject* Window(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                   eng::Text** title, const std::string& titleText) {
    GameObject* w = ui::Box(name, parent, {0.5f, 0.5f}, pos, size);
    // The shadow is a sibling of the window, so the two are best hidden through their common
    // parent.
    ui::DropShadow(w, 10, 16, 0.45f);
    ui::AddImage(w, "UI/Panel", kWindow, true);
    GameObject* rim = ui::Fill("Rim", w->transform(), 14);
    ui::AddImage(rim, "UI/Frame", eng::Color(0.98f, 0.84f, 0.6f, 0.6f));
    // Without a title text there is no ribbon and `*title` is left untouched, so the caller must
    // initialise its pointer. A window 1000 wide gets a ribbon of 700.
    if (!titleText.empty()) {
        GameObject* ribbon = ui::Box("Ribbon", w->transform(), {0.5f, 1}, {0, 0}, {size.x * 0.7f, 150});
        ui::DropShadow(ribbon, 4, 10, 0.35f);
        ui::AddImage(ribbon, "Button/Orange");
        eng::Text* t = ui::Label("Title", ribbon->transform(), titleText, 70, eng::Color::White(), 5);
        if (title) *title = t;
    }
    return w;
}

eng::Button* Button(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                    const std::string& color, const std::string& text, const std::string& icon, bool shadow) {
    GameObject* g = ui::Box(name, parent, {0.5f, 0.5f}, pos, size);
    if (shadow) ui::DropShadow(g, 4, 10, 0.35f);
    eng::Button* b = ui::AddButton(g, color);
    float textX = 0;
    if (!icon.empty()) {
        // Proportions follow the height: at 120 the icon is about 74 square and centred 72 from
        // the left edge, the text moves about 34 right to make room, and the font size is cut from
        // 50.4 to 50.
        const float s = size.y * 0.62f;
        ui::AddImage(ui::Box("Icon", g->transform(), {0, 0.5f}, {size.y * 0.6f, 4}, {s, s}), icon);
        textX = size.y * 0.28f;
    }
    ui::AddLabel(ui::Box("Text", g->transform(), {0.5f, 0.5f}, {textX, 4}, {size.x - 40, size.y}), text,
                 static_cast<int>(size.y * 0.42f), eng::Color::White(), 4);
    return b;
}

eng::Button* IconButton(const std::string& name, eng::Transform* parent, eng::Vector2 pos, float size,
                        const std::string& color, const std::string& icon, bool shadow) {
    GameObject* g = ui::Box(name, parent, {0.5f, 0.5f}, pos, {size, size});
    if (shadow) ui::DropShadow(g, 4, 8, 0.3f);
    eng::Button* b = ui::AddButton(g, color);
    ui::AddImage(ui::Fill("Icon", g->transform(), size * 0.2f), icon);
    return b;
}

eng::Text* Text(const std::string& name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                const std::string& text, int fontSize, eng::Color color, float outline) {
    return ui::AddLabel(ui::Box(name, parent, {0.5f, 0.5f}, pos, size), text, fontSize, color, outline);
}

GameObject* Pointer(const std::string& name, eng::Transform* parent, eng::Vector2 anchor, eng::Vector2 pos,
                    const std::string& text, eng::Vector2 bubbleOffset) {
    // A small root that serves as the origin for the bubble and the hand, so moving or hiding it
    // affects both.
    GameObject* g = ui::Box(name, parent, anchor, pos, {10, 10});
    GameObject* bubble = ui::Box("Bubble", g->transform(), {0.5f, 0.5f}, bubbleOffset, {560, 110});
    ui::DropShadow(bubble, 4, 8, 0.3f);
    ui::AddImage(bubble, "UI/Panel", ui::palette::kCream);
    ui::AddLabel(ui::Fill("Text", bubble->transform(), 10), text, 44, ui::palette::kInk, 0);
    GameObject* hand = ui::Box("Hand", g->transform(), {0.5f, 0.5f}, {40, -60}, {150, 150});
    ui::AddImage(hand, "Icons/Hand");
    hand->transform()->SetLocalEulerAngles({0, 0, 20});
    // The hand bobs between its built height of -60 and -30, half a second each way, without end.
    eng::Tweens::DOLocalMoveY(hand->transform(), -30, 0.5f).SetLoops(-1, eng::LoopType::Yoyo);
    g->SetActive(false);
    return g;
}

}  // namespace cr::contest_layout

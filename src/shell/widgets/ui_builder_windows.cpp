/*
 * Builds the folding window body and the corner close button from the kit's boxes, images and
 * shadows.
 */
#include "shell/widgets/ui_builder.h"

namespace cr::ui {

eng::GameObject* UnfoldingBody(eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                               const std::string& title) {
    eng::GameObject* body = Box("Content", parent, {0.5f, 0.5f}, pos, size);
    eng::GameObject* bg = Fill("Bg", body->transform());
    // The shadow is asked for the background, not the body, which makes it a child of the body;
    // asked for the body, it would land outside and not fold.
    DropShadow(bg, 8, 14, 0.35f);
    AddImage(bg, "UI/Panel", palette::kWindow, true);
    eng::GameObject* plate = Box("Title", body->transform(), {0.5f, 1}, {0, 0}, {460, 130});
    DropShadow(plate, 4, 8, 0.3f);
    AddImage(plate, "Button/Blue");
    AddLabel(Fill("Text", plate->transform(), 6), title, 76, eng::Color::White(), 4);
    return body;
}

eng::Button* CornerClose(const std::string& name, eng::Transform* parent, bool shadow) {
    eng::GameObject* g = Box(name, parent, {1, 1}, {-30, -20}, {120, 120});
    if (shadow) DropShadow(g, 4, 8, 0.3f);
    eng::Button* b = AddButton(g, "Red");
    // An inset of 26 on each side leaves 120 - 52 = 68 for the cross.
    AddImage(Fill("Icon", g->transform(), 26), "Icons/Close");
    return b;
}

}  // namespace cr::ui

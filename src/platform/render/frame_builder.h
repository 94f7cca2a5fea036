#pragma once
// Turns a context's scenes into a DrawList: the world through the main camera (meshes, sprites, 3D texts,
// particles, contact shadows), then every root canvas from the lowest sorting order up, each in depth-first
// hierarchy order, with canvas-group alpha applied and masks turned into clip rectangles.
#include <optional>

#include "platform/render/draw_list.h"

namespace eng {

class Context;
class GameObject;
class Graphic;
class Image;
class SpriteKit;
class Text;
class TextRenderer;

class FrameBuilder {
public:
    // Without a text renderer texts are skipped.
    FrameBuilder(SpriteKit& sprites, TextRenderer* text) : sprites_(sprites), text_(text) {}

    void Build(Context& ctx, Vector2 screenSize, DrawList& out);

private:
    void BuildWorld(Context& ctx, DrawList& out);
    void BuildUi(Context& ctx, DrawList& out);
    void VisitUi(GameObject* g, const std::optional<Rect>& clip, DrawList& out);
    void AddGraphic(Graphic* graphic, const std::optional<Rect>& clip, DrawList& out);
    void AddText(Text* text, const std::optional<Rect>& clip, DrawList& out);
    TextureRef SpriteFor(Image* image);

    SpriteKit& sprites_;
    TextRenderer* text_;
};

}  // namespace eng

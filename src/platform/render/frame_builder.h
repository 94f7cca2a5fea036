#pragma once
// Turns a context's scenes into a DrawList: the world through the main camera (meshes, sprites, 3D texts,
// particles, contact shadows), then every root canvas from the lowest sorting order up, each in depth-first
// hierarchy order, with canvas-group alpha applied and masks turned into clip rectangles.
#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/plain_centres.h"
#include "platform/render/text_renderer.h"

namespace eng {

class Component;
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
    void AddGraphic(Graphic* graphic, uint16_t kind, const std::optional<Rect>& clip, DrawList& out);
    void AddText(Text* text, const std::optional<Rect>& clip, DrawList& out);
    TextureRef SpriteFor(Image* image);

    // What a component is to the builder, as bits: found once per concrete type, so the walk over every
    // component costs a table look-up instead of a chain of casts.
    enum Kind : uint16_t {
        kLight = 1 << 0,
        kMeshRenderer = 1 << 1,
        kSpriteRenderer = 1 << 2,
        kParticles = 1 << 3,
        kTextMesh = 1 << 4,
        kMask = 1 << 5,
        kRectMask = 1 << 6,
        kGraphic = 1 << 7,
        kText = 1 << 8,
        kImage = 1 << 9,
        kRectTransform = 1 << 10,
    };
    uint16_t KindOf(Component* c);
    // Laid-out texts by component, kept while what they were laid out from stays the same. A text whose
    // scale changed since the last frame is being animated: its glyphs come from a few scales (powers of
    // two, see AnimatedScale) drawn larger or smaller, instead of a new size of every glyph each frame; once
    // the scale holds, it is laid out at its own size again.
    const TextLayout& CachedLayout(const void* owner, const TextLayoutRequest& request);
    void DropUnusedLayouts();

    struct LayoutEntry {
        std::string text;
        TextLayoutRequest request;  // its text points into `text`
        uint64_t atlasGeneration = 0;
        uint64_t frame = 0;
        float askedScale = 0;  // the pixel scale asked for last frame
        TextLayout layout;
    };

    SpriteKit& sprites_;
    TextRenderer* text_;
    std::unordered_map<const std::type_info*, uint16_t> kinds_;
    std::unordered_map<const void*, LayoutEntry> layouts_;
    PlainCentres plainCentres_;
    std::vector<uint32_t> plainScratch_;
    uint64_t frame_ = 0;
};

}  // namespace eng

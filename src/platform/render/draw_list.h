#pragma once
// One frame as plain data for a back end: lit meshes, blended world quads (sprites, particles, 3D text,
// contact shadows), then the UI in layer order as batches of screen-space triangles.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace eng {

class Mesh;
struct SpriteImage;

// What a batch samples: the white texel, a sprite, the glyph atlas (coverage only) or the outline atlas.
struct TextureRef {
    enum class Kind { White, Sprite, Glyphs, Outlines };
    Kind kind = Kind::White;
    const SpriteImage* sprite = nullptr;
    bool operator==(const TextureRef&) const = default;
};

struct MeshDraw {
    const Mesh* mesh = nullptr;
    Matrix4 model{1};
    Color color;
    TextureRef texture;
    bool lit = true;
    bool transparent = false;
};

struct Vertex2D {
    Vector3 position;  // screen pixels (UI, z = 0) or world units (world quads)
    Color color;
    Vector2 uv;
};

// Triangles [firstIndex, firstIndex + indexCount) of a vertex stream drawn with one texture and clip.
struct Batch {
    TextureRef texture;
    std::optional<Rect> clip;  // screen pixels, origin bottom-left
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct TriangleStream {
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

    void Clear() { vertices.clear(), indices.clear(), batches.clear(); }
    // Starts or extends the batch for this texture and clip, and returns the first new vertex's index.
    uint32_t Begin(const TextureRef& texture, const std::optional<Rect>& clip);
    // A quad from four corners (lower-left, lower-right, upper-right, upper-left) and a uv rectangle with
    // its origin at the top-left of the texture.
    void AddQuad(const TextureRef& texture, const std::optional<Rect>& clip, const Vector3 corners[4],
                 Color color, const Rect& uv);
};

struct DrawList {
    Vector2 screenSize{0, 0};
    bool hasCamera = false;
    Color clearColor{0, 0, 0, 1};
    Matrix4 view{1}, projection{1};
    Vector3 lightDirection{0, -1, 0};  // towards which the light travels
    Color lightColor = Color::White();
    Color ambient{0.45f, 0.45f, 0.5f, 1};
    std::vector<MeshDraw> meshes;
    TriangleStream world;  // blended, depth-tested, after the meshes
    TriangleStream ui;

    void Clear();
    size_t uiTriangleCount() const { return ui.indices.size() / 3; }
};

}  // namespace eng

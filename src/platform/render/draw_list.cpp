/*
 * Gathers triangles into batches. Begin compares only with the last batch, which keeps the drawing
 * order, and opens a new one when texture or clip changes. The caller must raise indexCount for
 * the indices it adds, as AddQuad does.
 */
#include "platform/render/draw_list.h"

namespace eng {

uint32_t TriangleStream::Begin(const TextureRef& texture, const std::optional<Rect>& clip) {
    if (batches.empty() || !(batches.back().texture == texture) || batches.back().clip != clip)
        batches.push_back({texture, clip, static_cast<uint32_t>(indices.size()), 0});
    return static_cast<uint32_t>(vertices.size());
}

void TriangleStream::AddQuad(const TextureRef& texture, const std::optional<Rect>& clip,
                             const Vector3 corners[4], Color color, const Rect& uv) {
    uint32_t base = Begin(texture, clip);
    const Vector2 uvs[4] = {
        {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], color, uvs[i]});
    // The second quad of a stream has base 4 and adds 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    batches.back().indexCount += 6;
}

void DrawList::Clear() {
    hasCamera = false;
    meshes.clear();
    world.Clear();
    ui.Clear();
}

}  // namespace eng

/*
 * Finds where things in the scene land on the window by projecting their corners through the main
 * camera and growing a Box around the results. RenderedBox merges the meshes and sprites under one
 * object into a single box, while WorldLabels walks the active scene from its roots and gives each
 * text its own. Both take the window size from the Input service of the current context, and both
 * answer with an empty array when there is no main camera.
 */
#include "world_boxes.h"

#include <algorithm>
#include <sstream>

#include "layout_check.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace crtest {

namespace {

using eng::Vector2;
using eng::Vector3;

// Starts inside out, with the minimums at 1e9 and the maximums at -1e9, so the first point added
// sets all four sides.
struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool inFront = true;
    void Add(const eng::Camera& cam, Vector2 size, Vector3 world) {
        const Vector3 p = cam.WorldToScreenPoint(world, size);
        // One corner at or behind the camera marks the whole box. The corner still widens the box,
        // so a caller that cares has to test inFront, as WorldLabels does.
        if (p.z <= 0) inFront = false;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        // Screen points count y upwards from the bottom, so y is flipped here: in a window 720
        // high, a point at 200 is stored as 520.
        y0 = std::min(y0, size.y - p.y), y1 = std::max(y1, size.y - p.y);
    }
    // The rectangle centred on `c` spanning `ax` and `ay` (half extents, world vectors).
    void AddRect(const eng::Camera& cam, Vector2 size, Vector3 c, Vector3 ax, Vector3 ay) {
        for (float sx : {-1.f, 1.f})
            for (float sy : {-1.f, 1.f}) Add(cam, size, c + ax * sx + ay * sy);
    }
    // Testing x is enough, because Add updates both axes together.
    bool empty() const { return x0 > x1; }
    nlohmann::ordered_json Json() const {
        if (empty()) return nlohmann::ordered_json::array();
        return {x0, y0, x1, y1};
    }
};

Vector2 ScreenSize() {
    const auto& input = eng::Context::Current().Service<eng::Input>();
    return {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
}

}  // namespace

nlohmann::ordered_json RenderedBox(eng::GameObject& object) {
    eng::Camera* cam = eng::Camera::main();
    Box box;
    if (!cam) return box.Json();
    const Vector2 size = ScreenSize();
    for (auto* r : object.GetComponentsInChildren<eng::MeshRenderer>()) {
        if (!r->mesh || !r->enabled()) continue;
        auto [mn, mx] = r->mesh->Bounds();
        const eng::Matrix4 m = r->transform()->localToWorldMatrix();
        // The three low bits of c pick the minimum or maximum on x, y and z: c = 5 takes mx.x,
        // mn.y and mx.z. All eight corners are needed because a turned mesh can have any of them
        // outermost on screen.
        for (int c = 0; c < 8; ++c)
            box.Add(
                *cam, size,
                Vector3(m * eng::Vector4(c & 1 ? mx.x : mn.x, c & 2 ? mx.y : mn.y, c & 4 ? mx.z : mn.z, 1)));
    }
    for (auto* s : object.GetComponentsInChildren<eng::SpriteRenderer>()) {
        if (!s->enabled() || s->color.a < 0.05f) continue;
        eng::Transform* t = s->transform();
        const Vector3 scale = t->lossyScale();
        // A billboard is measured along the camera's axes, since its own rotation says nothing
        // about how it faces the view.
        const Vector3 right = s->billboard ? cam->transform()->right() : t->right();
        const Vector3 up = s->billboard ? cam->transform()->up() : t->up();
        box.AddRect(*cam, size, t->position(), right * (s->size.x * 0.5f * scale.x),
                    up * (s->size.y * 0.5f * scale.y));
    }
    return box.Json();
}

nlohmann::ordered_json WorldLabels() {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return out;
    const Vector2 size = ScreenSize();
    for (eng::GameObject* root : eng::Context::Current().scenes().GetActiveScene().GetRootGameObjects())
        for (auto* t : root->GetComponentsInChildren<eng::TextMesh>()) {
            if (!t->enabled() || t->color.a < 0.05f || t->text.find_first_not_of(" \n") == std::string::npos)
                continue;
            float ems = 0;
            int lines = 0;
            std::istringstream in(t->text);
            // The longest line sets the width and the line count the height. Two lines of 6 and 4
            // ems at characterSize 0.5 give half extents of 1.5 and 0.5 before scaling.
            for (std::string line; std::getline(in, line); ++lines) ems = std::max(ems, LineEms(line));
            eng::Transform* tr = t->transform();
            const Vector3 scale = tr->lossyScale();
            const Vector3 right = t->billboard ? cam->transform()->right() : tr->right();
            const Vector3 up = t->billboard ? cam->transform()->up() : tr->up();
            Box box;
            box.AddRect(*cam, size, tr->position(), right * (ems * t->characterSize * 0.5f * scale.x),
                        up * (static_cast<float>(lines) * t->characterSize * 0.5f * scale.y));
            // Only labels wholly outside the window are dropped. One that crosses an edge keeps
            // its full rectangle, so its numbers may be negative or exceed the window size.
            if (!box.inFront || box.x1 < 0 || box.y1 < 0 || box.x0 > size.x || box.y0 > size.y) continue;
            out.push_back({{"path", t->gameObject()->Path()}, {"text", t->text}, {"rect", box.Json()}});
        }
    return out;
}

}  // namespace crtest

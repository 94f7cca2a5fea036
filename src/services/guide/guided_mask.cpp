/*
 * Draws a coloured rectangle with a hole over a target control, and refuses raycasts inside that
 * hole so they can reach the control. A system registered while the mask is enabled refreshes the
 * hole's corners after the tweens. PopulateMesh turns the corners into a mesh and keeps it until
 * an input changes, whereas the hit test measures the target afresh.
 */
#include "services/guide/guided_mask.h"

#include <nlohmann/json.hpp>

namespace cr {

using eng::Rect;
using eng::Vector2;

void GuidedMask::Awake() {
    _cacheTrans = rectTransform();
}

void GuidedMask::OnEnable() {
    // A non-zero id means the system is registered, so enabling twice does not add a second one.
    if (systemId_) return;
    // Graphics take no frame updates of their own; the hole is refreshed after tweens have moved the
    // target, so it never lags a frame behind a moving button.
    systemId_ = eng::Context::Current().engine().AddSystem(
        eng::Phase::Tweens,
        [this] {
            if (_canRefresh) Refresh();
        },
        eng::SystemPriority::AfterTweens);
    // Sets the hole at once, without waiting for the system's first run.
    Refresh();
}

void GuidedMask::OnDisable() {
    if (!systemId_) return;
    // The context may already be gone at teardown. OnDestroy calls this method too; the zeroed id
    // makes a repeated call do nothing.
    if (auto* ctx = eng::Context::TryCurrent()) ctx->engine().RemoveSystem(systemId_);
    systemId_ = 0;
}

void GuidedMask::SetTarget(eng::RectTransform* target) {
    _target = target;
    Refresh();
}

bool GuidedMask::TargetBox(Vector2& mn, Vector2& mx) const {
    eng::RectTransform* own = _cacheTrans.get();
    eng::RectTransform* target = _target.get();
    if (!own || !target) return false;
    // The box starts inside out, so the first corner replaces both extremes.
    mn = Vector2(1e30f), mx = Vector2(-1e30f);
    for (const eng::Vector3& corner : target->GetWorldCorners()) {
        Vector2 local;
        if (!eng::ScreenPointToLocalPointInRectangle(own, Vector2(corner), local)) return false;
        // Taking extremes over the corners gives an upright box, so a rotated target gets its
        // bounding rectangle as the hole.
        mn = glm::min(mn, local);
        mx = glm::max(mx, local);
    }
    return true;
}

void GuidedMask::Refresh() {
    Vector2 mn(0), mx(0);
    // TargetBox can fail with the box inside out or half filled, so both corners are reset. Two
    // zero corners are the mark by which Build draws a full quad without a hole.
    if (!TargetBox(mn, mx)) mn = mx = Vector2(0);
    _targetMin = mn;
    _targetMax = mx;
}

void GuidedMask::Build(eng::UIMesh& mesh, const Rect& r) const {
    mesh.Clear();
    const eng::Color c = color();
    // Maps the rectangle to 0..1; the floor of 1e-6 avoids dividing by zero when a side has no
    // length.
    auto uv = [&](Vector2 p) { return (p - r.min()) / glm::max(r.size(), Vector2(1e-6f)); };
    if (_targetMin == Vector2(0) && _targetMax == Vector2(0)) {
        mesh.AddQuad(r, c);
        return;
    }
    // Both rings run top-left, top-right, bottom-right, bottom-left, so outer corner i faces hole
    // corner i + 4. Each side of the frame takes two triangles: the top one is 4-0-1 and 4-1-5.
    const Vector2 points[8] = {{r.xMin(), r.yMax()},         {r.xMax(), r.yMax()},
                               {r.xMax(), r.yMin()},         {r.xMin(), r.yMin()},
                               {_targetMin.x, _targetMax.y}, {_targetMax.x, _targetMax.y},
                               {_targetMax.x, _targetMin.y}, {_targetMin.x, _targetMin.y}};
    for (const Vector2& p : points) mesh.AddVertex(p, c, uv(p));
    // The frame between the outer corners (0-3) and the hole's corners (4-7); the hole stays empty.
    const uint32_t triangles[8][3] = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6},
                                      {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
    for (const auto& t : triangles) mesh.AddTriangle(t[0], t[1], t[2]);
}

void GuidedMask::PopulateMesh(eng::UIMesh& mesh) const {
    eng::RectTransform* own = _cacheTrans.get();
    if (!own) {
        mesh.Clear();
        return;
    }
    const Rect r = own->rect();
    // Whatever Build reads must be compared here, or a change to it would leave the old mesh in
    // place.
    if (!cacheValid_ || r != cacheRect_ || _targetMin != cacheMin_ || _targetMax != cacheMax_ ||
        !(color() == cacheColor_)) {
        Build(cache_, r);
        cacheValid_ = true;
        cacheRect_ = r, cacheMin_ = _targetMin, cacheMax_ = _targetMax, cacheColor_ = color();
        ++meshBuilds_;
    }
    mesh = cache_;
}

bool GuidedMask::IsRaycastLocationValid(Vector2 canvasPoint) const {
    Vector2 mn, mx;
    if (!TargetBox(mn, mx)) return true;
    Vector2 local;
    // True means the mask takes the touch, so a point that cannot be converted is blocked as well.
    if (!CanvasPointToLocal(canvasPoint, local)) return true;
    return !Rect::MinMax(mn, mx).Contains(local);
}

std::string GuidedMask::DescribeJson() const {
    // With exceptions off, unreadable text gives a discarded value that is not an object, and a
    // new object is started instead.
    nlohmann::json j = nlohmann::json::parse(Graphic::DescribeJson(), nullptr, false);
    if (!j.is_object()) j = nlohmann::json::object();
    j["targetMin"] = {_targetMin.x, _targetMin.y};
    j["targetMax"] = {_targetMax.x, _targetMax.y};
    j["target"] = _target ? _target->gameObject()->name() : "";
    // The replace handler substitutes invalid UTF-8, for instance in a target's name, where dump
    // would otherwise throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace cr

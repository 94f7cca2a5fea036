/*
 * Fades a set of text labels in and out together, scaling each one from the alphas it had when it
 * was added.
 */
#include "runner/battle/placement_labels.h"

#include <algorithm>

#include "runner/camera/g_cam_manager.h"

namespace cr {

namespace {

constexpr float kFadeSeconds = 0.2f;

bool PlacementLive() {
    auto* cams = GCamManager::Instance();
    if (!cams) return true;
    auto* placement = cams->CMPlacement.get();
    return placement && placement->IsLive();
}

}  // namespace

void PlacementLabels::Add(eng::TextMesh* label) {
    // These alphas count as full strength from here on, so a label needs its final colours before
    // it is added.
    if (label) labels_.push_back({label, label->color.a, label->outlineColor.a});
}

void PlacementLabels::LateUpdate() {
    const float target = PlacementLive() ? 1.f : 0.f;
    if (alpha_ == target) return;
    const float step = eng::Context::Current().time().deltaTime() / kFadeSeconds;
    // Clamping lands exactly on the target, which lets the equality test above end the work.
    // Frames of 0.05 s give steps of 0.25, so a fade takes four of them.
    alpha_ = target > alpha_ ? std::min(target, alpha_ + step) : std::max(target, alpha_ - step);
    for (const Entry& e : labels_)
        if (auto* t = e.text.get()) {
            t->color.a = e.baseAlpha * alpha_;
            t->outlineColor.a = e.baseOutline * alpha_;
        }
}

}  // namespace cr

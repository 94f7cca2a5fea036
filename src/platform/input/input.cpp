#include "platform/input/input.h"

#include <algorithm>

#include "platform/core/context.h"

namespace eng {

Input::Input() : ctx_(&Context::Current()) {
    systemId_ = ctx_->engine().AddSystem(
        Phase::Input, [this] { ApplyFrameEvents(); }, SystemPriority::InputState);
}

Input::~Input() {
    ctx_->engine().RemoveSystem(systemId_);
}

void Input::PushPointer(PointerEventType type, Vector2 screenPixels) {
    queue_.push_back({type, screenPixels});
}

void Input::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

void Input::ApplyFrameEvents() {
    downThisFrame_ = upThisFrame_ = false;
    delta_ = {0, 0};
    // Once this frame has its press or release, the rest of the queue (moves too) waits for the next
    // frame, so a press is seen where it landed and a release is never lost.
    bool transitioned = false;
    while (!queue_.empty() && !transitioned) {
        const PointerEvent e = queue_.front();
        queue_.pop_front();
        if (e.type == PointerEventType::Down && !held_) {
            held_ = downThisFrame_ = transitioned = true;
        } else {
            delta_ += e.screenPixels - position_;
            if (e.type == PointerEventType::Up && held_) {
                held_ = false;
                upThisFrame_ = transitioned = true;
            }
        }
        position_ = e.screenPixels;
    }
}

float Input::GetAxis(std::string_view axisName) {
    if (axisName == "Mouse X") return delta_.x * sensitivity_;
    if (axisName == "Mouse Y") return delta_.y * sensitivity_;
    if (std::find(unknownAxesLogged_.begin(), unknownAxesLogged_.end(), axisName) ==
        unknownAxesLogged_.end()) {
        unknownAxesLogged_.emplace_back(axisName);
        ctx_->log().Warning("Input axis \"" + std::string(axisName) + "\" is not set up; it reads 0");
    }
    return 0;
}

}  // namespace eng

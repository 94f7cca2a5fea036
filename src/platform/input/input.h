#pragma once
// Pointer state for the frame, fed by the desktop window or the automation driver through a queue of
// pointer events that is applied at the start of each frame (Phase::Input).
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace eng {

class Context;

enum class PointerEventType { Down, Move, Up };

struct PointerEvent {
    PointerEventType type;
    Vector2 screenPixels;
};

class Input {
public:
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Queues a pointer event in screen pixels, origin bottom-left (the window flips its y).
    // The queue is applied at the start of the next frame. A frame takes at most one press or
    // release: a down and an up queued for the same frame show as down this frame and up the next,
    // so both are always seen. Moves queued behind a press or release wait with it.
    void PushPointer(PointerEventType type, Vector2 screenPixels);
    size_t pendingEvents() const { return queue_.size(); }

    // Only the primary pointer (button 0) exists; other buttons read as never pressed.
    bool GetMouseButtonDown(int button) const { return button == 0 && downThisFrame_; }
    bool GetMouseButton(int button) const { return button == 0 && held_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && upThisFrame_; }
    int touchCount() const { return held_ ? 1 : 0; }

    // Screen pixels, origin bottom-left.
    Vector2 mousePosition() const { return position_; }
    // Pixels moved this frame. A press starts where it lands: the jump to a press position is not motion.
    Vector2 mouseDelta() const { return delta_; }
    // "Mouse X" / "Mouse Y": pixels moved this frame times the sensitivity. Other names log once and read 0.
    float GetAxis(std::string_view axisName);
    float GetAxisRaw(std::string_view axisName) { return GetAxis(axisName); }
    float mouseSensitivity() const { return sensitivity_; }
    void SetMouseSensitivity(float s) { sensitivity_ = s; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    // Applies the queued events for this frame; the engine runs it from its Input phase.
    void ApplyFrameEvents();

private:
    Context* ctx_;
    int systemId_ = 0;
    std::deque<PointerEvent> queue_;
    Vector2 position_{0, 0};
    Vector2 delta_{0, 0};
    bool held_ = false;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
    float sensitivity_ = 0.1f;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    std::vector<std::string> unknownAxesLogged_;
};

}  // namespace eng

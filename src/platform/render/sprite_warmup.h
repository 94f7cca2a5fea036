#pragma once
// Sprites a screen will show, asked for before it shows them: a window's renderer paints them ahead with
// what is left of each frame's painting budget (SpriteKit::PaintAhead), so the frame that first shows them
// costs what any frame does. Runs without a renderer paint nothing. A context service.
#include <deque>
#include <string>
#include <vector>

namespace eng {

class Context;

class SpriteWarmup {
public:
    // Adds the paths to the end of the queue (one painted already is skipped when its turn comes).
    void Request(const std::vector<std::string>& paths);
    // Asks, before anything asked for earlier, for every sprite the loaded scenes' images, sprites,
    // particles and mesh materials show, hidden objects included.
    void RequestSceneSprites(Context& ctx);

    std::deque<std::string>& queue() { return queue_; }
    size_t pending() const { return queue_.size(); }
    // Whether a renderer paints what is asked for (it says so on every frame it draws).
    bool painted() const { return painted_; }
    void MarkPainted() { painted_ = true; }

private:
    std::deque<std::string> queue_;
    bool painted_ = false;
};

}  // namespace eng

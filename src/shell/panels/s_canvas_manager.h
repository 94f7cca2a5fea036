#pragma once
// The panel canvas: a root object named "Canvas" with ten layer containers, 0 bottom to 9 top.
#include <functional>

#include "platform/core/core.h"

namespace eng {
class Canvas;
}

namespace cr {

class SCanvasManager : public eng::Component {
public:
    static constexpr int kLayerCount = 10;
    const char* TypeName() const override { return "SCanvasManager"; }

    // The registered canvas manager; if none registered yet, the one on the object named "Canvas".
    static SCanvasManager* Instance();
    // Builds the canvas root with its layer containers and this component on it.
    static SCanvasManager* Create();

    eng::Transform* GetViewParent(int layerIdx) const;
    // A world position as a point on the canvas relative to its centre, seen by the main camera.
    eng::Vector3 GetScreenPosition(const eng::Vector3& worldPos) const;

    eng::Canvas* canvas = nullptr;
    // Viewport position (0..1 each way) of a world point as the main camera sees it; installed by the
    // camera of the scene. Until one is installed every point maps to the centre.
    std::function<eng::Vector2(const eng::Vector3&)> worldToViewport;

protected:
    void Awake() override;
};

}  // namespace cr

#pragma once
// The scene camera: a perspective projection from its object's transform (+Z forward, +Y up). The renderer
// draws the world through the main camera: the active one tagged "MainCamera", else the first active one.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {

enum class CameraClearFlags { SolidColor, Depth };

class Camera : public Component {
public:
    Camera() { NoFrameUpdates(); }
    const char* TypeName() const override { return "Camera"; }
    std::string DescribeJson() const override;

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.45f, 0.62f, 0.85f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;

    // World to eye space, in GL's convention (looking down -Z).
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix(float aspect) const;
    // Screen pixel (origin bottom-left) of a world point for a screen size; z is the distance along the view.
    Vector3 WorldToScreenPoint(const Vector3& world, Vector2 screenSize) const;
    // The ray from the near plane through a canvas point (origin bottom-left, 1080 x 1920 reference: the
    // driver's pointer coordinates); the window keeps the canvas's shape, so the aspect is the canvas's.
    Ray ScreenPointToRay(Vector2 canvasPoint) const;
    // The same for a point in pixels of a screen of the given size (origin bottom-left).
    Ray ScreenPointToRay(Vector2 screenPoint, Vector2 screenSize) const;

    static Camera* main();
};

}  // namespace eng

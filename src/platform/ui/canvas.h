#pragma once
// The root of a screen-space UI. A root canvas fits its rect transform to the screen: its size in
// canvas units follows the reference resolution scaled by the match-width-or-height rule, and world
// space below it is in screen pixels (origin bottom-left), so the renderer and the pointer routing
// read screen positions straight from world positions.
#include <functional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {

class GameObject;
class Graphic;
class RectTransform;

class Canvas : public Component {
public:
    Canvas() { NoFrameUpdates(); }
    const char* TypeName() const override { return "Canvas"; }
    std::string DescribeJson() const override;

    Vector2 referenceResolution{1080, 1920};
    // 0 scales by the width ratio, 1 by the height ratio, between them by a log-space blend.
    float matchWidthOrHeight = 0.5f;
    // Root canvases with a higher order are drawn above and take presses first; equal orders stack
    // in the order they were enabled.
    int sortingOrder = 0;

    // Screen pixels per canvas unit (a nested canvas reports its root's).
    float scaleFactor() const;
    // Canvas units, origin bottom-left.
    Vector2 ScreenToCanvas(Vector2 screenPoint) const { return screenPoint / scaleFactor(); }
    Vector2 CanvasToScreen(Vector2 canvasPoint) const { return canvasPoint * scaleFactor(); }
    // The canvas size in canvas units.
    Vector2 size() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // Fits a root canvas to the current screen size; the pointer routing calls it every frame.
    void Refresh();
    // Active, enabled graphics below this canvas in draw order: depth first, parents before children,
    // earlier siblings before later ones (later ones are drawn above).
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // The last of those in draw order (the one drawn on top) that `pick` takes, asking from the top down,
    // so a ray cast that hits near the top asks few.
    Graphic* TopmostOf(const std::function<bool(Graphic*)>& pick) const;

    // Scale factor for a screen size under this canvas's reference resolution and match setting.
    float ScaleFactorFor(Vector2 screenSize) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The component as a graphic, or null; a failed dynamic_cast costs a name comparison per base
    // class, so the answer is kept per dynamic type (ray casts ask it for every component below).
    Graphic* AsGraphic(Component* c) const;
    Graphic* TopmostUnder(const GameObject* g, const std::function<bool(Graphic*)>& pick) const;

    float scaleFactor_ = 1;
    mutable std::unordered_map<const std::type_info*, bool> isGraphic_;
    mutable std::vector<Graphic*> ownGraphics_;  // scratch of TopmostUnder: one object's graphics
};

// Builds a root object `name` with a full-screen Canvas and `layerCount` full-stretch child
// containers named "0", "1", ... (later layers draw above earlier ones).
GameObject* CreateCanvas(const std::string& name, int layerCount = 10);

}  // namespace eng

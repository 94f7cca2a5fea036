#pragma once
// A sprite drawn in the rectangle: plain, nine-sliced, or partly filled (bars, radial timers).
#include <string>

#include "platform/ui/graphic.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    const char* TypeName() const override { return "Image"; }
    std::string DescribeJson() const override;

    // Values of fillOrigin for each fill method.
    struct OriginHorizontal {
        enum { Left, Right };
    };
    struct OriginVertical {
        enum { Bottom, Top };
    };
    struct Origin90 {
        enum { BottomLeft, TopLeft, TopRight, BottomRight };
    };
    struct Origin180 {
        enum { Bottom, Left, Top, Right };
    };
    struct Origin360 {
        enum { Bottom, Right, Top, Left };
    };

    // Sprite path such as "Icons/Coin"; empty draws the plain colour.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Sliced images: whether the centre piece is drawn.
    bool fillCenter = true;
    // The sprite's size in pixels and its nine-slice borders (left, bottom, right, top) in pixels, as
    // the sprite loader reports them; zero when unknown. One sprite pixel is one canvas unit.
    Vector2 spriteSize{0, 0};
    Vector4 spriteBorder{0, 0, 0, 0};

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = math::Clamp01(amount); }
    // Resizes the rectangle to the sprite's size, when known.
    void SetNativeSize();

    void PopulateMesh(UIMesh& mesh) const override;

private:
    Rect DrawingRect() const;
    void PopulateSliced(UIMesh& mesh, const Rect& r) const;
    void PopulateFilled(UIMesh& mesh, const Rect& r) const;

    float fillAmount_ = 1;
};

const char* ToString(ImageType type);
const char* ToString(FillMethod method);

}  // namespace eng

#pragma once
// The loading panel shown once at start: a backdrop and five gems pulsing as a waiting indicator.
#include <array>

#include "shell/panels/view_component.h"

namespace eng {
class Image;
}

namespace cr {

class LoadingPanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "LoadingPanelView"; }
    std::array<eng::Ref<eng::Transform>, 5> gems;
    eng::Ref<eng::Image> bk;

protected:
    void Awake() override { SetCanvasLayer(9); }
};

}  // namespace cr

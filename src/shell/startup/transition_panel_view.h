#pragma once
// The transition panel: a full-screen backdrop faded in before a scene change and out after it.
#include "shell/panels/view_component.h"

namespace eng {
class Image;
}

namespace cr {

class TransitionPanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "TransitionPanelView"; }
    eng::Ref<eng::Image> bk;

protected:
    void Awake() override { SetCanvasLayer(9); }
};

}  // namespace cr

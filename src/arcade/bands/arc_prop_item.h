#pragma once
// One row of the prop sub-panel: it places props of its level from the stock into the connect band whose
// input side the avatar walked onto. The player picks a count with the two arrows and presses place; the
// sub-panel closes and, half a second later, the props fly from the avatar onto the band's side.
#include "platform/ui/ui.h"

namespace cr {

class ArcPropItem : public eng::Component {
public:
    ArcPropItem() { NoFrameUpdates(); }
    const char* TypeName() const override { return "ArcPropItem"; }
    std::string DescribeJson() const override;

    // Each time the sub-panel opens: the count back to 1, the stock re-read, the guide hand while a guide
    // runs.
    void OnShow();
    // Redraws the count and the buttons; with `updateProp` the stock is read first.
    void UpdateInfo(bool updateProp);
    void OnClick_LeftBtn();
    void OnClick_RightBtn();
    void OnClick_PlaceBtn();

    int lv = 1;
    eng::Ref<eng::Text> text_PlaceCuont;
    eng::Ref<eng::Text> text_Stock;
    eng::Ref<eng::Button> btn_Left, btn_Right, btn_Place;
    eng::Ref<eng::GameObject> guided;
    // What the row is for; the guide hand's bubble takes its place.
    eng::Ref<eng::GameObject> hint;
    int propCount = 0;
    int placeCount = 1;
};

}  // namespace cr

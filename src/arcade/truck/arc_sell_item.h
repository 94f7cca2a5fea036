#pragma once
// One row of the truck's sell sub-panel: the props of one level, a count picked with the arrows, the
// coins that count fetches, and the sell button. A sale takes the props from the stock, pays through the
// avatar's coin grant and loads the truck.
#include "platform/ui/ui.h"

namespace cr {

class ArcSellItem : public eng::Component {
public:
    ArcSellItem() { NoFrameUpdates(); }
    const char* TypeName() const override { return "ArcSellItem"; }
    std::string DescribeJson() const override;

    // Each opening of the sub-panel: the prices and the upgrade read again, the count back to 1.
    void OnShow();
    void OnClick_LeftBtn();
    void OnClick_RightBtn();
    void OnClick_SellBtn();
    // Redraws the labels and the buttons; with `updateProb` the stock is read again first.
    void UpdateInfo(bool updateProb);

    int propLv = 1;
    eng::Ref<eng::Text> text_PropCoins;
    eng::Ref<eng::Text> text_PropCount;
    eng::Ref<eng::Text> text_Stock;  // the stock and the price of one piece
    eng::Ref<eng::Button> btn_Left, btn_Right, btn_Sell;
    eng::Ref<eng::GameObject> guided_1, guided_2;
    int propCount = 0;
    int sellCount = 1;
    int sellPrice = 0;
    int sellLv = 0;

private:
    void ShowGuideHands(bool sold);
};

}  // namespace cr

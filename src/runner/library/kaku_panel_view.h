#pragma once
// The card library: a scrollable catalogue of every card with the copies owned, a detail view of one
// card, and in battle preparation the run's power and the copies still free for the boss slots.
#include <vector>

#include "data/config_records.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"

namespace cr {

class KakuCardItem;

class KakuPanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "KakuPanelView"; }

    eng::Ref<eng::Button> backBtn;
    eng::Ref<eng::Image> mask;
    eng::Ref<eng::Transform> content;
    std::vector<eng::Ref<KakuCardItem>> cards;
    eng::Ref<eng::Image> detail;
    eng::Ref<eng::Image> detail_Card;
    eng::Ref<eng::Text> detail_Name, detail_Count;
    eng::Ref<eng::Text> detail_Info1, detail_Info2, detail_Info3;
    eng::Ref<eng::GameObject> obj_Tips, obj_BottomText;
    eng::Ref<eng::GameObject> masked;
    eng::Ref<eng::GameObject> power;
    eng::Ref<eng::Text> powerText;
    eng::Vector3 itemPos{0, 0, 0};
    // The scrolling grid the items sit in; its height follows the items shown.
    eng::Ref<eng::ScrollRect> scroll;
    eng::Ref<eng::RectTransform> grid;

    // Opens the detail view from the item at world position `position`.
    void Show_Detail(const CardInfo& info, int count, eng::Vector3 position);
    // The close area of the detail view.
    void Hide_Detail();
    // A plain "Click", for the template's controls.
    void PlaySound();
    // Places the items that are shown row by row and sizes the grid to them.
    void LayoutItems();
    // Scrolls the grid so that the shown card `id` sits in the middle of the view, as far as the grid
    // allows; false when no such card is shown.
    bool ScrollTo(int id);

    // The running detail animation (open or close).
    eng::SequenceHandle detailAni;
};

// The grid's cells on the 1080 x 1920 canvas.
inline constexpr int kKakuColumns = 4;
inline constexpr float kKakuCellW = 225, kKakuCellH = 360;

// Builds the template "UI/KakuPanel" (canvas layer 3), one item per card of the card table.
void BuildKakuPanel(eng::GameObject* root);

}  // namespace cr

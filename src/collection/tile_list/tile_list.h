#pragma once
// What the collection's tile lists (the monster album, the card frames) share: the grid their tiles are
// laid out in, the opening (the list unfolds, the header and the close button grow, the tiles pop in one
// after another, and the list becomes usable part way through) and the fold of the list when it closes.
#include <functional>
#include <string>
#include <vector>

#include "platform/tween/tween.h"
#include "platform/ui/ui.h"

namespace cr {

struct TileGrid {
    int columns = 4;
    eng::Vector2 cell{240, 320};  // pitch
    eng::Vector2 tile{230, 300};
    float margin = 20;  // above the first row and below the last
    // Places tile `index` and sizes `grid` (pivot at its top) to hold `count` tiles.
    void Place(eng::RectTransform* tile, int index) const;
    void Fit(eng::RectTransform* grid, int count) const;
};

struct TileListParts {
    eng::Transform* list = nullptr;  // the list rectangle, unfolded from (1, 0, 1)
    eng::Transform* headBk = nullptr;
    eng::Button* turnOffBtn = nullptr;
    eng::ScrollRect* scroll = nullptr;
    std::vector<eng::Transform*> tiles;
};

struct TileListTimings {
    float list = 0.5f;          // the list unfolds, back ease-out
    float head = 0.4f;          // the header grows to 2
    float close = 0.4f;         // the close button grows to 1, with the header
    float tile = 0.5f;          // each tile grows, 0.1 s after the one before
    int usableDivisor = 2;      // scrolling and the close button come after (tiles / this) x 0.1 s
};

// Resets the parts to their folded state and plays the opening, owned by `owner`.
eng::SequenceHandle PlayTileListOpening(eng::Object* owner, const TileListParts& parts, const TileListTimings& timings);

// The list folding away as its panel closes (FoldingMediator::PlayFold): back to the top, then folded
// flat; `folded` runs at the end.
eng::TweenHandle FoldTileList(eng::Transform* list, eng::ScrollRect* scroll, std::function<void()> folded);

}  // namespace cr

namespace cr {

// The frame of a tile list panel: a dim over the screen, the cream list rectangle of `size`, its header
// (a ribbon with `title`, drawn at half size since the opening grows it to 2), a close button at its
// top corner and a scrolling grid taking the rest. Answers the grid.
struct TileListFrame {
    eng::Transform* list = nullptr;
    eng::Transform* headBk = nullptr;
    eng::Button* turnOffBtn = nullptr;
    eng::ScrollRect* scroll = nullptr;
    eng::RectTransform* grid = nullptr;

    // Hands the parts to a panel's view (`headBk`, `scrollList`, `gridParent`); `viewList` and
    // `viewClose` are the view's own fields for the list and the close button.
    template <class View>
    void Into(View& view, eng::Ref<eng::Transform>& viewList, eng::Ref<eng::Button>& viewClose) const {
        viewList = list;
        view.headBk = headBk;
        viewClose = turnOffBtn;
        view.scrollList = scroll;
        view.gridParent = grid;
    }
};
TileListFrame BuildTileListFrame(eng::GameObject* root, const char* listName, eng::Vector2 size,
                                 const std::string& title, eng::Color ribbon, float viewportTop);

}  // namespace cr

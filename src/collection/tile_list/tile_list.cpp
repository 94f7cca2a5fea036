/*
 * Places tiles in a grid and plays the opening and folding of a tile list. The opening first
 * resets every part, then builds one sequence in which the list, the header with the close button,
 * and the tiles follow each other. Input stays off until a callback placed part way through the
 * tiles.
 */
#include "collection/tile_list/tile_list.h"

#include <algorithm>

namespace cr {

// Columns are centred on the grid's middle and rows run down from its top edge. With the default
// sizes, index 5 is column 1, row 1, so x is -120 and y is -500.
void TileGrid::Place(eng::RectTransform* tile, int index) const {
    const int col = index % columns, row = index / columns;
    const float x = (static_cast<float>(col) - (columns - 1) / 2.f) * cell.x;
    tile->SetAnchoredBox({0.5f, 1}, {x, -margin - (static_cast<float>(row) + 0.5f) * cell.y}, tile->sizeDelta());
}

void TileGrid::Fit(eng::RectTransform* grid, int count) const {
    // Rounds up so a part-filled row gets full height: 9 tiles in 4 columns make 3 rows, 1000 high
    // by default. Zero tiles leave just the two margins.
    const int rows = (count + columns - 1) / columns;
    grid->SetSizeDelta({grid->sizeDelta().x, static_cast<float>(rows) * cell.y + 2 * margin});
}

eng::SequenceHandle PlayTileListOpening(eng::Object* owner, const TileListParts& p, const TileListTimings& t) {
    p.turnOffBtn->transform()->SetLocalScale(eng::Vector3(0));
    p.headBk->SetLocalScale({0, 1, 1});
    p.list->SetLocalScale({1, 0, 1});
    p.scroll->SetEnabled(false);
    p.turnOffBtn->interactable = false;
    for (eng::Transform* tile : p.tiles) {
        // A tween still running from an earlier opening would fight the new scale.
        eng::Tweens::Kill(tile);
        tile->SetLocalScale(eng::Vector3(0));
    }
    eng::SequenceHandle seq = eng::Tweens::Sequence(owner);
    seq.Append(eng::Tweens::DOScale(p.list, 1, t.list).SetEase(eng::Ease::OutBack));
    seq.Append(eng::Tweens::DOScale(p.headBk, 2, t.head));
    seq.Join(eng::Tweens::DOScale(p.turnOffBtn->transform(), 1, t.close));
    const float tilesFrom = t.list + std::max(t.head, t.close);
    for (size_t i = 0; i < p.tiles.size(); ++i)
        seq.Insert(tilesFrom + 0.1f * static_cast<float>(i), eng::Tweens::DOScale(p.tiles[i], 1, t.tile));
    // The division drops the remainder: with default timings, 9 tiles give 0.9 + 4 x 0.1 = 1.3
    // seconds.
    const float usable = tilesFrom + static_cast<float>(p.tiles.size() / t.usableDivisor) * 0.1f;
    // The callback holds references, since the panel may be destroyed before it fires.
    eng::Ref<eng::Button> close = p.turnOffBtn;
    eng::Ref<eng::ScrollRect> scroll = p.scroll;
    seq.InsertCallback(usable, [close, scroll] {
        if (auto* s = scroll.get()) s->SetEnabled(true);
        if (auto* b = close.get()) b->interactable = true;
    });
    return seq;
}

eng::TweenHandle FoldTileList(eng::Transform* list, eng::ScrollRect* scroll, std::function<void()> folded) {
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
    return eng::Tweens::DOScale(list, {1, 0, 1}, 0.3f).OnComplete(std::move(folded));
}

}  // namespace cr

#pragma once
// The badge collection: its tiles grow in one after another when it opens, every earned badge's picture
// wobbles for as long as the panel lives, and closing it hands the menu back to the runner.
#include <algorithm>

#include "collection/tile_list/tile_list.h"
#include "platform/tween/tween.h"
#include "shell/panels/folding_mediator.h"

namespace cr {

class BadgePanelView;

class BadgePanelMediator : public FoldingMediator {
public:
    static constexpr const char* NAME = "BadgePanelMediator";
    static inline const TileGrid kGrid{3, {300, 370}, {280, 340}, 20};
    // The list unfolds, the header and the close button grow; the tiles follow, and the close button
    // waits for the last of them to start (all the tiles x 0.1 s).
    static constexpr TileListTimings kOpening{0.5f, 0.4f, 0.4f, 0.5f, 1};
    // When the first tile starts growing.
    static constexpr float kTilesFrom = kOpening.list + std::max(kOpening.head, kOpening.close);
    BadgePanelMediator();

    void BindUIEvent() override;
    void Show(PNoticeInfo info) override;

    void OnClick_CloseBtn();

    BadgePanelView* View() const;
    eng::SequenceHandle openAni;
    bool Animating() const { return openAni.IsActive() || Folding(); }

private:
    // Each tile locked or not as the badge of its name is in the saved badge table.
    void ShowLockStates();
    eng::TweenHandle PlayFold(std::function<void()> folded) override;
};

}  // namespace cr

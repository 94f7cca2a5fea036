#pragma once
// The panel after a won level: it advances the level, lets the player turn reward cards, counts up the
// coins earned, offers a multiplier by rewarded video, flies the coins to the coin counter, then hands
// over to the chest area and on to the next level or the arcade.
#include <functional>
#include <vector>

#include "collection/results/finish_success_panel_view.h"
#include "platform/routine/routine.h"
#include "platform/tween/tween.h"
#include "shell/panels/view_mediator.h"

namespace cr {

class FinishSuccessPanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "FinishSuccessPanelMediator";
    FinishSuccessPanelMediator();
    void Init(std::function<void()> callBack) override;
    void Show(PNoticeInfo info) override;
    void Hide(std::function<void()> callBack) override;
    void BindUIEvent() override;

    // The multiplier the needle shows at angles `angles` (z in degrees), with its labels.
    void UpdateMutiNum(eng::Vector3 angles);
    void InitCardItems();
    void ShowCardReward();
    void ReceiveAllReward();
    void HideCardReward();
    void OnClick_ClaimBtn();
    void OnClick_SkipBtn();
    // The coin icons fly to the coin counter; `amount` is credited 2 s in, the panel ends 3 s in.
    void GemFly(int amount);

    FinishSuccessPanelView* View() const { return ViewAs<FinishSuccessPanelView>(); }

    int earnNum = 0;
    int mutiNum = 2;
    eng::TweenHandle pinAni;
    eng::Vector3 pinRotate{0, 0, 0};
    float flyGemRandOffset = 4;

private:
    eng::Routine PanelAnimation();
    void Leave(bool watched);
    void Credit();
    void Ending();

    int shownEarn_ = 0;
    int pendingCredit_ = -1;                // coins of a flight under way, not yet credited
    std::vector<eng::TweenHandle> ending_;  // the credit and the way on, dropped when the panel closes
};

// Runs the chest area's ceremony, then `done` (at once when there is none).
void RunChestArea(std::function<void()> done);

}  // namespace cr

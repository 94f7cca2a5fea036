#pragma once
// Drives the missions window: it unfolds over a dim, its rows claim ready missions, its tiers pay the
// rewards the claimed missions opened, and its close and go buttons hand the menu back to the runner. It
// listens to no notification: it shows the missions as they were at its last show or press.
#include "platform/tween/tween.h"
#include "shell/panels/folding_mediator.h"

namespace cr {

class MissionsPanelView;

class MissionsPanelMediator : public FoldingMediator {
public:
    static constexpr const char* NAME = "MissionsPanelMediator";
    MissionsPanelMediator();

    void BindUIEvent() override;
    void Show(PNoticeInfo info) override;
    void UpdateViewInfo(const std::any& info) override;

    void OnClick_TurnOffBtn();
    // Claims the mission row `row` shows, if it is still the active mission there.
    void OnClick_ClaimMission(int row);
    void OnClick_ClaimTier(int tier);

    MissionsPanelView* View() const;
    bool Animating() const { return openAni.IsActive() || Folding(); }
    eng::SequenceHandle openAni;

private:
    eng::TweenHandle PlayFold(std::function<void()> folded) override;
};

}  // namespace cr

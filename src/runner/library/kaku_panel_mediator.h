#pragma once
// Opens and closes the card library with its unfolding animation, refreshes the items on every show and
// on "updatePlayerInfo", and shows the run's power while a battle is being prepared.
#include <string>
#include <vector>

#include "platform/tween/tween.h"
#include "shell/panels/folding_mediator.h"

namespace cr {

class KakuPanelView;

class KakuPanelMediator : public FoldingMediator {
public:
    static constexpr const char* NAME = "KakuPanelMediator";
    KakuPanelMediator();

    std::vector<std::string> ListNotificationInterests() const override;
    void RegisterListenEvent() override;
    void BindUIEvent() override;
    void Show(PNoticeInfo info) override;
    void UpdateViewInfo(const std::any& info) override;

    void OnClick_BackBtn();

    // The running open or close animation.
    eng::SequenceHandle panelAni;

protected:
    eng::TweenHandle PlayFold(std::function<void()> folded) override;

private:
    KakuPanelView* View() const;
    eng::SequenceHandle Together(KakuPanelView* v, float seconds, eng::Ease ease);
};

}  // namespace cr

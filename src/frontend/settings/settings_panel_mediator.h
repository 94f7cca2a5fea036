#pragma once
// Drives the settings window: it unfolds over a dim, its switch flips the player's sound setting (music
// and effects at once) and its back button hands the menu back to the runner.
#include "platform/tween/tween.h"
#include "shell/panels/folding_mediator.h"

namespace cr {

class SettingsPanelView;

class SettingsPanelMediator : public FoldingMediator {
public:
    static constexpr const char* NAME = "SettingsPanelMediator";
    SettingsPanelMediator();

    std::vector<std::string> ListNotificationInterests() const override;
    void RegisterListenEvent() override;
    void BindUIEvent() override;
    void Show(PNoticeInfo info) override;
    void UpdateViewInfo(const std::any& info) override;

    void OnClick_SoundBtn();
    void OnClick_BackBtn();

    SettingsPanelView* View() const;
    bool Animating() const { return openAni.IsActive() || Folding(); }
    eng::SequenceHandle openAni;

private:
    eng::TweenHandle PlayFold(std::function<void()> folded) override;
};

}  // namespace cr

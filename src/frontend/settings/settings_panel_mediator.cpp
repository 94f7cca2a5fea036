/*
 * Runs the settings window between its opening and folding animations and keeps the switch in step
 * with the stored sound setting. A click on the switch changes the player data and sends
 * UPDATE_PLAYER_INFO; the same notice comes back through listenEvents to UpdateViewInfo, which
 * repaints the switch. The click handler therefore never touches the widgets itself.
 */
#include "frontend/settings/settings_panel_mediator.h"

#include "data/data_manager.h"
#include "frontend/settings/settings_panel_view.h"
#include "services/runner/runner_control.h"
#include "shell/audio/audio_manager.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/panel_fold.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

// The colour multiplies the button's picture, so white shows it unchanged and the grey below dims
// it.
const eng::Color kSwitchOn = eng::Color::White();
const eng::Color kSwitchOff{0.55f, 0.55f, 0.58f, 1};

}  // namespace

SettingsPanelMediator::SettingsPanelMediator() : FoldingMediator(NAME) {
    viewTemplateName = ViewName::SettingsPanel;
}

SettingsPanelView* SettingsPanelMediator::View() const {
    return ViewAs<SettingsPanelView>();
}

std::vector<std::string> SettingsPanelMediator::ListNotificationInterests() const {
    return {PNotice::UPDATE_PLAYER_INFO};
}

// The key has to match the notice named in ListNotificationInterests, since the two lists are kept
// by hand.
void SettingsPanelMediator::RegisterListenEvent() {
    listenEvents[PNotice::UPDATE_PLAYER_INFO] = [this](const std::any& info) { UpdateViewInfo(info); };
}

// Needs the view to exist already: it is used here without a null test, unlike the buttons.
void SettingsPanelMediator::BindUIEvent() {
    SettingsPanelView* v = View();
    if (auto* b = v->soundBtn.get()) b->onClick.AddListener(v, [this] { OnClick_SoundBtn(); });
    if (auto* b = v->backBtn.get()) b->onClick.AddListener(v, [this] { OnClick_BackBtn(); });
}

void SettingsPanelMediator::Show(PNoticeInfo info) {
    TakeBack();
    ViewMediator::Show(std::move(info));
    SettingsPanelView* v = View();
    if (!v) return;
    // An unfold still running from an earlier Show is stopped first, so two tweens do not drive
    // the same mask and content.
    openAni.Kill();
    openAni = UnfoldPanel(v, v->mask.get(), v->content.get(), 0.5f, 0.5f);
    if (auto* host = Constant::Instance()) host->changeState(14);
}

// Stops a running unfold before folding the same mask and content. The `folded` callback is
// appended to the fold's sequence, so it runs after the 0.35 second fold and not at its start.
eng::TweenHandle SettingsPanelMediator::PlayFold(std::function<void()> folded) {
    SettingsPanelView* v = View();
    openAni.Kill();
    return FoldPanel(v, v->mask.get(), v->content.get(), 0.35f).AppendCallback(std::move(folded));
}

// The notice's payload is ignored and the setting is read again. Only 1 counts as on; tint,
// picture and word all follow from that one test.
void SettingsPanelMediator::UpdateViewInfo(const std::any&) {
    SettingsPanelView* v = View();
    if (!v) return;
    const bool on = AudioManager::SoundSetting() == 1;
    if (auto* b = v->soundBtn.get())
        if (auto* image = b->gameObject()->GetComponent<eng::Image>())
            image->SetColor(on ? kSwitchOn : kSwitchOff);
    if (auto* icon = v->soundIcon.get()) icon->sprite = v->soundIcons[on ? 1 : 0];
    if (auto* t = v->soundState.get()) t->SetText(on ? "开" : "关");
}

void SettingsPanelMediator::OnClick_SoundBtn() {
    // Played before the switch: heard when the sound goes off, silent when it comes on.
    PlaySfx("Click");
    auto* data = DataManager::TryInstance();
    if (!data) return;
    // A reference into the player data, so the assignment below changes the stored setting itself.
    // 1 becomes 0, and any other value becomes 1.
    int& sound = data->GetPlayerData().sound;
    sound = sound == 1 ? 0 : 1;
    if (auto* audio = AudioManager::Instance()) audio->CheckBkMusic();
    GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
}

void SettingsPanelMediator::OnClick_BackBtn() {
    PlaySfx("Click");
    if (auto* runner = RunnerControl::Get()) runner->SetState(GameState::InitCompete);
    GameFacade::HideView(ViewName::SettingsPanel);
}

}  // namespace cr

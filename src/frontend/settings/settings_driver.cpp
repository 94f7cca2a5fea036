/*
 * Adds a `settings` entry to the state the driver reports, built afresh by a callback whenever
 * that state is put together. The sound and music values come from the audio manager and are
 * present even when the window has no view; the details of the window follow once its view exists.
 */
#include "frontend/settings/settings_driver.h"

#include "frontend/settings/settings_panel_mediator.h"
#include "frontend/settings/settings_panel_view.h"
#include "platform/app/driver_extensions.h"
#include "shell/audio/audio_manager.h"
#include "shell/panels/panel_state.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

Json SettingsState() {
    auto* m = FindMediator<SettingsPanelMediator>();
    // A view implies a mediator, so testing v alone is enough before m is used below.
    SettingsPanelView* v = m ? m->View() : nullptr;
    AudioManager* audio = AudioManager::Instance();
    Json state = {{"shown", v && m->IsShown()},
                  {"sound", AudioManager::SoundSetting()},
                  {"music", audio ? audio->bkMusic() : ""},
                  {"musicPlaying", audio && audio->bkAudio && audio->bkAudio->isPlaying()}};
    // Without a view the entry ends here, and `animating`, `icon` and the two buttons are absent
    // rather than empty.
    if (!v) return state;
    state["animating"] = m->Animating();
    state["icon"] = v->soundIcon ? v->soundIcon->sprite : "";
    state["soundBtn"] = ButtonJson(v->soundBtn.get());
    state["backBtn"] = ButtonJson(v->backBtn.get());
    return state;
}

}  // namespace

void InstallSettingsDriver(eng::Context& ctx) {
    ctx.Service<eng::DriverExtensions>().AddStateField(
        [](Json& state) { state["settings"] = SettingsState(); });
}

}  // namespace cr

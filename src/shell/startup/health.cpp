#include "shell/startup/health.h"

#include "platform/prefs/prefs.h"
#include "shell/bus/event_manager.h"
#include "shell/host/button_mgr.h"
#include "shell/host/constant.h"

namespace cr {

void Health::Start() {
    std::string channel = Constant::Instance() ? Constant::Instance()->getChannel() : "none";
    bool skip = channel == "none" || channel == "overseas" || channel == "hwedu";
    if (auto* notice = health.get()) notice->SetActive(!skip);
    if (skip)
        DownHealth();
    else
        EventManager::DGInvoke(
            3.f, [this] { DownHealth(); }, this);
    // The channel picks the language, except where the player can pick it: that choice is kept.
    bool playerChoice = ButtonMgr::ShowsFor(BTN::LANG, channel, false) && eng::PlayerPrefs::HasKey("lang");
    if (!playerChoice) eng::PlayerPrefs::SetString("lang", channel == "overseas" ? "en" : "zh");
}

void Health::DownHealth() {
    eng::Context::Current().scenes().LoadScene(NextScene);
}

}  // namespace cr

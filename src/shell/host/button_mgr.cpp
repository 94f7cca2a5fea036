/*
 * Decides from the host channel whether a button is visible and routes its click by kind. Start
 * hides the object, hooks up the click and shows the object again if ShowsFor agrees. Most clicks
 * are forwarded to Constant, looked up afresh each time and skipped when absent; the language
 * switch goes to LocalizationManager instead.
 */
#include "shell/host/button_mgr.h"

#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "shell/host/constant.h"
#include "shell/localization/localization_manager.h"

namespace cr {

// Channel names match exactly, case included. For example, "hw" shows YINSI, EXIT, AGE and LANG,
// but not KEFU, which wants "hwedu".
bool ButtonMgr::ShowsFor(BTN kind, const std::string& channel, bool reward) {
    switch (kind) {
        case BTN::REWARD:
            return reward;
        case BTN::MOREGAME:
            return channel == "oppo";
        case BTN::YINSI:
            // Works by exclusion, so an unfamiliar channel name shows the button.
            return channel != "none" && channel != "overseas";
        case BTN::KEFU:
            return channel == "oppo" || channel == "vivo" || channel == "hwedu";
        case BTN::EXIT:
            return true;
        case BTN::AGE:
            return channel != "overseas";
        case BTN::LANG:
            return channel == "hw";
    }
    return false;
}

void ButtonMgr::Start() {
    // Hiding comes first so that both early returns below leave the button hidden.
    gameObject()->SetActive(false);
    if (!btn) btn = gameObject()->GetComponent<eng::Button>();
    if (auto* b = btn.get()) b->onClick.AddListener(this, [this] { OnClick(); });
    Constant* constant = Constant::Instance();
    if (!constant) return;
    // The && asks for the reward flag only when this is a REWARD button.
    if (!ShowsFor(name, constant->getChannel(), name == BTN::REWARD && constant->getReward())) return;
    gameObject()->SetActive(true);
    if (name == BTN::AGE) ShowAge(constant->getAge());
}

// At 17 the sprite path ends in "17" and the text is hidden; at 18 only the image is hidden.
void ButtonMgr::ShowAge(int age) {
    eng::Transform* img = transform()->Find("img");
    if (age > 17) {
        if (img) img->gameObject()->SetActive(false);
        return;
    }
    if (eng::Transform* text = transform()->Find("Text")) text->gameObject()->SetActive(false);
    if (!img) return;
    img->gameObject()->SetActive(true);
    if (auto* image = img->gameObject()->GetComponent<eng::Image>())
        image->sprite = "My/Textrues/" + std::to_string(age);
}

void ButtonMgr::OnClick() {
    switch (name) {
        case BTN::MOREGAME:
            moreGame();
            break;
        case BTN::YINSI:
            clickYS();
            break;
        case BTN::KEFU:
            clickKF();
            break;
        case BTN::EXIT:
            exit();
            break;
        case BTN::LANG:
            changeLang();
            break;
        case BTN::REWARD:
        case BTN::AGE:
            break;
    }
}

void ButtonMgr::moreGame() {
    if (auto* c = Constant::Instance()) c->moreGame();
}
void ButtonMgr::clickYS() {
    if (auto* c = Constant::Instance()) c->clickYS();
}
void ButtonMgr::clickKF() {
    if (auto* c = Constant::Instance()) c->clickKF();
}
void ButtonMgr::exit() {
    if (auto* c = Constant::Instance()) c->exit();
}

void ButtonMgr::changeLang() {
    auto& localization = LocalizationManager::GetInstance();
    localization.setLang(eng::PlayerPrefs::GetString("lang") == LocalizationManager::chinese
                             ? LocalizationManager::english
                             : LocalizationManager::chinese);
}

}  // namespace cr

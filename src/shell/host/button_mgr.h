#pragma once
// A host-dependent button (reward, more games, privacy, customer service, exit, age rating, language):
// hidden at start, then shown or not by its kind and the host's channel; its click reaches the host.
#include "platform/core/core.h"
#include "platform/ui/button.h"

namespace cr {

enum class BTN { REWARD, MOREGAME, YINSI, KEFU, EXIT, AGE, LANG };

class ButtonMgr : public eng::Component {
public:
    const char* TypeName() const override { return "ButtonMgr"; }

    BTN name = BTN::EXIT;
    eng::Ref<eng::Button> btn;  // the object's own button when not set

    // Whether a button of `kind` shows, given the bridge's answers.
    static bool ShowsFor(BTN kind, const std::string& channel, bool reward);

    void moreGame();
    void clickYS();
    void clickKF();
    void exit();
    // Turns "lang" "zh" into "en" and anything else into "zh".
    void changeLang();

protected:
    void Start() override;

private:
    void OnClick();
    void ShowAge(int age);
};

}  // namespace cr

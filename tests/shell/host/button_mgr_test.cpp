/*
 * Builds buttons on a fake host and checks which kinds are visible for a channel, how the age
 * badge looks and which host method a click reaches. The order of setup matters: first the host,
 * then a Constant, then the buttons, and one tick before their state is read. Each case has its
 * own engine context, so the settings of one cannot leak into the next.
 */
#include <gtest/gtest.h>

#include "platform/host/host.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/host/button_mgr.h"
#include "shell/host/constant.h"

using namespace cr;

namespace {

constexpr float kDt = 1.f / 60;

// Ownership goes to the engine; the returned pointer is for looking at recorded calls and is good
// only while this host stays installed. A context has to exist already, because an object is
// created here.
eng::TestHost* Start(const std::string& channel, bool reward, int age) {
    eng::HostSettings s;
    s.channel = channel;
    s.reward = reward;
    s.age = age;
    auto host = std::make_unique<eng::TestHost>(s);
    // Taken before the move, which leaves the unique_ptr empty.
    eng::TestHost* raw = host.get();
    eng::InstallHost(std::move(host));
    eng::GameObject::Create("Constant")->AddComponent<Constant>();
    return raw;
}

// Gives the button the children "Text" and "img", which the age badge switches between and the
// test finds by name. The kind is assigned after AddComponent, so callers must tick afterwards and
// not before.
ButtonMgr* MakeButton(BTN kind, eng::Transform* parent) {
    auto* go = eng::GameObject::Create<eng::RectTransform>("Btn", parent);
    go->AddComponent<eng::Image>();
    go->AddComponent<eng::Button>();
    auto* text = eng::GameObject::Create<eng::RectTransform>("Text", go->transform());
    text->AddComponent<eng::Text>();
    auto* img = eng::GameObject::Create<eng::RectTransform>("img", go->transform());
    img->AddComponent<eng::Image>();
    // Starts hidden, so an active picture later on can only be the work of the badge.
    img->SetActive(false);
    auto* mgr = go->AddComponent<ButtonMgr>();
    mgr->name = kind;
    return mgr;
}

}  // namespace

TEST(ButtonMgr, ShowsByKindAndChannel) {
    const BTN kinds[] = {BTN::REWARD, BTN::MOREGAME, BTN::YINSI, BTN::KEFU, BTN::EXIT, BTN::AGE, BTN::LANG};
    struct Case {
        const char* channel;
        bool reward;
        // Shown, in the order of `kinds`.
        bool shown[7];
    };
    // Each row is read by position in kinds. For "hw" the row means REWARD, YINSI, EXIT, AGE and
    // LANG are shown and MOREGAME and KEFU are not. In these rows the first column equals the
    // reward flag, EXIT is always shown and LANG appears for "hw" alone.
    const Case cases[] = {
        {"none", true, {true, false, false, false, true, true, false}},
        {"overseas", false, {false, false, false, false, true, false, false}},
        {"oppo", true, {true, true, true, true, true, true, false}},
        {"vivo", false, {false, false, true, true, true, true, false}},
        {"hwedu", true, {true, false, true, true, true, true, false}},
        {"hw", true, {true, false, true, false, true, true, true}},
        {"xiaomi", true, {true, false, true, false, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        eng::Context ctx;
        Start(c.channel, c.reward, 18);
        eng::GameObject* canvas = eng::CreateCanvas("Canvas", 1);
        std::vector<ButtonMgr*> buttons;
        for (BTN k : kinds) buttons.push_back(MakeButton(k, canvas->transform()));
        ctx.engine().Tick(kDt);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(buttons[i]->gameObject()->activeSelf(), c.shown[i]) << "kind " << i;
    }
}

TEST(ButtonMgr, AgeBadgeAndClicksReachTheHost) {
    // 8 and 16 fall on the picture side of the limit of 17, and 18 on the text side. The picture
    // is chosen by the number itself: age 16 gives "My/Textrues/16".
    for (int age : {8, 16, 18}) {
        SCOPED_TRACE(age);
        eng::Context ctx;
        Start("oppo", true, age);
        eng::GameObject* canvas = eng::CreateCanvas("Canvas", 1);
        ButtonMgr* badge = MakeButton(BTN::AGE, canvas->transform());
        ctx.engine().Tick(kDt);
        eng::GameObject* img = badge->transform()->Find("img")->gameObject();
        eng::GameObject* text = badge->transform()->Find("Text")->gameObject();
        EXPECT_EQ(img->activeSelf(), age <= 17);
        EXPECT_EQ(text->activeSelf(), age > 17);
        if (age <= 17) {
            EXPECT_EQ(img->GetComponent<eng::Image>()->sprite, "My/Textrues/" + std::to_string(age));
        }
    }

    eng::Context ctx;
    eng::TestHost* host = Start("oppo", true, 18);
    eng::GameObject* canvas = eng::CreateCanvas("Canvas", 1);
    struct Click {
        BTN kind;
        const char* method;
    };
    const Click clicks[] = {{BTN::MOREGAME, "moreGame"}, {BTN::YINSI, "clickYS"}, {BTN::KEFU, "openDialog"}};
    std::vector<ButtonMgr*> buttons;
    for (const Click& c : clicks) buttons.push_back(MakeButton(c.kind, canvas->transform()));
    ctx.engine().Tick(kDt);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Drops earlier calls, so the count of 1 belongs to this click alone.
        host->ClearCalls();
        buttons[i]->gameObject()->GetComponent<eng::Button>()->onClick.Invoke();
        EXPECT_EQ(host->CallCount(clicks[i].method), 1) << clicks[i].method;
    }
}

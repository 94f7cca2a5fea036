#include <gtest/gtest.h>

#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "shell/host/video_overlay.h"

using namespace cr;

namespace {

struct OverlayFixture : ::testing::Test {
    eng::Context ctx;
    eng::DesktopHost* host = nullptr;
    eng::GameObject* canvas = nullptr;
    int rewards = 0;

    void SetUp() override {
        ctx.log().SetEcho(false);
        eng::HostSettings s;
        s.videoSeconds = 3;
        auto h = std::make_unique<eng::DesktopHost>(s);
        host = h.get();
        eng::InstallHost(std::move(h));
        // The comparison adds 1 for RewardSuccess and 0 for any other message.
        host->SetReceiver(
            [this](const std::string& m, const std::string&) { rewards += m == "RewardSuccess"; });
        canvas = eng::CreateCanvas("Canvas", 10);
        // Ten layers are numbered 0 to 9, so this is the last one. At builds its paths on the same
        // index.
        VideoOverlay::Install(canvas->transform()->GetChild(9));
    }
    // Has to find hidden objects too, since the tests ask for the overlay while it is inactive.
    eng::GameObject* At(const std::string& path) {
        return eng::GameObject::FindByPath("Canvas/9/" + path, true);
    }
    // Adding 0.5 rounds to the nearest frame: 1.2 s gives 72 even if the float product lands just
    // below it.
    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) ctx.engine().Tick(1.f / 60);
    }
};

}  // namespace

TEST_F(OverlayFixture, CountsDownOnTopOfTheLayerAndHidesWhenTheRewardComes) {
    // A panel built after the overlay would draw above it; the video moves to the top when it opens.
    eng::GameObject::Create<eng::RectTransform>("LaterPanel", canvas->transform()->GetChild(9));
    EXPECT_FALSE(At("VideoOverlay")->activeSelf());
    host->Call("openVideo");
    EXPECT_TRUE(At("VideoOverlay")->activeSelf());
    // LaterPanel was added after the overlay and would hold index 1; opening the video swaps them.
    EXPECT_EQ(At("VideoOverlay")->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(At("VideoOverlay/Countdown/Seconds")->GetComponent<eng::Text>()->text(), "3");
    Wait(1.2f);
    // 1.8 s are left and the label says 2, so the seconds are rounded up.
    EXPECT_EQ(At("VideoOverlay/Countdown/Seconds")->GetComponent<eng::Text>()->text(), "2");
    EXPECT_NEAR(At("VideoOverlay/Countdown/Ring")->GetComponent<eng::Image>()->fillAmount(), 1.8f / 3, 0.03f);
    EXPECT_EQ(rewards, 0);
    // 3.2 s in total, safely past the 3 s of the video.
    Wait(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(At("VideoOverlay")->activeSelf());
}

TEST_F(OverlayFixture, TheCloseButtonCancelsWithoutRewardAndThePressNeverReachesWhatIsUnder) {
    auto* under = eng::GameObject::Create<eng::RectTransform>("Under", canvas->transform()->GetChild(0));
    static_cast<eng::RectTransform*>(under->transform())->StretchToParent();
    under->AddComponent<eng::Image>();
    int underClicks = 0;
    under->AddComponent<eng::Button>()->onClick.AddListener(under, [&] { ++underClicks; });
    host->Call("openVideo");
    auto& input = ctx.Service<eng::Input>();
    // Press and release go into separate ticks, as with a real finger, so the input system sees
    // both.
    auto tap = [&](eng::Vector2 at) {
        input.PushPointer(eng::PointerEventType::Down, at);
        ctx.engine().Tick(1.f / 60);
        input.PushPointer(eng::PointerEventType::Up, at);
        ctx.engine().Tick(1.f / 60);
    };
    // This point misses the close button: the overlay swallows the tap and the video goes on.
    tap({540, 300});
    EXPECT_EQ(underClicks, 0);
    EXPECT_TRUE(host->videoShowing());
    tap(eng::ScreenCenterOf(static_cast<eng::RectTransform*>(At("VideoOverlay/CloseBtn")->transform())));
    EXPECT_FALSE(host->videoShowing());
    EXPECT_FALSE(At("VideoOverlay")->activeSelf());
    // Longer than the whole video, so a countdown still running in secret would pay out here.
    Wait(4);
    EXPECT_EQ(rewards, 0);
    // The same point as before now reaches the button below, so it was the overlay that blocked
    // the first tap.
    tap({540, 300});
    EXPECT_EQ(underClicks, 1);
}

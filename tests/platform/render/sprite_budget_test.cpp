// Painting sprites within a frame's budget: the frame's first new sprite is painted, later ones wait for the
// next frames (painted ahead ones never past the budget), a repainted sprite keeps its old pixels meanwhile,
// and the pixels a back end holds leave the kit.
#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/render/render.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

using namespace eng;

namespace {

TEST(SpriteBudgetTest, NewSpritesBeyondTheBudgetWaitForTheNextFrames) {
    Context ctx;
    SpriteKit kit;
    // A budget of zero leaves room for just one new sprite. Coin takes it, so Gem gets null below
    // even though no time was granted at all.
    kit.BeginFrame(0);
    const SpriteImage* coin = kit.Ready("Icons/Coin");
    ASSERT_NE(coin, nullptr) << "the frame's first new sprite is always painted";
    EXPECT_EQ(kit.Ready("Icons/Coin"), coin) << "painted ones cost nothing";
    EXPECT_EQ(kit.Ready("Icons/Gem"), nullptr);
    std::deque<std::string> ahead = {"Icons/Gem", "Icons/Key"};
    kit.PaintAhead(ahead);
    EXPECT_EQ(ahead.size(), 2u) << "nothing is painted ahead past the budget";
    // A new frame brings back the one-sprite allowance, so the same request for Gem that was
    // refused above now succeeds.
    kit.BeginFrame(0);
    EXPECT_NE(kit.Ready("Icons/Gem"), nullptr);
    kit.BeginFrame(1e9);
    // The queue still holds Gem, which Ready has painted since, and Key. Both must leave it, so an
    // entry that is already painted cannot block the ones behind it.
    kit.PaintAhead(ahead);
    EXPECT_TRUE(ahead.empty());
    EXPECT_EQ(kit.Ready("Icons/Key"), &kit.Get("Icons/Key"));
}

TEST(SpriteBudgetTest, ARepaintBeyondTheBudgetShowsTheOldPixelsMeanwhile) {
    Context ctx;
    // The revision callback captures this by reference, so changing the number is enough to make
    // the painted Test/A out of date.
    uint64_t revision = 1;
    ctx.Service<SpritePainters>().Register("Test",
                                           {[](std::string_view, const std::function<TextRenderer*()>&) {
                                                SpriteCanvas canvas(4, 4);
                                                return canvas.Finish();
                                            },
                                            [&revision](std::string_view) { return revision; }});
    SpriteKit kit;
    kit.BeginFrame(0);
    const SpriteImage* first = kit.Ready("Test/A");
    ASSERT_NE(first, nullptr);
    const uint64_t id = first->id;
    revision = 2;
    kit.BeginFrame(0);
    ASSERT_NE(kit.Ready("Icons/Coin"), nullptr);  // spends the frame's budget
    // With the budget spent on Coin, an outdated sprite still answers with its old image, where a
    // sprite with no pixels yet would answer null.
    EXPECT_EQ(kit.Ready("Test/A"), first);
    EXPECT_EQ(first->id, id) << "not repainted yet";
    kit.BeginFrame(0);
    EXPECT_EQ(kit.Ready("Test/A"), first) << "drawn again into the same image";
    // The address stays the same across a repaint, so a holder of the pointer can tell that the
    // pixels changed by the id alone.
    EXPECT_NE(first->id, id);
}

TEST(SpriteBudgetTest, ReleasedPixelsGoButSlicedSpritesKeepTheirs) {
    Context ctx;
    SpriteKit kit;
    const SpriteImage& coin = kit.Get("Icons/Coin");
    const SpriteImage& button = kit.Get("Button/Green");
    // The check on the button's pixels below means something only if this sprite really has a
    // border.
    ASSERT_NE(button.border, Vector4(0));
    kit.ReleasePixels(coin);
    kit.ReleasePixels(button);
    EXPECT_EQ(coin.rgba.capacity(), 0u) << "the memory goes, not only the size";
    EXPECT_EQ(coin.width, 128) << "the size stays for layout";
    EXPECT_FALSE(button.rgba.empty()) << "its centre piece is read when it is drawn";
    // An image the kit did not make, with one pixel of data, must pass through ReleasePixels
    // unchanged.
    SpriteImage stranger;
    stranger.rgba = {1, 2, 3, 4};
    kit.ReleasePixels(stranger);
    EXPECT_EQ(stranger.rgba.size(), 4u) << "not the kit's";
}

TEST(SpriteBudgetTest, TheSceneSpritesAreAskedForFirstHiddenOnesToo) {
    Context ctx;
    auto& warmup = ctx.Service<SpriteWarmup>();
    warmup.Request({"Icons/Star"});
    GameObject* canvas = CreateCanvas("C", 1);
    GameObject* shown = GameObject::Create<RectTransform>("shown", canvas->transform()->GetChild(0));
    shown->AddComponent<Image>()->sprite = "Icons/Coin";
    GameObject* hidden = GameObject::Create<RectTransform>("hidden", canvas->transform()->GetChild(0));
    hidden->AddComponent<Image>()->sprite = "Icons/Gem";
    // An inactive object is drawn in no frame yet, but its sprite must be queued all the same,
    // ready for when it is shown.
    hidden->SetActive(false);
    GameObject::Create("plain")->AddComponent<SpriteRenderer>()->sprite = "Icons/Key";
    warmup.RequestSceneSprites(ctx);
    std::vector<std::string> queued(warmup.queue().begin(), warmup.queue().end());
    ASSERT_GE(queued.size(), 4u);
    EXPECT_EQ(queued.back(), "Icons/Star") << "asked for earlier, painted later";
    // The search stops one short of the end because the last entry is Star. A path that is not
    // found yields that same end() - 1, which is what the comparison rejects.
    for (const char* path : {"Icons/Coin", "Icons/Gem", "Icons/Key"})
        EXPECT_NE(std::find(queued.begin(), queued.end() - 1, path), queued.end() - 1) << path;
}

}  // namespace

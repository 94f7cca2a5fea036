// The asynchronous asset loader and its keyed manager: one load per key however often it is asked for,
// pictures found by all of their labels, failures logged and tried again, deliveries in later frames and
// spread over them, callbacks that die with their requester, and pixels the sprite kit draws as delivered.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/core/core.h"
#include "platform/render/render.h"
#include "shell/assets/async_asset_mgr.h"

using namespace cr;

namespace {

// Registers four assets whose painters count their runs, and one whose painter fails at first.
// Requests go through the manager, the loader runs the painters, and a tick delivers the results,
// so a test asks, calls Frame and then looks at what its callbacks heard.
struct Loads : testing::Test {
    eng::Context ctx;
    // Members are built in the order declared, so the context has to stand above the loader taken
    // from it.
    AssetLoader& loader = ctx.Service<AssetLoader>();
    AsyncAssetMgr& mgr = AsyncAssetMgr::instance();
    eng::GameObject* owner = eng::GameObject::Create("Owner");
    // Each count is shared with its painter, which holds its own reference, and is atomic because
    // painting can go on while the test thread runs frames.
    std::map<std::string, std::shared_ptr<std::atomic<int>>> painted;
    std::atomic<int> flakyFailures{1};

    Loads() {
        ctx.log().SetEcho(false);
        Add("Lock", "Album/Lock", {"Mark"});
        Add("Slime_CardCover", "CardCover/Slime", {"Slime", "CardCover"});
        Add("Slime_Portrait", "Portrait/Slime", {"Slime", "Portrait"});
        Add("Bat_CardCover", "CardCover/Bat", {"Bat", "CardCover"});
        loader.Register(
            {"Flaky", "Sprite", {"Flaky"}, "Album/Flaky", [this]() -> std::unique_ptr<eng::SpriteImage> {
                 // The old value is compared: the first call sees 1 and fails, the second sees 0
                 // and paints, and later calls go on painting below zero.
                 if (flakyFailures-- > 0) return nullptr;
                 return Image(9);
             }});
    }
    static std::unique_ptr<eng::SpriteImage> Image(uint8_t shade) {
        auto img = std::make_unique<eng::SpriteImage>();
        img->width = img->height = 4;
        // 4 x 4 pixels of 4 bytes make 64.
        img->rgba.assign(64, shade);
        return img;
    }
    void Add(const std::string& name, const std::string& path, std::set<std::string> labels) {
        auto count = painted[name] = std::make_shared<std::atomic<int>>(0);
        // The name is already in the map when its size is read, so the shades run 20, 40, 60, 80
        // in the order of the Add calls. The painter captures the value because it runs after this
        // call has returned.
        const uint8_t shade = static_cast<uint8_t>(painted.size() * 20);
        loader.Register({name, "Sprite", std::move(labels), path, [count, shade] {
                             ++*count;
                             return Image(shade);
                         }});
    }
    void Frame() { ctx.engine().Tick(1.f / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Works for names registered through Add; at() throws for others, such as Flaky, which has no
    // count.
    int Painted(const std::string& name) { return *painted.at(name); }
    // Names of the assets an operation delivered.
    static std::vector<std::string> Names(const AssetOperation& op) {
        std::vector<std::string> names;
        for (auto& s : op.Result()) names.push_back(s.name);
        return names;
    }
};

TEST_F(Loads, TwoRequestsForAnAssetStillLoadingMakeOneLoadAndBothHearOfIt) {
    int first = 0, second = 0;
    mgr.LoadAssetAsync<Sprite>("Lock", owner, [&](const AssetOperation&) { ++first; });
    mgr.LoadAssetAsync<Sprite>("Lock", owner, [&](const AssetOperation& op) {
        ++second;
        ASSERT_EQ(op.Result().size(), 1u);
        EXPECT_EQ(op.Result()[0].path, "Album/Lock");
        EXPECT_EQ(op.Result()[0].image->rgba.size(), 64u);
    });
    EXPECT_EQ(first + second, 0) << "never inside the call that started the load";
    // The key, the name and the type joined by an underscore, is entered as soon as the load
    // starts; that is how the second request finds the first one's load.
    ASSERT_EQ(mgr.resDic.count("Lock_Sprite"), 1u);
    // One tick is enough here, while the busy-painter test, which turns on real time, has to poll.
    Frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Painted("Lock"), 1);

    // A finished load answers inside the call and is not made again.
    int third = 0;
    mgr.LoadAssetAsync<Sprite>("Lock", owner, [&](const AssetOperation&) { ++third; });
    // No frame runs between the request and this check. Callers must therefore expect the callback
    // either inside the call or in a later frame.
    EXPECT_EQ(third, 1);
    EXPECT_EQ(loader.pendingCount(), 0u);
    EXPECT_EQ(Painted("Lock"), 1);
}

TEST_F(Loads, AFailedLoadIsLoggedForgottenAndTriedAgainAtTheNextRequest) {
    struct Case {
        const char* name;
        bool succeedsOnRetry;
    };
    // Missing was never registered, so it fails both times; Flaky has used up its one failure by
    // the second request.
    for (Case c : {Case{"Missing", false}, Case{"Flaky", true}}) {
        SCOPED_TRACE(c.name);
        int heard = 0;
        mgr.LoadAssetAsync<Sprite>(c.name, owner, [&](const AssetOperation&) { ++heard; });
        Frame();
        EXPECT_EQ(heard, 0) << "a failure is not reported to the caller";
        EXPECT_TRUE(ctx.log().Contains(std::string("资源加载失败：") + c.name + "_Sprite"));
        // The failed entry has to go, or the next request would join a load that is already over
        // and never start a new one.
        EXPECT_EQ(mgr.resDic.count(std::string(c.name) + "_Sprite"), 0u);
        mgr.LoadAssetAsync<Sprite>(c.name, owner, [&](const AssetOperation&) { ++heard; });
        EXPECT_EQ(loader.pendingCount(), 1u) << "a new load, not the failed one";
        Frame();
        EXPECT_EQ(heard, c.succeedsOnRetry ? 1 : 0);
    }
}

TEST_F(Loads, ASetLoadTakesOnlyTheAssetsCarryingEveryLabel) {
    std::vector<std::string> both, any;
    mgr.LoadAssetsAsync<Sprite>(MergeMode::Intersection, owner,
                                [&](const AssetOperation& op) { both = Names(op); }, {"Slime", "CardCover"});
    // A set is kept under its labels joined in the order given, followed by the type.
    EXPECT_EQ(mgr.resDic.count("Slime_CardCover_Sprite"), 1u);
    Frame();
    mgr.LoadAssetsAsync<Sprite>(MergeMode::Union, owner, [&](const AssetOperation& op) { any = Names(op); },
                                {"Slime", "Bat"});
    Frame();
    EXPECT_EQ(both, std::vector<std::string>{"Slime_CardCover"});
    // Either label is enough here, and each match appears once. The order is that of registration,
    // which puts Bat last; Lock carries neither label.
    EXPECT_EQ(any, (std::vector<std::string>{"Slime_CardCover", "Slime_Portrait", "Bat_CardCover"}));
    EXPECT_EQ(Painted("Slime_CardCover"), 1) << "pixels a load holds are not painted again";
}

TEST_F(Loads, ASetLoadJoinedWhileRunningIsMadeOnceAndOnlyItsStarterHearsOfAFailure) {
    std::vector<AsyncStatus> starter, joiner;
    auto ask = [&](std::vector<AsyncStatus>& heard, std::vector<std::string> labels) {
        mgr.LoadAssetsAsync<Sprite>(
            MergeMode::Intersection, owner,
            [&heard](const AssetOperation& op) { heard.push_back(op.Status()); }, labels);
    };
    ask(starter, {"Bat", "CardCover"});
    ask(joiner, {"Bat", "CardCover"});
    // The same labels in the same order make the same key, so the second request joins the first.
    EXPECT_EQ(loader.pendingCount(), 1u);
    Frame();
    EXPECT_EQ(starter, std::vector<AsyncStatus>{AsyncStatus::Succeeded});
    EXPECT_EQ(joiner, std::vector<AsyncStatus>{AsyncStatus::Succeeded});
    EXPECT_EQ(Painted("Bat_CardCover"), 1);

    // No asset carries both labels: the set fails, logged as an error under its key.
    starter.clear(), joiner.clear();
    ask(starter, {"Bat", "Portrait"});
    ask(joiner, {"Bat", "Portrait"});
    Frame();
    // A set load tells its starter about a failure, unlike a load by name, which tells nobody. A
    // caller of a set load has to check the status before using the result.
    EXPECT_EQ(starter, std::vector<AsyncStatus>{AsyncStatus::Failed});
    EXPECT_TRUE(joiner.empty());
    EXPECT_TRUE(ctx.log().Contains("资源加载失败Bat_Portrait_Sprite"));
    EXPECT_EQ(mgr.resDic.count("Bat_Portrait_Sprite"), 0u);
}

TEST_F(Loads, LoadsAreHandedOverAFewAFrameInTheOrderTheyWereAskedFor) {
    std::vector<std::string> order;
    // The order asked for differs from the order of registration, so the final check can tell the
    // two apart. Missing stands last and fails, so it adds no name.
    for (const char* name : {"Bat_CardCover", "Lock", "Slime_Portrait", "Slime_CardCover", "Missing"})
        mgr.LoadAssetAsync<Sprite>(name, owner,
                                   [&order, name](const AssetOperation&) { order.push_back(name); });
    for (size_t frame = 1; frame <= 3; ++frame) {
        Frame();
        // The total grows by the frame's allowance and stops at the 4 loads that succeed. With an
        // allowance of 2 the sizes would be 2, 4 and 4; three frames have to be enough for all of
        // them.
        EXPECT_EQ(order.size(), std::min<size_t>(4, frame * AssetLoader::kDeliveriesPerFrame));
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"Bat_CardCover", "Lock", "Slime_Portrait", "Slime_CardCover"}));
}

TEST_F(Loads, APlayedRunGoesOnWhileThePainterIsBusyAndKeepsTheOrder) {
    // A painter held until the test lets it go: a played run's frames must not wait for it, and the load
    // asked for after it is handed over behind it, not before.
    // The painter gives up waiting after a few seconds, so a loader that waits for it fails rather than
    // hangs.
    auto open = std::make_shared<std::atomic<bool>>(false);
    // The painter holds the flag by shared ownership, since it may still be running when the test
    // body has returned after a failed check.
    loader.Register({"Slow", "Sprite", {"Slow"}, "Album/Slow", [open] {
                         const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
                         while (!*open && std::chrono::steady_clock::now() < until)
                             std::this_thread::sleep_for(std::chrono::milliseconds(1));
                         return Image(7);
                     }});
    // Real time marks a played run, where a frame goes on without waiting for a painter.
    ctx.time().SetRealTime(true);
    std::vector<std::string> order;
    for (const char* name : {"Slow", "Lock"})
        mgr.LoadAssetAsync<Sprite>(name, owner,
                                   [&order, name](const AssetOperation&) { order.push_back(name); });
    Frames(5);
    EXPECT_TRUE(order.empty()) << "the frames went on, the slow load ahead of the other";
    // Lock has a quick painter but still counts as pending, because it may not overtake the slow
    // load asked for before it.
    EXPECT_EQ(loader.pendingCount(), 2u);
    *open = true;
    // The sleep gives the painter time to finish, which ticks alone would not. At 5 ms a round,
    // 600 rounds wait about 3 s before the test gives up and the order check fails.
    for (int i = 0; i < 600 && order.size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frame();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Slow", "Lock"}));
}

TEST_F(Loads, ACallbackDiesWithItsRequesterButTheLoadIsStillKept) {
    int heard = 0;
    eng::GameObject* tile = eng::GameObject::Create("Tile");
    mgr.LoadAssetAsync<Sprite>("Lock", tile, [&](const AssetOperation&) { ++heard; });
    // Destroyed before the frame that would deliver the load, so the callback has lost its
    // requester when the pixels arrive.
    eng::Destroy(tile);
    Frames(2);
    EXPECT_EQ(heard, 0);
    mgr.LoadAssetAsync<Sprite>("Lock", owner, [&](const AssetOperation&) { ++heard; });
    // Answered inside the call, which shows that the load finished and was kept although nobody
    // was left to hear of it.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Painted("Lock"), 1);
}

TEST_F(Loads, TheSpriteKitDrawsTheDeliveredPixelsAndAReleaseLetsThemGo) {
    mgr.LoadAssetAsync<Sprite>("Lock", owner, [](const AssetOperation&) {});
    Frame();
    EXPECT_EQ(loader.heldCount(), 1u);
    eng::SpriteKit kit;
    const eng::SpriteImage& drawn = kit.Get("Album/Lock");
    EXPECT_FALSE(drawn.placeholder);
    // Lock is the first asset added, so its shade is 1 x 20.
    EXPECT_EQ(drawn.rgba, Image(20)->rgba);
    EXPECT_EQ(Painted("Lock"), 1) << "drawn from the delivered pixels";

    mgr.Release<Sprite>("Lock");
    EXPECT_EQ(mgr.resDic.count("Lock_Sprite"), 0u);
    // The release empties both sides: the manager forgets the key and the loader drops the pixels.
    EXPECT_EQ(loader.heldCount(), 0u);
    // A path shown without a load behind it is still drawn right, painted on the spot.
    EXPECT_FALSE(kit.Get("CardCover/Bat").placeholder);
    // Nothing requested this asset through the manager, so the single run comes from the kit's own
    // Get.
    EXPECT_EQ(Painted("Bat_CardCover"), 1);
}

}  // namespace

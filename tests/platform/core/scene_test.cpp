#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/core.h"

using namespace eng;

TEST(Scenes, LoadReplacesTheSceneAtFrameEndAndKeepsPersistentObjects) {
    Context ctx;
    auto& sm = ctx.scenes();
    int builtA = 0;
    sm.Register("A", [&](Scene&) {
        ++builtA;
        GameObject::Create("inA");
    });
    sm.Register("B", [](Scene&) { GameObject::Create("inB"); });
    sm.BeginApplication("A");
    EXPECT_EQ(sm.GetActiveScene().name(), "A");
    auto* keep = GameObject::Create("keep");
    DontDestroyOnLoad(keep);
    Ref<GameObject> inA = GameObject::Find("inA");

    sm.LoadScene("B");
    EXPECT_TRUE(inA);  // not before the end of the frame
    ctx.engine().Tick(0.016f);
    EXPECT_EQ(sm.GetActiveScene().name(), "B");
    EXPECT_FALSE(inA);
    EXPECT_NE(GameObject::Find("keep"), nullptr);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
    EXPECT_EQ(keep->scene(), &sm.persistentScene());

    sm.LoadScene("nowhere");
    EXPECT_TRUE(ctx.log().Contains("nowhere"));
    EXPECT_EQ(builtA, 1);
}

TEST(Scenes, AsyncLoadCompletesOnALaterFrame) {
    Context ctx;
    auto& sm = ctx.scenes();
    sm.Register("A", [](Scene&) {});
    sm.Register("B", [](Scene&) { GameObject::Create("inB"); });
    sm.BeginApplication("A");
    std::shared_ptr<AsyncOperation> op;
    bool completed = false;
    int id = ctx.engine().AddSystem(Phase::AfterUpdate, [&] {
        op = sm.LoadSceneAsync("B");
        op->OnCompleted(&ctx.root(), [&] { completed = true; });
    });
    ctx.engine().Tick(0.016f);  // started inside this frame: not done by its end
    ctx.engine().RemoveSystem(id);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(sm.GetActiveScene().name(), "A");
    ctx.engine().Tick(0.016f);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(sm.GetActiveScene().name(), "B");
}

TEST(Scenes, StartupHookCanRedirectTheFirstScene) {
    Context ctx;
    auto& sm = ctx.scenes();
    std::vector<std::string> built;
    sm.Register("Game", [&](Scene&) { built.push_back("Game"); });
    sm.Register("health", [&](Scene&) { built.push_back("health"); });
    sm.AddStartupHook([&] {
        if (sm.GetActiveScene().name() != "health") sm.LoadScene("health");
    });
    sm.BeginApplication("Game");
    EXPECT_EQ(built, std::vector<std::string>{"health"});
}

namespace {

// Looks around and leaves something behind when it is destroyed.
struct Mourner : Component {
    std::vector<std::string>* log;
    explicit Mourner(std::vector<std::string>* l) : log(l) {}
    void OnDestroy() override {
        auto& sm = Context::Current().scenes();
        log->push_back("active " + sm.GetActiveScene().name());
        log->push_back(GameObject::Find("old") ? "old found" : "old gone");
        log->push_back(std::to_string(sm.loadedScenes().size()) + " loaded");
        GameObject::Create("left behind");
    }
};

}  // namespace

// The old scene's objects die with the new, empty scene already active: OnDestroy may look things up
// (the dying scene is out of every lookup) and create objects, which join the new scene.
TEST(Scenes, OnDestroyDuringALoadSeesTheNewSceneAndMayCreateObjects) {
    std::vector<std::string> log;
    Context ctx;
    auto& sm = ctx.scenes();
    sm.Register("A", [&](Scene&) { GameObject::Create("old")->AddComponent<Mourner>(&log); });
    sm.Register("B", [&](Scene&) { GameObject::Create("inB")->AddComponent<Mourner>(&log); });
    sm.BeginApplication("A");
    sm.LoadScene("B");
    ctx.engine().Tick(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"active B", "old gone", "2 loaded"}));
    GameObject* left = GameObject::Find("left behind");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->scene(), &sm.GetActiveScene());
    EXPECT_NE(GameObject::Find("inB"), nullptr);

    log.clear();
    ctx.Shutdown();  // the same at the end of the application, and what it leaves dies too
    EXPECT_EQ(log, (std::vector<std::string>{"active B", "old gone", "0 loaded"}));
}

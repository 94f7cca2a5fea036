/*
 * Drives the scene manager through loads, an async load and a startup redirect, always by
 * registered name. A builder callback fills a scene when it is loaded, so what exists afterwards
 * shows which builders ran. Loads asked for while running are checked on both sides of a Tick,
 * because the switch waits for the end of a frame. The redirect test needs no Tick, as
 * BeginApplication settles it.
 */
#include <gtest/gtest.h>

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

    // An unregistered name is reported in the log, and builtA still being 1 shows that A was not
    // built again.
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
    // Left in place, the system would start another load in the second tick and overwrite op.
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
    // Game is absent from the list, so the hook runs before the first scene's builder.
    EXPECT_EQ(built, std::vector<std::string>{"health"});
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/core.h"

using namespace eng;

namespace {

// Records every lifecycle call as "<name>:<call>".
struct Probe : Component {
    std::vector<std::string>* calls;
    std::string tag;
    Probe(std::vector<std::string>* c, std::string t) : calls(c), tag(std::move(t)) {}
    void Awake() override { calls->push_back(tag + ":Awake"); }
    void OnEnable() override { calls->push_back(tag + ":OnEnable"); }
    void Start() override { calls->push_back(tag + ":Start"); }
    void FixedUpdate() override { calls->push_back(tag + ":FixedUpdate"); }
    void Update() override { calls->push_back(tag + ":Update"); }
    void LateUpdate() override { calls->push_back(tag + ":LateUpdate"); }
    void OnDisable() override { calls->push_back(tag + ":OnDisable"); }
    void OnDestroy() override { calls->push_back(tag + ":OnDestroy"); }
};

}  // namespace

TEST(Lifecycle, CallsArriveInEngineOrderAndStopWhenInactive) {
    std::vector<std::string> calls;  // outlives the context: shutdown still reports OnDestroy
    Context ctx;
    auto* go = GameObject::Create("a");
    go->AddComponent<Probe>(&calls, "a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    calls.clear();
    ctx.engine().Tick(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    calls.clear();
    go->SetActive(false);
    ctx.engine().Tick(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:OnDisable"}));
    calls.clear();
    go->SetActive(true);
    Destroy(go);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:OnEnable"}));
    calls.clear();
    ctx.engine().Tick(0.02f);  // destroyed objects get no more updates, only the end-of-frame calls
    EXPECT_EQ(calls, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationWithChildrenBuilt) {
    std::vector<std::string> calls;  // outlives the context: shutdown still reports OnDestroy
    Context ctx;
    auto* root = GameObject::Create("root");
    root->SetActive(false);
    root->AddComponent<Probe>(&calls, "root");
    auto* child = GameObject::Create("child", root->transform());
    child->AddComponent<Probe>(&calls, "child");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    root->SetActive(true);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesAndStartWaitsForEnable) {
    std::vector<std::string> calls;  // outlives the context: shutdown still reports OnDestroy
    Context ctx;
    auto* p = GameObject::Create("a")->AddComponent<Probe>(&calls, "a");
    p->SetEnabled(false);
    calls.clear();
    ctx.engine().Tick(0.02f);
    EXPECT_TRUE(calls.empty());
    p->SetEnabled(true);
    ctx.engine().Tick(0.01f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST(WeakRef, ReadsEmptyFromDestroyOnForObjectComponentsAndChildren) {
    std::vector<std::string> calls;  // outlives the context: shutdown still reports OnDestroy
    Context ctx;
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", root->transform());
    Ref<GameObject> rRoot = root, rChild = child;
    Ref<Probe> rProbe = child->AddComponent<Probe>(&calls, "c");
    Ref<Transform> rT = child->transform();
    Destroy(root);
    EXPECT_FALSE(rRoot);
    EXPECT_TRUE(rChild == nullptr);
    EXPECT_TRUE(rProbe == nullptr);
    EXPECT_TRUE(rT.expired());
    EXPECT_EQ(GameObject::Find("root"), nullptr);
    // Memory is released at the end of the frame; the callbacks run once.
    ctx.engine().Tick(0.01f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "c:OnDestroy"), 1);
    EXPECT_TRUE(ctx.scenes().GetActiveScene().GetRootGameObjects().empty());
}

TEST(WeakRef, DestroyingParentAndChildInOneFrameFreesOnce) {
    Context ctx;
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", root->transform());
    std::vector<std::string> calls;
    auto* comp = GameObject::Create("other")->AddComponent<Probe>(&calls, "o");
    Destroy(child);
    Destroy(root);
    Destroy(comp);
    ctx.engine().Tick(0.01f);  // sanitizer builds catch a double free here
    EXPECT_EQ(ctx.scenes().GetActiveScene().rootCount(), 1u);
    EXPECT_EQ(GameObject::Find("other")->GetComponent<Probe>(), nullptr);
}

TEST(WeakRef, DelayedDestroyWaitsForGameTime) {
    Context ctx;
    Ref<GameObject> g = GameObject::Create("a");
    Destroy(g.get(), 0.5f);
    for (int i = 0; i < 20; ++i) ctx.engine().Tick(0.02f);
    EXPECT_TRUE(g);
    for (int i = 0; i < 6; ++i) ctx.engine().Tick(0.02f);
    EXPECT_FALSE(g);
}

TEST(Context, SingletonsLiveInTheContextAndDieWithIt) {
    struct Counter {
        int n = 0;
    };
    {
        Context ctx;
        ctx.Service<Counter>().n = 5;
        EXPECT_EQ(Context::Current().Service<Counter>().n, 5);
    }
    Context fresh;
    EXPECT_EQ(fresh.Service<Counter>().n, 0);
}

TEST(Context, ShutdownRunsOnDestroyWhileServicesStillExist) {
    // The store outlives nothing but the context: OnDestroy must meet the same instance, not a new
    // one made on demand after the services were gone.
    struct Store {
        int id = 0;
    };
    struct Saver : Component {
        std::vector<std::string>* seen;
        explicit Saver(std::vector<std::string>* s) : seen(s) {}
        void OnDestroy() override {
            Store* store = Context::Current().FindService<Store>();
            seen->push_back(store ? "store " + std::to_string(store->id) : "no store");
        }
    };
    std::vector<std::string> seen;
    Context ctx;
    ctx.Service<Store>().id = 7;
    auto* kept = GameObject::Create("main");
    kept->AddComponent<Saver>(&seen);
    DontDestroyOnLoad(kept);
    GameObject::Create("scene object")->AddComponent<Saver>(&seen);
    ctx.Shutdown();
    EXPECT_EQ(seen, (std::vector<std::string>{"store 7", "store 7"}));
    EXPECT_EQ(ctx.FindService<Store>(), nullptr);  // and the services are gone after
}

namespace {

// Tries to take its child elsewhere, or to adopt a live object, while it is being destroyed.
struct Kidnapper : Component {
    Transform* child = nullptr;
    Transform* elsewhere = nullptr;
    Transform* adoptee = nullptr;
    void OnDestroy() override {
        if (child) child->SetParent(elsewhere);
        if (adoptee) adoptee->SetParent(transform());
    }
};

}  // namespace

// A dying object cannot move and nothing joins a dying parent: every object of a destroyed tree
// gets its OnDestroy once and is freed with it, and a live object stays out of it.
TEST(Destroy, ReparentingDuringDestructionIsRefused) {
    std::vector<std::string> calls;
    Context ctx;
    ctx.log().SetEcho(false);
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Probe>(&calls, "child");
    auto* elsewhere = GameObject::Create("elsewhere");
    auto* bystander = GameObject::Create("bystander");
    auto* k = parent->AddComponent<Kidnapper>();
    k->child = child->transform();
    k->elsewhere = elsewhere->transform();
    k->adoptee = bystander->transform();
    Ref<GameObject> childRef = child;
    Destroy(parent);
    calls.clear();
    ctx.engine().Tick(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"child:OnDisable", "child:OnDestroy"}));
    EXPECT_EQ(elsewhere->transform()->childCount(), 0);
    EXPECT_TRUE(bystander->IsAlive());
    EXPECT_EQ(bystander->transform()->parent(), nullptr);
    EXPECT_EQ(ctx.scenes().GetActiveScene().GetRootGameObjects(),
              (std::vector<GameObject*>{elsewhere, bystander}));
    EXPECT_TRUE(ctx.log().Contains("cannot"));
    calls.clear();
    ctx.Shutdown();
    EXPECT_TRUE(calls.empty());  // the child did not live on to die a second time
}

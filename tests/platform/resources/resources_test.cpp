/*
 * Checks how assets are found, read and cached, and how registered templates are built into
 * objects. The loading tests write real files into a temporary folder, point a Resources at it and
 * compare both the result and the log lines, which are drained after each case. The template tests
 * register builder functions, instantiate them under various parents and use a shared journal to
 * prove the order: the whole tree is built first, then it wakes from the root down, and Start
 * follows on the next tick. The journal must outlive the context, since components keep a pointer
 * to it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/resources/resources.h"
#include "platform/routine/routine.h"
#include "platform/ui/ui.h"

using namespace eng;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

// A folder of its own for the running test, deleted at the end of the scope. The process id and
// the test's name are in the path, so tests running side by side do not share files.
struct TempDir {
    fs::path path;
    TempDir() {
        // gtest gives this pointer only while a test is running, so a TempDir has to be created
        // inside a test body.
        auto* info = testing::UnitTest::GetInstance()->current_test_info();
        path = fs::temp_directory_path() / ("cardrunner-res-" + std::to_string(getpid()) + "-" +
                                            info->test_suite_name() + "." + info->name());
        // An earlier process with the same id may have died before its clean-up; leftovers would
        // count as existing assets.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() {
        // The overload with an error code does not throw when the deletion fails, which a
        // destructor must not do.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // Binary mode keeps the bytes as given, including "\n". The temporary stream closes at the end
    // of the statement, so the file is complete before anyone reads it.
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> LogTexts(Context& ctx) {
    std::vector<std::string> out;
    // Taking the lines also consumes them, so each call returns what was logged since the last
    // one.
    for (auto& l : ctx.log().TakeNew()) out.push_back(l.text);
    return out;
}

// Sets an environment variable for one scope.
struct EnvOverride {
    std::string name;
    // Empty means that the variable was not set before, which is different from being set to an
    // empty text; the destructor restores either state.
    std::optional<std::string> saved;
    EnvOverride(std::string n, const char* value) : name(std::move(n)) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer from getenv.
        if (const char* v = std::getenv(name.c_str())) saved = v;
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }
    ~EnvOverride() {
        if (saved)
            setenv(name.c_str(), saved->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

// Logs "<object>:Awake:<wakers in the scene root's tree>" and "<object>:Start".
struct Waker : Component {
    Lines* journal;
    explicit Waker(Lines* l) : journal(l) {}
    void Awake() override {
        // Inactive objects are counted too (the true), so the number shows how much of the tree
        // existed when this Awake ran.
        auto all = transform()->root()->gameObject()->GetComponentsInChildren<Waker>(true);
        journal->push_back(gameObject()->name() + ":Awake:" + std::to_string(all.size()));
    }
    void Start() override { journal->push_back(gameObject()->name() + ":Start"); }
};

// Adds nothing to Transform; it exists so that a dynamic_cast can tell whether the template's own
// transform factory was used.
struct WideTransform : Transform {};

}  // namespace

TEST(Resources, LoadsTextAndJsonByPathAndReportsWhatIsMissingOrMalformed) {
    TempDir dir;
    fs::path assets = dir.path / "assets";
    // The file starts with a UTF-8 byte order mark, which is missing from the expected text:
    // loading has to strip it.
    Write(assets / "My/lang.txt", "\xEF\xBB\xBFtitle=卡牌\n");
    // The same asset path with the other extension. LoadText must prefer the .txt and LoadJson the
    // .json, so the "shadowed" contents must not turn up in a result.
    Write(assets / "My/lang.json", "{\"shadowed\": true}");
    Write(assets / "Config/CardList.json", "{\"cards\": [{\"id\": 1, \"name\": \"龙\"}]}");
    Write(assets / "Config/CardList.txt", "shadowed");
    Write(assets / "Road/Shapes.json", "[1, 2]");
    Write(assets / "Config/Exact.data", "exact");
    Write(assets / "Config/Bad.json", "{\n  \"a\": 1,\n  \"b\": [1,,2]\n}");
    // Nesting as deep as any asset could want is read; a file nested a hundred thousand deep is refused
    // before a copy of it can overflow the stack.
    const std::string deepest = std::string(64, '[') + std::string(64, ']');
    Write(assets / "Road/Nested.json", deepest);
    // One level past the limit: 64 nested arrays load and 65 are refused, which pins down the
    // exact boundary.
    Write(assets / "Road/OneTooMany.json", std::string(65, '[') + std::string(65, ']'));
    Write(assets / "Road/Deep.json", std::string(100000, '[') + std::string(100000, ']'));
    // This file really exists at the place "../secret" and the absolute path lead to, so a null
    // answer for them shows that paths leaving the root are refused, not that nothing was there.
    Write(dir.path / "secret.txt", "outside the assets folder");
    Context ctx;
    ctx.log().SetEcho(false);
    auto& res = ctx.Service<Resources>();
    res.SetRoot(assets);
    const std::string searched = "(searched " + assets.string() + ")";

    struct Case {
        bool json;
        std::string path;
        std::optional<std::string> expected;  // the text, or the JSON dumped
        std::string logLine;                  // the one line expected, or empty
    };
    const std::vector<Case> cases = {
        {false, "My/lang", "title=卡牌\n", ""},
        {false, "Road/Shapes", "[1, 2]", ""},
        {false, "Config/Exact.data", "exact", ""},
        {true, "Config/CardList", R"({"cards":[{"id":1,"name":"龙"}]})", ""},
        {true, "Config/CardList.json", R"({"cards":[{"id":1,"name":"龙"}]})", ""},
        {true, "Road/Nested", deepest, ""},
        {true, "Road/OneTooMany", std::nullopt,
         "Malformed JSON asset: Road/OneTooMany (" + (assets / "Road/OneTooMany.json").string() +
             "): nested deeper than 64 levels"},
        {true, "Road/Deep", std::nullopt,
         "Malformed JSON asset: Road/Deep (" + (assets / "Road/Deep.json").string() +
             "): nested deeper than 64 levels"},
        {false, "My/none", std::nullopt, "Missing asset: My/none " + searched},
        {true, "Config/None", std::nullopt, "Missing asset: Config/None " + searched},
        {false, "../secret", std::nullopt, "Missing asset: ../secret " + searched},
        {false, (dir.path / "secret").string(), std::nullopt,
         "Missing asset: " + (dir.path / "secret").string() + " " + searched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::optional<std::string> got;
        if (c.json) {
            // Dumping drops the whitespace of the file, which is why the expected JSON is written
            // compactly.
            if (auto j = res.LoadJson(c.path)) got = j->dump();
        } else {
            got = res.LoadText(c.path);
        }
        EXPECT_EQ(got, c.expected);
        // A successful load must log nothing, and a failed one exactly one line.
        EXPECT_EQ(LogTexts(ctx), c.logLine.empty() ? Lines{} : Lines{c.logLine});
    }

    EXPECT_EQ(res.LoadJson("Config/Bad"), std::nullopt);
    auto lines = LogTexts(ctx);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find((assets / "Config/Bad.json").string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("line 3"), std::string::npos) << lines[0];
}

TEST(Resources, TextsAreReadOnceUntilTheCacheIsCleared) {
    TempDir dir;
    Write(dir.path / "My/lang.txt", "old");
    Context ctx;
    Resources res;
    res.SetRoot(dir.path);
    EXPECT_EQ(res.LoadText("My/lang"), "old");
    Write(dir.path / "My/lang.txt", "new");
    // The file on disk has already changed, so "old" can only come from the cache.
    EXPECT_EQ(res.LoadText("My/lang"), "old");
    res.ClearCache();
    EXPECT_EQ(res.LoadText("My/lang"), "new");
}

TEST(Resources, DefaultRootIsFoundBesideTheExecutable) {
    TempDir dir;
    const fs::path exe = dir.path / "top/mid/bin/cardrunner";
    const fs::path cwd = dir.path / "cwd";
    struct Case {
        std::vector<std::string> existing;  // folders under the temp folder
        std::string expected;
    };
    // The search order, nearest folder first: beside the executable, then up through its parent
    // folders, then the working directory. In the first case three folders exist and the one in
    // bin wins; in the last none exists and the answer is still the one under the working
    // directory.
    const std::vector<Case> cases = {
        {{"top/mid/bin/assets", "top/assets", "cwd/assets"}, "top/mid/bin/assets"},
        {{"top/mid/assets", "top/assets"}, "top/mid/assets"},
        {{"top/assets", "cwd/assets"}, "top/assets"},
        {{"cwd/assets"}, "cwd/assets"},
        {{}, "cwd/assets"},
    };
    // The working directory belongs to the whole process, so it has to be put back for the tests
    // that follow.
    fs::path before = fs::current_path();
    // Unset for the table, since a value from the developer's own shell would win over every
    // folder tried here.
    EnvOverride env("CARDRUNNER_ASSETS", nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected + " with " + std::to_string(c.existing.size()) + " folders");
        fs::remove_all(dir.path / "top");
        fs::remove_all(cwd);
        // Just the folder of the executable is created; the search works from the path and needs
        // no program file there.
        fs::create_directories(exe.parent_path());
        fs::create_directories(cwd);
        for (auto& e : c.existing) fs::create_directories(dir.path / e);
        fs::current_path(cwd);
        EXPECT_EQ(Resources::FindDefaultRoot(exe.c_str()), dir.path / c.expected);
        // Leaves the temporary folder before the next round, or TempDir, deletes it.
        fs::current_path(before);
    }
    // The variable wins without a look at the disk, as the test never creates this folder. The
    // overrides unwind in reverse: this one goes back to unset, then env restores the original
    // value.
    EnvOverride chosen("CARDRUNNER_ASSETS", "/chosen/assets");
    EXPECT_EQ(Resources::FindDefaultRoot(exe.c_str()), fs::path("/chosen/assets"));
}

TEST(Resources, InstanceWakesAfterItsTreeIsBuiltAndKeepsItsLocalPlacement) {
    Lines journal;
    Context ctx;
    auto& res = ctx.Service<Resources>();
    res.RegisterTemplate(
        "UI/Panel",
        [&](GameObject* root) {
            EXPECT_TRUE(root->activeSelf());
            EXPECT_TRUE(root->activeInHierarchy());  // placed as it will be; nothing has woken yet
            // Adding a component to an active object would normally wake it at once. During a
            // build the wake is held back, or the journal would show Awake before "built" with
            // fewer than three wakers.
            root->AddComponent<Waker>(&journal);
            auto* a = GameObject::Create("A", root->transform());
            a->AddComponent<Waker>(&journal);
            GameObject::Create("B", a->transform())->AddComponent<Waker>(&journal);
            root->transform()->SetLocalPosition({1, 2, 3});
            root->transform()->SetLocalScale({2, 2, 2});
            journal.push_back("built");
        },
        [] { return std::make_unique<WideTransform>(); });

    auto* canvas = GameObject::Create("Canvas");
    // The parent is moved, turned and scaled so that a wrong kind of attachment shows. Keeping the
    // world scale of 2 under a parent scaled by 0.5 would turn the local scale into 4, while the
    // test expects the builder's 2.
    canvas->transform()->SetPosition({100, 0, 0});
    canvas->transform()->SetLocalEulerAngles({0, 0, 90});
    canvas->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    // A sibling that is there first, so the panel has to be appended at index 1.
    GameObject::Create("Existing", canvas->transform());

    GameObject* panel = res.Instantiate("UI/Panel", canvas->transform());
    ASSERT_NE(panel, nullptr);
    // "built" comes before every Awake, each waker already sees all three, and parents wake before
    // their children.
    EXPECT_EQ(journal, (Lines{"built", "Panel:Awake:3", "A:Awake:3", "B:Awake:3"}));
    EXPECT_EQ(panel->name(), "Panel");
    EXPECT_NE(dynamic_cast<WideTransform*>(panel->transform()), nullptr);
    EXPECT_EQ(panel->transform()->parent(), canvas->transform());
    EXPECT_EQ(panel->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(panel->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("Canvas/Panel/A/B"), panel->transform()->Find("A/B")->gameObject());
    // The canvas is the single root, so the instance was not left at the top level of the scene.
    EXPECT_EQ(ctx.scenes().GetActiveScene().GetRootGameObjects(), std::vector<GameObject*>{canvas});

    journal.clear();
    // Start is not part of Instantiate; it waits for the first tick.
    ctx.engine().Tick(0.02f);
    EXPECT_EQ(journal, (Lines{"Panel:Start", "A:Start", "B:Start"}));
    EXPECT_EQ(ctx.scenes().GetActiveScene().rootCount(), 1u);  // nothing left over from building
}

TEST(Resources, RootStaysAsTheBuilderLeftItAndWakesWithItsParent) {
    Lines journal;
    Context ctx;
    auto& res = ctx.Service<Resources>();
    res.RegisterTemplate("Card/Monster", [&](GameObject* root) { root->AddComponent<Waker>(&journal); });
    res.RegisterTemplate("UI/Hidden", [&](GameObject* root) {
        root->AddComponent<Waker>(&journal);
        // The builder's last word on the active state counts: the instance stays inactive and its
        // Awake waits until someone activates it.
        root->SetActive(false);
    });
    // A template that instantiates another inside its own tree.
    res.RegisterTemplate("Road/Block", [&](GameObject* root) {
        root->AddComponent<Waker>(&journal);
        // The inner Instantiate returns while the outer build is still going on. Monster must not
        // wake at that point, but together with Block once the whole tree stands.
        res.Instantiate("Card/Monster", GameObject::Create("Slot", root->transform())->transform());
        journal.push_back("built Block");
    });

    GameObject* hidden = res.Instantiate("UI/Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(journal.empty());
    hidden->SetActive(true);
    EXPECT_EQ(journal, (Lines{"Hidden:Awake:1"}));

    journal.clear();
    auto* closed = GameObject::Create("Closed");
    closed->SetActive(false);
    GameObject* block = res.Instantiate("Road/Block", closed->transform());
    ASSERT_NE(block, nullptr);
    // The block is active itself and asleep just because of its parent, so opening the parent is
    // enough to wake both wakers, the outer one first.
    EXPECT_TRUE(block->activeSelf());
    EXPECT_EQ(journal, (Lines{"built Block"}));
    closed->SetActive(true);
    EXPECT_EQ(journal, (Lines{"built Block", "Block:Awake:2", "Monster:Awake:2"}));
    EXPECT_EQ(block->transform()->Find("Slot/Monster")->gameObject()->GetComponent<Waker>() != nullptr, true);
    ctx.engine().Tick(0.02f);
    // The two roots are Hidden and Closed; neither the nested build nor the delayed wake left an
    // extra one.
    EXPECT_EQ(ctx.scenes().GetActiveScene().rootCount(), 2u);
}

TEST(Resources, UnknownTemplateOrDestroyedParentAnswersNull) {
    Context ctx;
    ctx.log().SetEcho(false);
    auto& res = ctx.Service<Resources>();
    // The builders are empty because the tests below must not get as far as calling one.
    res.RegisterTemplate("UI/LoadingPanel", {});
    res.RegisterTemplate("UI/TransitionPanel", {});
    res.RegisterTemplate("UI/Sub/Deep", {});
    res.RegisterTemplate("Card/Monster", {});
    EXPECT_TRUE(res.HasTemplate("UI/LoadingPanel"));
    // A lookup takes the whole path; the beginning of a registered name does not count.
    EXPECT_FALSE(res.HasTemplate("UI/Loading"));

    EXPECT_EQ(res.Instantiate("UI/ShopPanel"), nullptr);
    // The message lists the templates directly under the same folder. UI/Sub/Deep lies one level
    // further down and is left out.
    EXPECT_EQ(LogTexts(ctx),
              (Lines{"Missing template: UI/ShopPanel (searched the templates registered under UI/: "
                     "LoadingPanel, TransitionPanel)"}));
    EXPECT_EQ(res.Instantiate("Arcade"), nullptr);
    EXPECT_EQ(LogTexts(ctx),
              (Lines{"Missing template: Arcade (searched the templates registered under the top "
                     "level: none)"}));

    auto* gone = GameObject::Create("Gone");
    Destroy(gone);
    // The template is registered, so the null comes from the parent. After Destroy the object can
    // still be read until the next tick, which is why gone->transform() works here.
    EXPECT_EQ(res.Instantiate("Card/Monster", gone->transform()), nullptr);
    EXPECT_EQ(LogTexts(ctx).size(), 1u);
    ctx.engine().Tick(0.02f);
    EXPECT_EQ(ctx.scenes().GetActiveScene().rootCount(), 0u);
}

namespace {

struct Marker : Component {};

// Has no end, so the routine counts as running both inside the builder and at the end of the test.
Routine Idle() {
    while (true) co_await NextFrame{};
}

}  // namespace

// A builder sees what the instance will be: its root's transform type laid out against the real
// parent's rect, its own children through the lookups, an active tree where routines may start.
TEST(Resources, TheBuilderSeesItsInstanceAsItWillBe) {
    Context ctx;
    auto& res = ctx.Service<Resources>();
    GameObject* canvas = CreateCanvas("Canvas");
    // Starts with values that fail the checks, so a builder that was not called cannot pass
    // unnoticed.
    struct Seen {
        float width = -1, height = -1;
        bool foundChild = false, foundByPath = false, routineRuns = false;
    } seen;
    res.RegisterTemplate(
        "UI/Stretched",
        [&](GameObject* root) {
            auto* rt = static_cast<RectTransform*>(root->transform());
            // Anchors from corner to corner with no extra size make the rect equal to the
            // parent's. It comes out as the canvas's 1080 by 1920 only if the root already has its
            // real parent while the builder runs.
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetSizeDelta({0, 0});
            seen.width = rt->rect().width;
            seen.height = rt->rect().height;
            auto* child = GameObject::Create<RectTransform>("Child", root->transform());
            auto* marker = child->AddComponent<Marker>();
            seen.foundChild = root->GetComponentInChildren<Marker>() == marker;
            // The full path from the canvas resolves during the build, so the instance is already
            // linked into the scene under its final name.
            seen.foundByPath = GameObject::Find("Canvas/Stretched/Child") == child;
            // A routine is refused on an inactive owner, so a running one shows that the tree is
            // active while it is being built.
            seen.routineRuns = StartRoutine(marker, Idle()).IsRunning();
        },
        [] { return std::make_unique<RectTransform>(); });
    GameObject* panel = res.Instantiate("UI/Stretched", canvas->transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(seen.width, 1080);
    EXPECT_EQ(seen.height, 1920);
    EXPECT_TRUE(seen.foundChild);
    EXPECT_TRUE(seen.foundByPath);
    EXPECT_TRUE(seen.routineRuns);
    EXPECT_EQ(RunningRoutineCount(), 1);
}

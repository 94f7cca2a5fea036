#include <gtest/gtest.h>

#include <utility>

#include "platform/resources/resources.h"
#include "platform/ui/ui.h"
#include "shell/bus/event_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/mediator_factory.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/s_canvas_manager.h"
#include "shell/panels/view_mediator.h"
#include "shell/panels/view_name.h"

using namespace cr;

namespace {

// A panel view that keeps whatever layer its template stores.
struct TestView : ViewComponent {
    int refreshes = 0;
};

// Stands in for a menu-like panel: refreshes on "updatePlayerInfo", counts its calls.
struct TestMediator : ViewMediator {
    static inline int created = 0, hides = 0;
    std::vector<std::string> calls;
    explicit TestMediator(const char* panel = ViewName::MenuPanel)
        : ViewMediator(std::string(panel) + "Mediator") {
        viewTemplateName = panel;
        ++created;
    }
    std::vector<std::string> ListNotificationInterests() const override {
        return {PNotice::UPDATE_PLAYER_INFO};
    }
    void RegisterListenEvent() override {
        calls.push_back("RegisterListenEvent");
        listenEvents[PNotice::UPDATE_PLAYER_INFO] = [this](const std::any&) { UpdateViewInfo({}); };
    }
    void BindUIEvent() override { calls.push_back("BindUIEvent"); }
    void LaterInit() override { calls.push_back("LaterInit"); }
    void Show(PNoticeInfo info) override {
        calls.push_back("Show");
        ViewMediator::Show(std::move(info));
    }
    void Hide(std::function<void()> callBack) override {
        ++hides;
        ViewMediator::Hide(std::move(callBack));
    }
    void UpdateViewInfo(const std::any&) override {
        if (auto* v = ViewAs<TestView>()) ++v->refreshes;
    }
};

// Stands in for the panels shown across the scene changes they cover.
struct CoverMediator : TestMediator {
    CoverMediator() : TestMediator(ViewName::TransitionPanel) { belongsToScene = false; }
};

struct PanelsTest : ::testing::Test {
    eng::Context ctx;
    int storedLayer = 0;
    void SetUp() override {
        TestMediator::created = TestMediator::hides = 0;
        ctx.Service<eng::Resources>().RegisterTemplate(
            "UI/MenuPanel",
            [this](eng::GameObject* root) { root->AddComponent<TestView>()->canvasLayer = storedLayer; },
            [] { return std::make_unique<eng::RectTransform>(); });
        MediatorFactory::Register("MenuPanelMediator", [] { return std::make_unique<TestMediator>(); });
        SCanvasManager::Create();
    }
    TestMediator* Mediator() {
        return dynamic_cast<TestMediator*>(GameFacade::Instance().RetrieveMediator("MenuPanelMediator"));
    }
};

}  // namespace

TEST_F(PanelsTest, FirstShowBuildsTheViewInsideInitThenLaterShowsOnlyActivate) {
    std::vector<std::string> shown;
    // The address of this variable is handed to the listener, not its value, so it has to stay
    // valid as long as the listener can be used.
    static const int key = 0;
    EventManager::Instance().AddEventListener<std::string>(
        "ShowPanel", Listener<std::string>::Bound(&eng::Context::Current().root(), &key,
                                                  [&](std::string n) { shown.push_back(n); }));
    int callbacks = 0;
    GameFacade::Instance();
    GameFacade::ShowView(ViewName::MenuPanel, [&] { ++callbacks; });
    TestMediator* m = Mediator();
    ASSERT_NE(m, nullptr);
    // "Show" stands before "LaterInit": the first show runs in the middle of initialisation, so
    // LaterInit may count on a view that has been shown, while BindUIEvent may not.
    EXPECT_EQ(m->calls,
              (std::vector<std::string>{"RegisterListenEvent", "BindUIEvent", "Show", "LaterInit"}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(shown, std::vector<std::string>{"MenuPanel"});
    eng::GameObject* view = m->view()->gameObject();
    EXPECT_EQ(view->Path(), "Canvas/0/MenuPanel");
    EXPECT_TRUE(view->activeInHierarchy());

    GameFacade::HideView(ViewName::MenuPanel, [&] { ++callbacks; });
    EXPECT_FALSE(view->activeSelf());
    EXPECT_EQ(callbacks, 2);
    GameFacade::ShowView(ViewName::MenuPanel);
    // A second show reuses the mediator and the view: the count stays at 1 and the object is the
    // one fetched before hiding.
    EXPECT_EQ(TestMediator::created, 1);
    EXPECT_EQ(Mediator()->view()->gameObject(), view);
    EXPECT_TRUE(view->activeSelf());
}

TEST_F(PanelsTest, StoredLayerIsClampedToTheTopContainer) {
    // Layer 12 lies above the top container, so the view ends in container 9 and CanvasLayer()
    // reports the corrected 9, not the stored 12.
    storedLayer = 12;
    GameFacade::Instance();
    GameFacade::ShowView(ViewName::MenuPanel);
    EXPECT_EQ(Mediator()->view()->gameObject()->Path(), "Canvas/9/MenuPanel");
    EXPECT_EQ(Mediator()->view()->CanvasLayer(), 9);
}

TEST_F(PanelsTest, HiddenPanelStillReceivesItsNotifications) {
    GameFacade::Instance();
    GameFacade::ShowView(ViewName::MenuPanel);
    GameFacade::HideView(ViewName::MenuPanel);
    auto* view = dynamic_cast<TestView*>(Mediator()->view());
    // Showing the panel may already have refreshed it, so the count is compared with this starting
    // value and not with 0.
    int before = view->refreshes;
    GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
    GameFacade::Send(PNotice::UPDATE_ARCDATA_INFO);  // not on its list: ignored
    EXPECT_EQ(view->refreshes, before + 1);
}

TEST_F(PanelsTest, UnknownAndUnbuiltPanelsAreLoggedAndNothingRuns) {
    GameFacade::Instance();
    int callbacks = 0;
    for (const char* name : {"NoSuchPanel", "SettingsPanel"}) {
        GameFacade::ShowView(name, [&] { ++callbacks; });
        // The expected text says that the panel of that name does not exist. No mediator may stay
        // registered after the failed show.
        EXPECT_TRUE(ctx.log().Contains(std::string("面板") + name + "不存在")) << name;
        EXPECT_FALSE(GameFacade::Instance().HasMediator(std::string(name) + "Mediator"));
    }
    GameFacade::HideView(ViewName::MenuPanel, [&] { ++callbacks; });  // never shown: nothing
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(SCanvasManager::Instance()->GetViewParent(3)->childCount(), 0);

    // A panel whose template is missing shows nothing, runs nothing and stays unregistered, so it is
    // built once its template exists.
    MediatorFactory::Register("BadgePanelMediator",
                              [] { return std::make_unique<TestMediator>(ViewName::BadgePanel); });
    GameFacade::ShowView(ViewName::BadgePanel, [&] { ++callbacks; });
    EXPECT_TRUE(ctx.log().Contains("UI/BadgePanel"));
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(GameFacade::Instance().HasMediator("BadgePanelMediator"));
    ctx.Service<eng::Resources>().RegisterTemplate(
        "UI/BadgePanel", [](eng::GameObject* root) { root->AddComponent<TestView>(); },
        [] { return std::make_unique<eng::RectTransform>(); });
    GameFacade::ShowView(ViewName::BadgePanel, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(GameFacade::Instance().HasMediator("BadgePanelMediator"));
    // Registering the menu and badge mediators leaves the list at 21 known names, and a name
    // outside it is refused with false.
    EXPECT_EQ(MediatorFactory::KnownNames().size(), 21u);
    EXPECT_FALSE(
        MediatorFactory::Register("NoSuchPanelMediator", [] { return std::unique_ptr<ViewMediator>(); }));
}

TEST_F(PanelsTest, FacadeOperationsBeforeTheFacadeExistDoNothing) {
    int callbacks = 0;
    GameFacade::ShowView(ViewName::MenuPanel, [&] { ++callbacks; });
    GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
    // Neither static call above may create the facade as a side effect. In a shared process this
    // also needs the facades of earlier tests to be gone.
    EXPECT_FALSE(GameFacade::Exists());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(TestMediator::created, 0);
}

// A show of a panel asked for by code its own first show runs (a "ShowPanel" listener) waits for the
// panel to be built and then runs on the same mediator and view: one of each, the first one kept.
TEST_F(PanelsTest, AShowFromInsideTheFirstShowWaitsAndBuildsNothingTwice) {
    GameFacade::Instance();
    std::vector<std::string> log;
    bool again = true;
    static const int key = 0;
    EventManager::Instance().AddEventListener<std::string>(
        "ShowPanel", Listener<std::string>::Bound(&ctx.root(), &key, [&](std::string name) {
            log.push_back("shown " + name);
            if (std::exchange(again, false))
                GameFacade::ShowView(ViewName::MenuPanel, [&] { log.push_back("second"); });
        }));
    GameFacade::ShowView(ViewName::MenuPanel, [&] { log.push_back("first"); });
    EXPECT_EQ(log, (std::vector<std::string>{"first", "shown MenuPanel", "second", "shown MenuPanel"}));
    EXPECT_EQ(TestMediator::created, 1);
    TestMediator* m = Mediator();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->calls,
              (std::vector<std::string>{"RegisterListenEvent", "BindUIEvent", "Show", "LaterInit", "Show"}));
    EXPECT_EQ(SCanvasManager::Instance()->GetViewParent(0)->childCount(), 1);
    auto* view = dynamic_cast<TestView*>(m->view());
    int before = view->refreshes;
    GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);  // reaches the view through the kept mediator
    EXPECT_EQ(view->refreshes, before + 1);
}

// A scene's panels go with it, whatever leaves it: the menu shown over "Here" is hidden by the load of
// "There", the panel covering the change stays, and so does the one the arriving scene shows as it is
// built. At the application's end nothing is hidden (the hides would run on a game going away).
TEST_F(PanelsTest, ALoadHidesThePanelsOfTheSceneItLeavesAndNoOthers) {
    for (const char* path : {"UI/TransitionPanel", "UI/GemPanel"})
        ctx.Service<eng::Resources>().RegisterTemplate(
            path, [](eng::GameObject* root) { root->AddComponent<TestView>(); },
            [] { return std::make_unique<eng::RectTransform>(); });
    MediatorFactory::Register("TransitionPanelMediator", [] { return std::make_unique<CoverMediator>(); });
    MediatorFactory::Register("GemPanelMediator",
                              [] { return std::make_unique<TestMediator>(ViewName::GemPanel); });
    eng::DontDestroyOnLoad(SCanvasManager::Instance()->gameObject());
    auto& scenes = ctx.scenes();
    scenes.Register("Here", [](eng::Scene&) {});
    scenes.Register("There", [](eng::Scene&) { GameFacade::ShowView(ViewName::GemPanel); });
    scenes.BeginApplication("Here");
    GameFacade::Instance();
    for (const char* panel : {ViewName::MenuPanel, ViewName::TransitionPanel}) GameFacade::ShowView(panel);
    scenes.LoadScene("There");
    ctx.engine().Tick(1.f / 60);
    EXPECT_EQ(GameFacade::ShownViews(), (std::vector<std::string>{"TransitionPanel", "GemPanel"}));
    EXPECT_EQ(TestMediator::hides, 1);
    // A load of the same scene leaves it too; what it builds is shown again.
    GameFacade::ShowView(ViewName::MenuPanel);
    scenes.LoadScene("There");
    ctx.engine().Tick(1.f / 60);
    EXPECT_EQ(GameFacade::ShownViews(), (std::vector<std::string>{"TransitionPanel", "GemPanel"}));
    EXPECT_EQ(TestMediator::hides, 3);
    ctx.Shutdown();
    EXPECT_EQ(TestMediator::hides, 3);
}

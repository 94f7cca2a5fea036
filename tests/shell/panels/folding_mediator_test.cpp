#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/resources/resources.h"
#include "platform/tween/tween.h"
#include "shell/panels/folding_mediator.h"

using namespace cr;

namespace {

// A panel whose body folds flat in half a second, as the library and the roster panels do; it logs
// each fold it starts and each close it runs, with whether the panel was still shown then.
struct FoldingPanel : FoldingMediator {
    std::vector<std::string>& log;
    explicit FoldingPanel(std::vector<std::string>& l) : FoldingMediator("FoldingPanelMediator"), log(l) {
        viewTemplateName = "FoldingPanel";
    }
    eng::Transform* Body() const { return view()->transform()->Find("Body"); }
    void Show(PNoticeInfo info) override {
        ViewMediator::Show(std::move(info));
        TakeBack();
        Body()->SetLocalScale(eng::Vector3(1));
    }
    std::function<void()> Close(std::string name) {
        return [this, name] { log.push_back(name + (IsShown() ? " while shown" : "")); };
    }

protected:
    eng::TweenHandle PlayFold(std::function<void()> folded) override {
        log.push_back("fold");
        return eng::Tweens::DOScale(Body(), {1, 0, 1}, 0.5f).OnComplete(std::move(folded));
    }
};

struct FoldingMediatorTest : ::testing::Test {
    eng::Context ctx;
    std::vector<std::string> log;
    std::unique_ptr<FoldingPanel> panel;

    void SetUp() override {
        ctx.Service<eng::Resources>().RegisterTemplate("UI/FoldingPanel", [](eng::GameObject* root) {
            root->AddComponent<ViewComponent>();
            eng::GameObject::Create("Body")->transform()->SetParent(root->transform(), false);
        });
        Open();
        ASSERT_TRUE(panel->IsShown());
    }
    void Open() {
        panel = std::make_unique<FoldingPanel>(log);
        panel->Init([this] { panel->Show({}); });
    }
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60) ctx.engine().Tick(1.f / 60);
    }
    using Log = std::vector<std::string>;
};

}  // namespace

TEST_F(FoldingMediatorTest, OneCloseRunsOnceAfterTheFoldWithThePanelHidden) {
    panel->Hide(panel->Close("a"));
    EXPECT_TRUE(panel->Folding());
    Wait(0.45f);
    EXPECT_EQ(log, Log{"fold"});
    EXPECT_TRUE(panel->IsShown());
    Wait(0.15f);
    EXPECT_EQ(log, (Log{"fold", "a"}));
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(panel->Folding());
    EXPECT_EQ(panel->Body()->localScale().y, 0);

    // Hidden already: no fold, the close runs at once.
    panel->Hide(panel->Close("b"));
    Wait(1);
    EXPECT_EQ(log, (Log{"fold", "a", "b"}));
}

TEST_F(FoldingMediatorTest, ClosesDuringTheFoldJoinItAndRunInOrderAtItsEnd) {
    panel->Hide(panel->Close("a"));
    Wait(0.2f);
    panel->Hide(panel->Close("b"));
    panel->Hide(nullptr);
    panel->Hide(panel->Close("c"));
    // Ends half a second after the first close: a restarted fold would still be running.
    Wait(0.4f);
    EXPECT_EQ(log, (Log{"fold", "a", "b", "c"}));
    EXPECT_FALSE(panel->IsShown());
    Wait(1);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(FoldingMediatorTest, AShowDuringTheFoldTakesThePanelBackAndDropsItsCloses) {
    panel->Hide(panel->Close("a"));
    Wait(0.2f);
    panel->Show({});
    EXPECT_FALSE(panel->Folding());
    Wait(1);
    EXPECT_EQ(log, Log{"fold"});
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->Body()->localScale().y, 1);

    // The next close folds afresh and runs only its own callback.
    panel->Hide(panel->Close("b"));
    Wait(0.6f);
    EXPECT_EQ(log, (Log{"fold", "fold", "b"}));
}

// Under the sanitizers a close run after either death would also be a use-after-free.
TEST_F(FoldingMediatorTest, APanelDestroyedMidFoldRunsNoClose) {
    for (bool viewDies : {true, false}) {
        SCOPED_TRACE(viewDies ? "the view destroyed" : "the mediator destroyed");
        log.clear();
        if (!panel) Open();
        panel->Hide(panel->Close("a"));
        Wait(0.2f);
        if (viewDies) {
            eng::Destroy(panel->view()->gameObject());
        } else {
            panel.reset();
        }
        Wait(1);
        EXPECT_EQ(log, Log{"fold"});
        if (!viewDies) continue;
        // With its view gone the panel is not left folding: a later close runs at once.
        EXPECT_FALSE(panel->Folding());
        panel->Hide(panel->Close("b"));
        EXPECT_EQ(log, (Log{"fold", "b"}));
        panel.reset();
    }
}

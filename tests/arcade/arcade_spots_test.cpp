// The yard's spots, each stepped onto in turn: the upgrade corner shows its corner panel while the avatar
// stands there and nothing of the arcade panel, the upgrade, card-draw and contest spots each open their one
// sub-panel with one notification; no spot lies in a second zone that would open something as well.
#include "arcade/unlock/arc_un_lock_manager.h"
#include "arcade_fixture.h"
#include "platform/hub/mediator.h"
#include "platform/physics/physics.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

using namespace cr;

namespace {

// Keeps the names of the notifications that open a sub-panel, in order.
struct SpotNotes : eng::hub::Mediator {
    std::vector<std::string>* out;
    explicit SpotNotes(std::vector<std::string>* o) : Mediator("SpotNotes"), out(o) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {PNotice::SHOW_PROBSELL, PNotice::SHOW_UPGRADE, PNotice::SHOW_CARDDRAW,
                PNotice::SHOW_CARDGAME};
    }
    void HandleNotification(const eng::hub::Notification& n) override { out->push_back(n.name); }
};

struct Spots : test::ArcadeGame {
    std::vector<std::string> notes;
    void SetUp() override {
        GameFacade::Instance().RegisterMediator(std::make_unique<SpotNotes>(&notes));
        Enter([](ArcDataModel& arc) { arc.cardBandOnLock = false; });
    }
    // The trigger zones whose ground area holds `at` (the avatar's feet there).
    int ZonesAt(eng::Vector3 at) {
        int n = 0;
        for (auto* box : Manager()->gameObject()->GetComponentsInChildren<eng::BoxCollider>(false)) {
            if (!box->isTrigger || !box->gameObject()->activeInHierarchy()) continue;
            const eng::Bounds b = box->bounds();
            n += at.x >= b.min().x && at.x <= b.max().x && at.z >= b.min().z && at.z <= b.max().z ? 1 : 0;
        }
        return n;
    }
    std::vector<std::pair<const char*, ArcSubPanel*>> Subs() {
        return {{"sell", &Panel().sellPanel},
                {"props", &Panel().propPanel},
                {"upgrade", &Panel().upgradePanel},
                {"cardDraw", &Panel().cardDrawPanel},
                {"cardGame", &Panel().cardGamePanel}};
    }
    const char* OpenSub() {
        for (auto [name, sub] : Subs())
            if (sub->IsOpen()) return name;
        return "";
    }
    void CloseOpenSub() {
        for (auto [name, sub] : Subs()) {
            if (sub->IsOpen()) {
                EXPECT_TRUE(Press(sub->closeBtn.get())) << name;
            }
        }
    }
};

TEST_F(Spots, EachSpotOpensItsOnePanelWithOneNotification) {
    ArcUnLockManager& u = *ArcUnLockManager::Instance();
    const struct {
        const char* name;
        ColliderEvent* zone;
        std::vector<std::string> notes;
        const char* sub;
        bool cornerPanel;
    } spots[] = {{"upgrade corner", Manager()->upgradeArea.get(), {}, "", true},
                 {"upgrade spot", u.upgradeTrigger.get(), {PNotice::SHOW_UPGRADE}, "upgrade", false},
                 {"card-draw spot", u.cardDrawTrigger.get(), {PNotice::SHOW_CARDDRAW}, "cardDraw", false},
                 {"contest spot", u.cardGameTrigger.get(), {PNotice::SHOW_CARDGAME}, "cardGame", false}};
    for (const auto& s : spots) {
        SCOPED_TRACE(s.name);
        ASSERT_NE(s.zone, nullptr);
        // Onto the spot's near half, clear of the stand in its middle.
        const eng::Vector3 at = s.zone->transform()->position() - eng::Vector3(0, 0, 0.8f);
        EXPECT_EQ(ZonesAt(at), 1) << "one zone under the avatar's feet";
        notes.clear();
        Teleport(at);
        Wait(0.8f);
        EXPECT_EQ(notes, s.notes);
        EXPECT_STREQ(OpenSub(), s.sub);
        EXPECT_EQ(Shown(ViewName::UpgradePanel), s.cornerPanel);
        if (*s.sub) {
            // The avatar waits on the spot until the sub-panel has closed, then walks off.
            CloseOpenSub();
            Wait(0.8f);
        }
        StandAway();
        Wait(0.3f);
        EXPECT_FALSE(Shown(ViewName::UpgradePanel)) << "the corner panel goes as the avatar leaves";
        EXPECT_STREQ(OpenSub(), "");
    }
}

}  // namespace

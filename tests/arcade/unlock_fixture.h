#pragma once
// The arcade entered with its first band bought, so that the unlock zones are open, and rewarded videos
// that wait until the test watches or closes them.
#include "arcade/unlock/arc_un_lock_manager.h"
#include "arcade/unlock/change_amount.h"
#include "arcade_fixture.h"

namespace cr::test {

struct UnlockGame : ArcadeGame {
    UnlockGame() : ArcadeGame(WithVideos()) {}
    static GameStart WithVideos() {
        GameStart start = Start();
        start.videoSeconds = 30;
        return start;
    }
    ArcUnLockManager& Unlocks() { return *ArcUnLockManager::Instance(); }
    // Enters with the card band bought, `coins` to spend and the record as `set` leaves it.
    void EnterOpen(int coins, const std::function<void(ArcDataModel&)>& set = {}) {
        data().playerData.coins = coins;
        Enter([&](ArcDataModel& arc) {
            arc.cardBandOnLock = false;
            if (set) set(arc);
        });
    }
    void StandIn(const eng::Ref<ColliderEvent>& zone) {
        ASSERT_TRUE(zone);
        Teleport(zone->transform()->position());
    }
    static bool Shown(const eng::Ref<ColliderEvent>& zone) { return zone && zone->gameObject()->activeInHierarchy(); }
    static std::string Label(const eng::Ref<eng::TextMesh>& label) { return label ? label->text : "<no label>"; }
    void Leave(const char* to = "Game") {
        ctx.scenes().LoadScene(to);
        Wait(0.3f);
    }
};

}  // namespace cr::test

// Contacts that end because a side goes away: deactivated, disabled or destroyed, from outside or from
// inside a report. A destroyed side hears nothing more; the other side hears its exit once.
#include <gtest/gtest.h>

#include <optional>

#include "physics_test_util.h"

namespace eng::test {
namespace {

using Strings = std::vector<std::string>;

// A zone and a player (under a parent) touching since the first step, in a context of their own.
struct Touching {
    Context ctx;
    Strings log;
    BoxCollider* zone;
    SphereCollider* player;
    Recorder* zoneEar;
    Recorder* playerEar;

    Touching() {
        GameObject* parent = GameObject::Create("parent");
        zone = Add<BoxCollider>("zone", nullptr, true, &zoneEar);
        player = Add<SphereCollider>("player", parent->transform(), false, &playerEar);
        Step();
        EXPECT_EQ(Take(), (Strings{"zone enter player", "player enter zone"}));
    }
    template <class C>
    C* Add(const std::string& name, Transform* parent, bool trigger, Recorder** ear) {
        GameObject* g = GameObject::Create(name, parent);
        auto* c = g->AddComponent<C>();
        c->isTrigger = trigger;
        *ear = g->AddComponent<Recorder>();
        (*ear)->log = &log;
        return c;
    }
    void Step() { ctx.engine().Tick(GameTime::kFixedDeltaTime); }
    Strings Take() { return std::exchange(log, {}); }
};

struct Ending {
    const char* name;
    std::function<void(Touching&)> act;
    Strings heardAtOnce;                  // right after `act`, outside any frame
    Strings heardByFrameEnd;              // during the frame that follows
    std::function<void(Touching&)> undo;  // null when there is no coming back
};

TEST(ContactLifetime, EveryWayASideGoesAwayEndsTheContactOnce) {
    const Strings both{"zone exit player", "player exit zone"};
    auto parent = [] { return GameObject::FindByPath("parent", true); };
    const std::vector<Ending> endings = {
        {"zone deactivated",
         [](Touching& t) { t.zone->gameObject()->SetActive(false); },
         both,
         {},
         [](Touching& t) { t.zone->gameObject()->SetActive(true); }},
        {"player's parent deactivated",
         [&](Touching&) { parent()->SetActive(false); },
         both,
         {},
         [&](Touching&) { parent()->SetActive(true); }},
        {"zone collider disabled",
         [](Touching& t) { t.zone->SetEnabled(false); },
         both,
         {},
         [](Touching& t) { t.zone->SetEnabled(true); }},
        {"player collider disabled",
         [](Touching& t) { t.player->SetEnabled(false); },
         both,
         {},
         [](Touching& t) { t.player->SetEnabled(true); }},
        {"zone destroyed",
         [](Touching& t) { Destroy(t.zone->gameObject()); },
         {},
         {"player exit zone"},
         nullptr},
        {"player's parent destroyed",
         [&](Touching&) { Destroy(parent()); },
         {},
         {"zone exit player"},
         nullptr},
        {"zone collider destroyed, its listener stays",
         [](Touching& t) { Destroy(t.zone); },
         {},
         both,
         nullptr},
        {"player listener destroyed",
         [](Touching& t) { Destroy(t.playerEar); },
         {},
         {"zone stay player"},
         nullptr},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        Touching t;
        e.act(t);
        EXPECT_EQ(t.Take(), e.heardAtOnce);
        t.Step();
        EXPECT_EQ(t.Take(), e.heardByFrameEnd);
        t.Step();
        if (!e.undo) continue;
        EXPECT_EQ(t.Take(), Strings{});
        e.undo(t);
        t.Step();
        EXPECT_EQ(t.Take(), (Strings{"zone enter player", "player enter zone"}));
    }
}

// A listener that ends things from inside a report: whatever it does, nobody hears of a contact after
// its own object is destroyed, and everyone who heard an enter hears the exit.
struct FromInside {
    const char* name;
    std::function<void(Touching&)> onZoneStay;
    Strings heard;
};

TEST(ContactLifetime, ListenersMayEndContactsFromInsideAReport) {
    auto parent = [] { return GameObject::FindByPath("parent", true); };
    const std::vector<FromInside> cases = {
        {"zone destroys the player",
         [&](Touching&) { Destroy(parent()); },
         {"zone stay player", "zone exit player"}},
        {"zone destroys itself",
         [](Touching& t) { Destroy(t.zone->gameObject()); },
         {"zone stay player", "player exit zone"}},
        {"zone deactivates itself",
         [](Touching& t) { t.zone->gameObject()->SetActive(false); },
         {"zone stay player", "zone exit player", "player exit zone"}},
        {"zone deactivates the player",
         [&](Touching&) { parent()->SetActive(false); },
         {"zone stay player", "zone exit player", "player exit zone"}},
        {"zone disables both colliders",
         [](Touching& t) { t.zone->SetEnabled(false), t.player->SetEnabled(false); },
         {"zone stay player", "zone exit player", "player exit zone"}},
        {"zone destroys both",
         [&](Touching& t) { Destroy(parent()), Destroy(t.zone->gameObject()); },
         {"zone stay player"}},
    };
    for (const FromInside& c : cases) {
        SCOPED_TRACE(c.name);
        Touching t;
        bool done = false;
        t.zoneEar->hook = [&](const std::string& event, Collider*) {
            if (event == "stay" && !done) done = true, c.onZoneStay(t);
        };
        t.ctx.engine().Tick(GameTime::kFixedDeltaTime * 3);  // more steps follow in the same frame
        EXPECT_EQ(t.Take(), c.heard);
        t.Step();
        EXPECT_EQ(t.Take(), Strings{});
    }
}

TEST(ContactLifetime, AnEnterHandlerThatDisablesItsOwnColliderStillEndsBalanced) {
    Context ctx;
    Strings log;
    GameObject* card = GameObject::Create("card");
    auto* trigger = card->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    auto* ear = card->AddComponent<Recorder>();
    ear->log = &log;
    ear->hook = [&](const std::string& e, Collider*) {
        if (e == "enter") trigger->SetEnabled(false);  // a road card bought on touch
    };
    GameObject* player = GameObject::Create("player");
    player->transform()->SetPosition({0, 0, -5});
    player->AddComponent<SphereCollider>();
    player->AddComponent<Recorder>()->log = &log;
    ctx.engine().Tick(GameTime::kFixedDeltaTime);
    player->transform()->SetPosition({0, 0, 0});
    ctx.engine().Tick(GameTime::kFixedDeltaTime);
    // The player's side had not been told when the card left within the same report: it hears nothing.
    EXPECT_EQ(log, (Strings{"card enter player", "card exit player"}));
    log.clear();
    ctx.engine().Tick(GameTime::kFixedDeltaTime);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(trigger->enabled());
}

TEST(ContactLifetime, ASceneLoadTearsEverythingDownWithoutReports) {
    Context ctx;
    Strings log;
    ctx.scenes().Register("Next", [](Scene&) {});
    for (int i = 0; i < 20; ++i) {
        GameObject* g = GameObject::Create("z" + std::to_string(i));
        auto* c = g->AddComponent<SphereCollider>();
        c->isTrigger = i % 2 == 0;
        g->AddComponent<Recorder>()->log = &log;
    }
    ctx.engine().Tick(GameTime::kFixedDeltaTime);
    log.clear();
    ctx.scenes().LoadScene("Next");
    ctx.engine().Tick(GameTime::kFixedDeltaTime);  // stays, then the load at the end of the frame
    for (const std::string& line : log) EXPECT_EQ(line.find("exit"), std::string::npos) << line;
    log.clear();
    ctx.engine().Tick(GameTime::kFixedDeltaTime);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace eng::test

#pragma once
// The arcade with its bands, in the whole game in this process: the three bands found on their plots,
// collect points put on the avatar's back, the avatar stood in a zone, and the bus events counted.
#include <map>
#include <string>

#include "arcade/bands/arc_band_card_handler.h"
#include "arcade/bands/arc_band_connect_handler.h"
#include "arcade/bands/arc_band_monster_handler.h"
#include "arcade/bands/arc_prop_item.h"
#include "arcade_fixture.h"
#include "services/pools/collect_point_pool.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace cr::test {

struct BandGame : ArcadeGame {
    template <class T>
    T& Band(const char* plot) {
        eng::Transform* t = Manager()->transform()->Find(std::string("Spots/") + plot + "/Band");
        T* band = t ? t->gameObject()->GetComponent<T>() : nullptr;
        EXPECT_NE(band, nullptr) << plot;
        return *band;
    }
    ArcBandCardHandler& Card() { return Band<ArcBandCardHandler>("CardBand"); }
    ArcBandMonsterHandler& Monster() { return Band<ArcBandMonsterHandler>("MonsterBand"); }
    ArcBandConnectHandler& Connect() { return Band<ArcBandConnectHandler>("ConnectBand"); }
    // The arcade with every band bought, and whatever else `set` leaves in the record.
    void EnterBought(const std::function<void(ArcDataModel&)>& set = {}) {
        Enter([&](ArcDataModel& arc) {
            arc.cardBandOnLock = arc.monsterBandOnLock = arc.connectBandOnLock = false;
            if (set) set(arc);
        });
    }

    // `n` collect points onto the avatar's back, as the main pile hands them over.
    void Give(int n) {
        for (int i = 0; i < n; ++i) {
            eng::GameObject* piece = CollectPointPool::Instance()->Get();
            piece->SetActive(true);
            piece->transform()->SetParent(Manager()->transform(), false);
            Avatar().AddToStack(piece->GetOrAddComponent<CarryObject>());
        }
    }
    void StandIn(const eng::Component* zone) { Teleport(zone->transform()->position()); }
    // Drops everything carried into a band's input (one per 0.3 s tick) and steps away.
    void DropInto(const eng::Component* zone) {
        StandIn(zone);
        ASSERT_GE(WaitFor([&] { return Avatar().CarriedCount() == 0; }, 3), 0);
        StandAway();
    }

    ArcPropItem& Item(int lv) {
        eng::GameObject* group = (lv == 1 ? Panel().propLv1 : Panel().propLv2).get();
        return *group->GetComponent<ArcPropItem>();
    }
    // Walks onto a side of the connect band, picks `count` on its prop item, places them and steps away.
    void PlaceOn(int lv, int count) {
        ArcBandConnectHandler& band = Connect();
        StandIn((lv == 1 ? band.monsterStackCollector : band.cardStackCollector).get());
        ASSERT_GE(WaitFor([&] { return Panel().propPanel.IsOpen(); }, 1), 0);
        Wait(0.7f);
        ArcPropItem& item = Item(lv);
        while (item.placeCount < count) ASSERT_TRUE(Press(item.btn_Right.get()));
        while (item.placeCount > count) ASSERT_TRUE(Press(item.btn_Left.get()));
        ASSERT_TRUE(Press(item.btn_Place.get()));
        StandAway();
    }

    // Counts the bus events of these names from now on.
    void Listen(std::initializer_list<const char*> names) {
        for (const char* name : names)
            EventManager::Instance().AddEventListener<>(
                name,
                Listener<>::Bound(&ctx.root(), name, [this, key = std::string(name)] { ++raised[key]; }));
    }
    // The mission tasks raised from now on, by task.
    void ListenTasks() {
        static const int key = 0;
        EventManager::Instance().AddEventListener<std::string, int>(
            EventName::AchieveTask,
            Listener<std::string, int>::Bound(&ctx.root(), &key,
                                              [this](const std::string& task, int n) { tasks[task] += n; }));
    }
    bool Logged(const std::string& line) {
        for (const eng::LogLine& l : ctx.log().lines())
            if (l.text == line) return true;
        return false;
    }
    int LoggedCount(const std::string& line) {
        int n = 0;
        for (const eng::LogLine& l : ctx.log().lines()) n += l.text == line ? 1 : 0;
        return n;
    }

    std::map<std::string, int> raised, tasks;
};

}  // namespace cr::test

#pragma once
// The arcade in the whole game, for the truck, the card draw and the contest entry: the truck and its
// sell rows, the card draw and the contest items of the panel, and the avatar put on their zones.
#include "arcade/card_draw/arc_card_draw.h"
#include "arcade/card_draw/arc_card_draw_install.h"
#include "arcade/card_draw/arc_card_game.h"
#include "arcade/truck/arc_sell_panel.h"
#include "arcade/truck/arc_truck_drive.h"
#include "arcade/truck/arc_truck_sell_holder.h"
#include "arcade/unlock/arc_un_lock_manager.h"
#include "arcade_fixture.h"

namespace cr::test {

struct ArcadeTrade : ArcadeGame {
    ArcTruckSellHolder& Truck() { return *ArcTruckSellHolder::Instance(); }
    ArcTruckDrive& Drive() { return *Truck().drive; }
    std::vector<ArcSellItem*> SellRows() { return arc::SellItemsOf(Panel()); }
    ArcCardDraw& CardDraw() { return *CardDrawOf(Panel()); }
    ArcCardGame& CardGame() { return *CardGameOf(Panel()); }
    // The unlock manager's spot on a stand's pad ("CardDraw", "CardGame").
    eng::Vector3 StandZone(const std::string& pad) {
        ArcUnLockManager& u = *ArcUnLockManager::Instance();
        return (pad == "CardDraw" ? u.cardDrawTrigger : u.cardGameTrigger)->transform()->position();
    }
    // Onto a zone's near half (the stands have solid middles); the zone reacts from the next fixed step.
    void StepOn(eng::Vector3 zone, float inFront = 0) {
        Teleport(zone - eng::Vector3(0, 0, inFront));
        Wait(0.1f);
    }
    // The collection holds exactly `n` cards.
    void OwnCards(int n) {
        for (auto& c : data().cardDataList.data) c.count = 0;
        data().SetCardCount(101, n);
    }
    bool Enabled(const eng::Ref<eng::Button>& b) { return b && b->interactable; }
};

}  // namespace cr::test

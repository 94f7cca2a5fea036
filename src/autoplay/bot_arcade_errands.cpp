// The bot's visit to the arcade once its tutorials are done, as a player makes one: the products waiting
// on the bands' output piles collected, collect points carried from the main pile into the card and
// monster bands, a level-1 and a level-2 prop placed at the connect band, props sold at the truck and its
// coins picked up, then what the coins buy: a band still locked, an arcade upgrade, a pay-in zone; now and
// then a card draw. Every walk goes by the joystick and every press by click, and each errand gives up
// after a while rather than hold the visit.
#include <algorithm>
#include <cmath>

#include "autoplay/autoplay_bot.h"

namespace cr::autoplay {

namespace {

// Coins the bot keeps for the levels' own shops when it spends in the arcade.
constexpr int kCoinReserve = 40;
// Props of level 1 kept for card draws and the connect band; the rest are sold.
constexpr int kKeepLv1 = 3;
// A card draw every few visits.
constexpr int kDrawEvery = 3;

}  // namespace

void AutoplayBot::RunArcadeErrands() {
    CollectOutputs();
    FeedBand("card");
    FeedBand("monster");
    PlaceAtConnectBand();
    SellAtTruck();
    Spend();
    if (visit_.visit % kDrawEvery == 0) DrawCards();
}

bool AutoplayBot::WaitFor(const std::function<bool()>& done, double seconds) {
    const double deadline = view_.time + seconds;
    while (!done() && view_.time < deadline && view_.scene == "ArcadeIdle") {
        Frames(kIdleFrames);
        Look();
    }
    return done();
}

void AutoplayBot::CollectOutputs() {
    for (const char* name : {"card", "monster", "connect"}) {
        const YardBand* band = Look().arcade.yard.Band(name);
        if (!band || band->locked || band->output <= 0 || !band->outputAt.known) continue;
        if (!Reach(band->outputAt.x, band->outputAt.z, 0.4)) continue;
        const std::string n = name;
        WaitFor([&] { return !view_.arcade.yard.Band(n) || view_.arcade.yard.Band(n)->output == 0; }, 4);
        Frames(30);  // the last product lands in the stock
    }
}

void AutoplayBot::FeedBand(const char* name) {
    const YardBand* band = Look().arcade.yard.Band(name);
    if (!band || band->locked || !band->input1.known || view_.arcade.pile <= 0) return;
    const GroundPoint input = band->input1;
    if (!Reach(view_.arcade.pileX, view_.arcade.pileZ, 0.4)) return;
    WaitFor([&] { return view_.arcade.carried >= view_.arcade.capacity || view_.arcade.pile == 0; }, 2);
    if (view_.arcade.carried == 0 || !Reach(input.x, input.z, 0.35)) return;
    WaitFor([&] { return view_.arcade.carried == 0; }, 3);
}

void AutoplayBot::PlaceAtConnectBand() {
    const YardBand* band = Look().arcade.yard.Band("connect");
    const ArcadeYard& y = view_.arcade.yard;
    if (!band || band->locked || y.stock[0] < 1 || y.stock[1] < 1) return;
    // Each side opens the prop sub-panel for its level; the placing press closes it.
    for (const GroundPoint side : {band->input1, band->input2}) {
        if (!side.known) continue;
        Reach(side.x, side.z, 0.4);
        if (!WaitFor([&] { return view_.arcade.subPanel == "props"; }, 1.5)) continue;
        Frames(45);
        PressInArcadePanel("PlaceBtn");
        Frames(45);
        CloseArcadeSubPanel();
        StepBack();
    }
}

void AutoplayBot::SellAtTruck() {
    const ArcadeYard& y = Look().arcade.yard;
    const int sellable = std::max(0, y.stock[0] - kKeepLv1) + y.stock[1] + y.stock[2];
    if (sellable <= 0 || !y.coinZone.known) return;
    // The coin pile's zone beside the truck opens the sell sub-panel too, and the coins land there.
    Reach(y.coinZone.x, y.coinZone.z, 0.5);
    if (!WaitFor([&] { return view_.arcade.subPanel == "sell"; }, 1.5)) return;
    Frames(45);
    auto row = [this](size_t i) {
        return i < view_.arcade.yard.sellRows.size() ? &view_.arcade.yard.sellRows[i] : nullptr;
    };
    for (size_t i = 0; row(i); ++i) {
        const int keep = row(i)->propLv == 1 ? kKeepLv1 : 0;
        // The row's count raised to what is for sale, then one press sells them.
        for (int guard = 0;
             guard < 60 && row(i) && !row(i)->more.empty() && row(i)->count < row(i)->stock - keep; ++guard) {
            Try("click " + row(i)->more);
            Frames(2);
            Look();
        }
        if (!row(i) || row(i)->stock - keep <= 0 || row(i)->sell.empty()) continue;
        Try("click " + row(i)->sell);
        Frames(30);
        Look();
    }
    CloseArcadeSubPanel();
    // The coins of the sale fly onto the pile beside the truck; standing in its zone picks them up.
    WaitFor([&] { return view_.arcade.yard.truckCoins == 0; }, 6);
}

void AutoplayBot::Spend() {
    // A band still locked first: it makes more to sell.
    for (const char* name : {"card", "monster", "connect"}) {
        const YardBand* band = Look().arcade.yard.Band(name);
        if (!band || !band->locked || !band->shown || !band->pay.known) continue;
        if (view_.coins - band->price < kCoinReserve) return;
        const std::string n = name;
        const double seconds = 2 + band->price * 0.1;  // a coin a tick
        if (Reach(band->pay.x, band->pay.z, 0.4))
            WaitFor([&] { return view_.arcade.yard.Band(n) && !view_.arcade.yard.Band(n)->locked; }, seconds);
        StepBack();
    }
    BuyArcadeUpgrade();
    // Then the cheapest pay-in zone that shows, paid in full.
    const YardPayIn* cheapest = nullptr;
    for (const YardPayIn& z : Look().arcade.yard.payIns)
        if (z.shown && z.cost > 0 && z.at.known && (!cheapest || z.cost < cheapest->cost)) cheapest = &z;
    if (!cheapest || view_.coins - cheapest->cost < kCoinReserve) return;
    const std::string name = cheapest->name;
    const double seconds = 2 + cheapest->cost * 0.1;
    if (!Reach(cheapest->at.x, cheapest->at.z, 0.4)) return;
    auto paid = [&] {
        for (const YardPayIn& z : view_.arcade.yard.payIns)
            if (z.name == name) return !z.shown || z.cost == 0;
        return true;
    };
    WaitFor(paid, seconds);
    StepBack();
}

void AutoplayBot::BuyArcadeUpgrade() {
    const ArcadeYard& y = Look().arcade.yard;
    if (!y.upgradeAt.known) return;
    int cheapest = 1 << 30;
    for (const YardUpgrade& u : y.upgrades) cheapest = std::min(cheapest, u.price > 0 ? u.price : 1 << 30);
    if (view_.coins - cheapest < kCoinReserve) return;
    const GroundPoint at = y.upgradeAt, front = y.upgradeFront;
    if (front.known) Reach(front.x, front.z, 0.4);
    Reach(at.x, at.z, 0.4);
    if (!WaitFor([&] { return view_.arcade.subPanel == "upgrade"; }, 1.5)) return;
    Frames(45);
    const std::vector<YardUpgrade> upgrades = Look().arcade.yard.upgrades;
    for (const YardUpgrade& u : upgrades) {
        if (u.path.empty() || u.video || u.price <= 0 || view_.coins - u.price < kCoinReserve) continue;
        Try("click " + u.path);
        Frames(30);
        break;
    }
    CloseArcadeSubPanel();
    StepBack();
}

void AutoplayBot::DrawCards() {
    const ArcadeYard& y = Look().arcade.yard;
    if (y.stock[0] < 1 || !y.cardDrawAt.known) return;
    const GroundPoint at = y.cardDrawAt, front = y.cardDrawFront;
    if (front.known) Reach(front.x, front.z, 0.4);
    Reach(at.x, at.z, 0.4);
    if (!WaitFor([&] { return view_.arcade.subPanel == "cardDraw"; }, 1.5)) return;
    Frames(45);
    if (!Look().arcade.yard.drawInfoClose.empty()) {
        Try("click " + view_.arcade.yard.drawInfoClose);
        Frames(20);
    }
    if (!Look().arcade.yard.drawOnce.empty()) {
        Try("click " + view_.arcade.yard.drawOnce);
        if (WaitFor([&] { return !view_.arcade.yard.drawCollect.empty(); }, 10)) {
            Try("click " + view_.arcade.yard.drawCollect);
            Frames(30);
        }
    }
    CloseArcadeSubPanel();
    StepBack();
}

void AutoplayBot::CloseArcadeSubPanel() {
    if (Look().arcade.subPanel.empty()) return;
    PressInArcadePanel("CloseBtn");
    WaitFor([&] { return view_.arcade.subPanel.empty(); }, 2);
}

void AutoplayBot::StepBack() {
    // Off the zone toward the camera, so that the next walk starts from open ground.
    if (view_.scene != "ArcadeIdle") return;
    Do("joystick 0 -1");
    Frames(12);
    Do("joystick 0 0");
    Look();
}

}  // namespace cr::autoplay

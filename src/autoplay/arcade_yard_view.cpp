/*
 * Reads the arcade's JSON state into a plain ArcadeYard, and counts the purchases between two such
 * snapshots. ParseYard goes through the sections one by one, with small helpers for ground points,
 * pressable buttons and bands; an absent section leaves its fields at their defaults. The bot
 * keeps the last yard of a visit and compares it with the next look.
 */
#include "autoplay/arcade_yard_view.h"

namespace cr::autoplay {

namespace {

using nlohmann::json;

// Takes elements 0 and 2 of an [x, y, z] array, as the ground needs no height. A missing key or a
// shorter array leaves `known` false, which tells it from a real point at 0, 0.
GroundPoint Point(const json& j, const char* key) {
    GroundPoint p;
    if (auto it = j.find(key); it != j.end() && it->is_array() && it->size() >= 3)
        p = {true, it->at(0).get<double>(), it->at(2).get<double>()};
    return p;
}

// A button's path while it shows, else empty.
std::string Shown(const json& j, const char* key) {
    // The defaults differ on purpose: without "shown" the button counts as hidden, without
    // "interactable" as pressable. A non-empty result therefore means it can be pressed.
    auto it = j.find(key);
    if (it == j.end() || !it->is_object() || !it->value("shown", false) || !it->value("interactable", true))
        return {};
    return it->value("path", "");
}

YardBand ParseBand(const std::string& name, const json& b) {
    YardBand band;
    band.name = name;
    band.shown = b.value("shown", false);
    // A band with no state counts as locked.
    band.locked = b.value("state", "locked") == "locked";
    band.price = b.value("price", 0);
    band.output = b.value("output", 0);
    band.pay = Point(b, "payAt");
    band.outputAt = Point(b, "outputAt");
    // An object here holds one point for each prop level, and the input count stays 0; otherwise
    // there is a single point and the count is read.
    if (auto in = b.find("inputAt"); in != b.end() && in->is_object()) {
        band.input1 = Point(*in, "lv1"), band.input2 = Point(*in, "lv2");
    } else {
        band.input1 = Point(b, "inputAt");
        band.input = b.value("input", 0);
    }
    return band;
}

}  // namespace

const YardBand* ArcadeYard::Band(const std::string& name) const {
    // The pointer leads into `bands` and holds only until that vector changes or goes away.
    for (const YardBand& b : bands)
        if (b.name == name) return &b;
    return nullptr;
}

int ArcadeYard::BoughtBetween(const ArcadeYard& before, const ArcadeYard& after) {
    int bought = 0;
    // A band missing from the earlier look is not counted, since nothing shows that it was locked
    // then.
    for (const YardBand& b : after.bands)
        if (const YardBand* was = before.Band(b.name); was && was->locked && !b.locked) ++bought;
    // Counts levels, not presses: from level 1 to 3 adds 2.
    for (const YardUpgrade& u : after.upgrades)
        for (const YardUpgrade& was : before.upgrades)
            if (was.type == u.type && u.level > was.level) bought += u.level - was.level;
    // A cost going from 50 to 30 is a part payment and adds nothing; from 30 to 80, or the zone
    // hiding, adds one. A zone gone from the later list adds nothing.
    for (const YardPayIn& z : after.payIns)
        for (const YardPayIn& was : before.payIns)
            if (was.name == z.name && was.shown && was.cost > 0 && (!z.shown || z.cost > was.cost)) ++bought;
    return bought;
}

// `a` must be an object, since value() throws on other types, as it does when a key holds a value
// of the wrong type.
ArcadeYard ParseYard(const json& a) {
    ArcadeYard y;
    y.known = true;
    y.coins = a.value("coins", 0);
    if (auto s = a.find("stock"); s != a.end() && s->is_object())
        for (int lv = 1; lv <= 3; ++lv) y.stock[lv - 1] = s->value("prop_Lv" + std::to_string(lv), 0);
    // The fixed names give the bands the same order at each look; absent ones are skipped.
    if (auto b = a.find("bands"); b != a.end() && b->is_object())
        for (const char* name : {"card", "monster", "connect"})
            if (b->contains(name)) y.bands.push_back(ParseBand(name, (*b)[name]));
    if (auto t = a.find("truck"); t != a.end() && t->is_object()) {
        if (t->contains("coinZone")) y.coinZone = Point((*t)["coinZone"], "at");
        y.truckCoins = t->value("coinPile", 0);
        for (const json& row : t->value("sellItems", json::array()))
            y.sellRows.push_back({row.value("propLv", 0), row.value("stock", 0), row.value("count", 0),
                                  Shown(row, "sell"), Shown(row, "right")});
    }
    // Without the key the default empty array makes the loop run no times.
    for (const json& z : a.value("payIn", json::array()))
        y.payIns.push_back(
            {z.value("name", ""), z.value("cost", 0), z.value("shown", false), Point(z, "at")});
    for (const json& u : a.value("upgrades", json::array()))
        y.upgrades.push_back({u.value("type", 0), u.value("level", 0), u.value("price", 0),
                              u.value("video", false), u.value("path", "")});
    if (auto u = a.find("upgradeSpot"); u != a.end() && u->is_object())
        y.upgradeAt = Point(*u, "at"), y.upgradeFront = Point(*u, "front");
    if (auto d = a.find("cardDraw"); d != a.end() && d->is_object()) {
        y.cardDrawAt = Point(*d, "at"), y.cardDrawFront = Point(*d, "front");
        // Each path stays empty until its button can be pressed.
        y.drawOnce = Shown(*d, "once"), y.drawCollect = Shown(*d, "collect"),
        y.drawClose = Shown(*d, "close");
        y.drawInfoClose = Shown(*d, "infoClose");
        y.drawRewardsShown = d->value("rewardsShown", false);
    }
    return y;
}

}  // namespace cr::autoplay

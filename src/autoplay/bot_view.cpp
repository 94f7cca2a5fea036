/*
 * Turns the driver's JSON answer into a View of plain values in one pass, keeping nothing between
 * calls. ParseView is the way in: it checks that the answer is an object, reads the small fields
 * itself and hands the larger sections to parsers that either fill part of the same View or return
 * a piece of it. A field read through Get falls back to a default when it is missing or null,
 * while a value of the wrong type throws. ParseView turns such JSON errors into
 * std::runtime_error, so its caller gets a complete View or an exception, never a half-filled one.
 */
#include "autoplay/bot_view.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace cr::autoplay {

namespace {

using nlohmann::json;

// A null counts as missing here, where nlohmann's own value() would throw on it for a number or a
// string. T follows from the fallback unless it is spelled out: 0 reads an int and 0.0 a double,
// but strings must name std::string, since a bare "" would make T a const char*.
template <class T>
T Get(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    return it != j.end() && !it->is_null() ? it->get<T>() : fallback;
}

RoadItem ParseItem(const json& j) {
    RoadItem r;
    r.kind = Get<std::string>(j, "kind", "");
    r.name = Get<std::string>(j, "name", "");
    r.spins = Get(j, "spins", false);
    r.moves = Get(j, "moves", false);
    r.ahead = Get(j, "ahead", 0.0);
    r.from = Get(j, "from", 0.0);
    r.to = Get(j, "to", 0.0);
    r.amount = Get(j, "amount", 0);
    r.id = Get(j, "id", 0);
    r.lv = Get(j, "lv", 0);
    r.price = Get(j, "price", 0);
    r.hp = Get(j, "hp", 0);
    r.atk = Get(j, "atk", 0);
    r.def = Get(j, "def", 0);
    return r;
}

void ParseRunner(const json& r, View& v) {
    v.gameState = Get<std::string>(r, "gameState", "");
    v.allowControl = Get(r, "allowControl", false);
    v.horOffset = Get(r, "horOffset", 0.0);
    v.distance = Get(r, "distance", 0.0);
    v.roadLength = Get(r, "roadLength", 0.0);
    v.curMoney = Get(r, "curMoney", 0);
    // Only the length of the array is kept; the cards themselves are not read.
    if (auto it = r.find("ownerCards"); it != r.end() && it->is_array()) v.ownerCards = int(it->size());
    if (auto it = r.find("road"); it != r.end() && it->is_array())
        for (auto& item : *it) v.road.push_back(ParseItem(item));
    if (auto it = r.find("hand"); it != r.end() && it->is_array()) {
        // Set for an empty array too, so that a hand with no cards left differs from a scene that
        // shows no hand.
        v.showsHand = true;
        for (auto& c : *it)
            v.hand.push_back({Get(c, "id", 0), Get(c, "x", 0.f), Get(c, "y", 0.f), Get(c, "placed", false)});
    }
    if (auto it = r.find("lanes"); it != r.end() && it->is_object())
        for (auto& [lane, l] : it->items()) {
            // A lane that is no object, or that holds no enemy object, gets no entry in enemies,
            // rather than an entry with 0 hp.
            if (!l.is_object()) continue;
            auto e = l.find("enemy");
            if (e == l.end() || !e->is_object()) continue;
            v.enemies[lane] = {Get(*e, "id", 0), Get(*e, "hp", 0), Get(*e, "atk", 0), Get(*e, "def", 0)};
        }
    if (auto it = r.find("slots"); it != r.end() && it->is_array()) {
        v.showsSlots = true;
        for (auto& s : *it)
            v.slots.push_back({Get<std::string>(s, "lane", ""), Get(s, "x", 0.f), Get(s, "y", 0.f),
                               Get(s, "filled", false)});
    }
}

// A button given as {path, shown, interactable}; a HUD control lists no `interactable` and takes a
// press whenever shown.
UiButton ParseButton(const json& j, const char* key) {
    UiButton b;
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return b;
    b.path = Get<std::string>(*it, "path", "");
    b.shown = Get(*it, "shown", false);
    // Has to come after shown, which is the fallback: a control with shown true and no
    // interactable field becomes pressable, a hidden one does not.
    b.interactable = Get(*it, "interactable", b.shown);
    return b;
}

void ParsePanels(const json& state, View& v) {
    if (auto it = state.find("successPanel"); it != state.end() && it->is_object()) {
        SuccessPanelView& s = v.success;
        // known says that the answer held this section, shown that the panel is on screen; a panel
        // can be known and hidden.
        s.known = true;
        s.shown = Get(*it, "shown", false);
        s.overlay = Get(*it, "overlay", false);
        s.claim = ParseButton(*it, "claimBtn");
        s.skip = ParseButton(*it, "skipBtn");
        s.receiveAll = ParseButton(*it, "rewardReceive");
        s.cancel = ParseButton(*it, "rewardCancel");
        for (auto& c : it->value("cardItems", json::array()))
            s.cards.push_back({Get<std::string>(c, "path", ""), Get(c, "received", false),
                               Get(c, "video", false), Get(c, "interactable", false)});
    }
    if (auto it = state.find("failPanel"); it != state.end() && it->is_object()) {
        // The values go in by position, so they must keep the field order of FailPanelView; the
        // leading true is its known flag, and two swapped bools would still compile.
        v.fail = {true,
                  Get(*it, "shown", false),
                  Get(*it, "failGuided", false),
                  ParseButton(*it, "reviveBtn"),
                  ParseButton(*it, "homeBtn"),
                  ParseButton(*it, "upgradeBtn")};
    }
    if (auto it = state.find("chest"); it != state.end() && it->is_object()) {
        v.chest.known = true;
        v.chest.shown = Get(*it, "shown", false);
        v.chest.running = Get(*it, "running", false);
        // Needs a name of its own: items() only refers to the object it walks, and a temporary
        // from value() inside the loop header could be gone before the first pass (the rule before
        // C++23).
        const json buttons = it->value("buttons", json::object());
        for (auto& [name, path] : buttons.items())
            if (path.is_string()) v.chest.buttons[name] = path.get<std::string>();
    }
    if (auto it = state.find("hud"); it != state.end() && it->is_object())
        v.hud = {true, ParseButton(*it, "fightButton"), ParseButton(*it, "updateAndFight")};
    // Unlike the sections above, a library that is present but hidden is not read at all, so its
    // items and power stay at their defaults.
    if (auto it = state.find("library"); it != state.end() && it->is_object() && Get(*it, "shown", false)) {
        v.library.shown = true;
        v.library.back = Get<std::string>(*it, "backBtn", "");
        // The power is shown as text on the panel.
        if (auto p = it->find("power"); p != it->end() && p->is_string())
            v.library.power = std::atoi(p->get<std::string>().c_str());
        for (auto& i : it->value("items", json::array()))
            v.library.items.push_back({Get(i, "id", 0), Get(i, "count", 0), Get(i, "currCount", 0),
                                       Get(i, "price", 0), Get(i, "interactable", false),
                                       Get<std::string>(i, "path", "")});
    }
}

}  // namespace

ArcadeView ParseArcade(const json& a) {
    ArcadeView v;
    v.known = true;
    if (auto it = a.find("avatar"); it != a.end() && it->is_object()) {
        // A position is an array of three numbers, of which the ground uses the first and the
        // last: [4, 0, 7] gives x 4 and z 7. The const reference keeps the temporary from value()
        // alive to the end of the block, and at() throws on an array that is too short.
        const json& at = it->value("position", json::array({0, 0, 0}));
        v.x = at.at(0).get<double>(), v.z = at.at(2).get<double>();
        v.carried = Get(*it, "carried", 0);
        v.capacity = Get(*it, "capacity", 0);
    }
    if (auto it = a.find("pileAt"); it != a.end() && it->is_array())
        v.pileX = it->at(0).get<double>(), v.pileZ = it->at(2).get<double>();
    v.pile = Get(a, "pile", 0);
    v.leave = Get(a, "leave", false);
    v.subPanel = Get<std::string>(a, "subPanel", "");
    v.contestEntry = ParseContestEntry(a);
    v.yard = ParseYard(a);
    if (auto it = a.find("guide"); it != a.end() && it->is_object()) {
        v.guide.leading = Get(*it, "leading", false);
        v.guide.sequence = Get(*it, "sequence", 0);
        if (auto t = it->find("target"); t != it->end() && t->is_string())
            v.guide.target = t->get<std::string>();
        if (auto at = it->find("targetAt"); at != it->end() && at->is_array())
            v.guide.x = at->at(0).get<double>(), v.guide.z = at->at(2).get<double>();
    }
    return v;
}

UpgradeView ParseUpgrade(const json& upgrade) {
    UpgradeView u;
    // ParseView calls this whenever the key exists, even with null under it, so the type check
    // belongs here.
    if (!upgrade.is_object()) return u;
    u.shown = Get(upgrade, "shown", false);
    u.guiding = Get(upgrade, "guiding", false);
    if (auto it = upgrade.find("items"); it != upgrade.end() && it->is_array())
        for (const json& item : *it)
            u.items.push_back({Get<std::string>(item, "path", ""), Get(item, "interactable", false),
                               Get(item, "guided", false)});
    return u;
}

View ParseView(const json& state) {
    if (!state.is_object()) throw std::runtime_error("the state answer is not an object");
    View v;
    try {
        v.scene = Get<std::string>(state, "scene", "");
        v.time = Get(state, "time", 0.0);
        if (auto it = state.find("panels"); it != state.end() && it->is_array())
            for (auto& p : *it) v.panels.push_back(p.get<std::string>());
        if (auto it = state.find("runner"); it != state.end() && it->is_object()) ParseRunner(*it, v);
        if (auto it = state.find("player"); it != state.end() && it->is_object()) {
            v.hasPlayer = true;
            v.lv = Get(*it, "Lv", 0);
            v.coins = Get(*it, "coins", 0);
            v.keys = Get(*it, "keys", 0);
        }
        if (auto it = state.find("video"); it != state.end() && it->is_object())
            v.videoPending = Get(*it, "pending", false);
        ParsePanels(state, v);
        if (auto it = state.find("upgrade"); it != state.end()) v.upgrade = ParseUpgrade(*it);
        if (auto it = state.find("contest"); it != state.end()) v.contest = ParseContest(*it);
        if (auto it = state.find("arcade"); it != state.end() && it->is_object()) v.arcade = ParseArcade(*it);
    } catch (const json::exception& e) {
        // ParseContest throws std::runtime_error for its own section, which this handler does not
        // match, so that message passes through unwrapped.
        throw std::runtime_error(std::string("the state answer does not read: ") + e.what());
    }
    return v;
}

}  // namespace cr::autoplay

/*
 * Reads the contest section of the state into a ContestView. ParseContest takes the counters and
 * the collection, then leaves the panel to ParsePanel, which gathers the cards, buttons and points
 * found there. Optional values such as the meter stay unset unless the answer holds them in the
 * expected shape.
 */
#include "autoplay/contest_view.h"

#include <cstdlib>
#include <stdexcept>

namespace cr::autoplay {

namespace {

using nlohmann::json;

// A null or a number under the key gives an empty string instead of an error.
std::string Str(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void ParsePanel(const json& p, ContestView& c) {
    c.subPanel = Str(p, "subPanel");
    for (auto& s : p.value("selectCards", json::array())) {
        StakeCard card{s.value("id", 0), s.value("available", 0), Str(s, "path"), s.value("pickable", false),
                       s.value("visible", false)};
        if (auto pt = s.find("point"); pt != s.end() && pt->is_array() && pt->size() == 2)
            card.x = (*pt)[0].get<float>(), card.y = (*pt)[1].get<float>();
        c.selectCards.push_back(std::move(card));
    }
    // The four numbers come in the order of CanvasBox: left, bottom, right, top.
    if (auto w = p.find("gridWindow"); w != p.end() && w->is_array() && w->size() == 4)
        c.gridWindow =
            CanvasBox{(*w)[0].get<float>(), (*w)[1].get<float>(), (*w)[2].get<float>(), (*w)[3].get<float>()};
    c.staked = static_cast<int>(p.value("stake", json::array()).size());
    // Every string directly in the panel is taken for a button's path except these two names, so
    // another plain text field would have to be excluded here as well.
    for (auto& [name, path] : p.items())
        if (path.is_string() && name != "subPanel" && name != "roundTip") c.buttons[name] = path;
    if (auto t = p.find("tapPoint"); t != p.end() && t->is_array() && t->size() == 2)
        c.tapPoint = std::make_pair((*t)[0].get<float>(), (*t)[1].get<float>());
    for (auto& r : p.value("rewardCards", json::array())) {
        // With three cards, one received and two with paths, this counts 1 and lists 2; an
        // unreceived card without a path is in neither.
        if (r.value("received", false))
            ++c.rewardsReceived;
        else if (r.contains("path") && r["path"].is_string())
            c.rewardCards.push_back(r["path"]);
    }
    c.takeCard = p.value("takeCard", false);
    c.lostCards = p.value("lostCards", 0);
}

}  // namespace

std::string ContestView::Button(const std::string& name) const {
    auto it = buttons.find(name);
    return it == buttons.end() ? std::string() : it->second;
}

ContestView ParseContest(const json& j) {
    ContestView c;
    if (!j.is_object()) return c;
    try {
        c.shown = true;
        c.state = Str(j, "state");
        c.result = Str(j, "result");
        c.tier = j.value("tier", 0);
        c.rounds = j.value("Rounds", 0);
        c.playerCards = j.value("PlayerCards", 0);
        c.opponentCards = j.value("OpponentCards", 0);
        // JSON keys are text, so the id "12" becomes the number 12.
        if (auto d = j.find("cardData"); d != j.end() && d->is_object())
            for (auto& [id, n] : d->items()) c.cardData[std::atoi(id.c_str())] = n.get<int>();
        if (auto p = j.find("panel"); p != j.end() && p->is_object()) ParsePanel(*p, c);
        if (auto m = j.find("meter"); m != j.end() && m->is_object() && m->value("shown", false))
            c.meter = ParseMeter(*m);
    } catch (const json::exception& e) {
        throw std::runtime_error(std::string("the contest state does not read: ") + e.what());
    }
    return c;
}

}  // namespace cr::autoplay

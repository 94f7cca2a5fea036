// The driver's hold on the contest: `contest TIER` enters it as the arcade does (without the fee), the
// other `contest` words are the presses of the contest panel, and `state.contest` shows the table.
#include <cctype>
#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "contest/card_game_mgr.h"
#include "contest/card_game_rules.h"
#include "contest/contest_install.h"
#include "contest/game_card_item.h"
#include "data/data_manager.h"
#include "platform/app/driver_extensions.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;
using Args = std::vector<std::string>;

constexpr const char* kUsage =
    "usage: contest TIER (1 to 4) | pick ID | unpick ID | confirm | accept | round | slap FORCE";

// Takes the text only if all of it is one number that fits an int: "12" gives 12, while "12a", an
// empty word or too large a number throws. Negative numbers pass, so callers check the range
// themselves.
int IntArg(const std::string& text, const char* what) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size())
        throw eng::DriverError(std::string(what) + " must be a whole number, not " + text);
    return v;
}

// Throws until the data manager is there and initialized and the panel facade exists, so callers
// can use both without checks of their own.
DataManager& LoadedData() {
    auto* data = DataManager::TryInstance();
    if (!data || !data->initialized() || !GameFacade::Exists())
        throw eng::DriverError("the game data has not loaded yet");
    return *data;
}

// Makes every check before it changes anything, so a refused command leaves the game as it was.
// The scene load is left to the transition panel's callback, so the answer reports the tier asked
// for, not a running contest.
void Enter(eng::Context& ctx, const std::string& tierText, Json& answer) {
    const int tier = IntArg(tierText, "the contest tier");
    // The rules table doubles as the range check: 0, 5 or -1 has no rules and is refused.
    if (!contest::RulesForTier(tier))
        throw eng::DriverError("no contest tier " + tierText + ": the tiers are 1 to 4");
    auto& data = LoadedData();
    // The start-up goes on to the runner or the arcade once its loading screen is done, and would leave
    // a contest entered before that without its controller.
    if (GameFacade::IsShown(ViewName::LoadingPanel))
        throw eng::DriverError(
            "the game is still loading; enter the contest once the loading screen has gone");
    // Set before the scene is loaded, because the controller takes its tier from here.
    data.CardGameMode = tier;
    auto& scenes = ctx.scenes();
    // The panels shown where the contest is entered from go with the scene it leaves.
    GameFacade::ShowView(ViewName::TransitionPanel, [&scenes] { scenes.LoadScene("CardGame"); });
    answer["tier"] = tier;
}

CardGameMgr& Live() {
    auto* mgr = CardGameMgr::Instance();
    if (!mgr) throw eng::DriverError("no contest is running (enter one with `contest TIER`)");
    return *mgr;
}

// The controller's own steps return silently in the wrong state; checking first turns that into an
// error the driver can see.
void Require(const CardGameMgr& mgr, CardGameState s, const char* press) {
    if (mgr.state != s)
        throw eng::DriverError(std::string(press) + " needs the state " + ToString(s) + ", not " +
                               ToString(mgr.state));
}

// Changes the stake through the same static calls for both words. The state is checked before the
// id is parsed, and only adding is held to the stake size and the copies left.
void Pick(const std::string& idText, bool add) {
    auto& mgr = Live();
    Require(mgr, CardGameState::SELECTED, add ? "pick" : "unpick");
    const int id = IntArg(idText, "the card id");
    CardInfo info = LoadedData().GetCardInfo(id);
    // The id counts as known only if the record that comes back carries it.
    if (info.id != id) throw eng::DriverError("no card with id " + idText);
    if (!add) {
        CardGameMgr::RemooveSelectedCard(info);
        return;
    }
    // As the chooser's card items refuse it.
    if (CardGameMgr::SelectedCompleted()) throw eng::DriverError("the stake is already complete");
    if (CardGameMgr::GetCardCount(id) <= 0) throw eng::DriverError("no copy of card " + idText + " is left");
    CardGameMgr::AddSelectedCard(info);
}

// Fetches the controller first, so outside the contest even an unknown word is answered with "no
// contest is running" and not with the usage.
void Press(const Args& args, Json& answer) {
    auto& mgr = Live();
    const std::string& word = args[0];
    if (word == "confirm") {
        Require(mgr, CardGameState::SELECTED, "confirm");
        // The confirm button is shown only once the stake is complete.
        if (!CardGameMgr::SelectedCompleted()) throw eng::DriverError("the stake is not complete");
        mgr.Game_Info();
    } else if (word == "accept") {
        Require(mgr, CardGameState::OPPONENTINFO, "accept");
        mgr.Game_Start();
    } else if (word == "round") {
        // Needs no state check, since Game_Round chooses by state: on the player's turn it sends
        // the panel notice, on the opponent's turn it starts the slap, and otherwise it does
        // nothing.
        mgr.Game_Round();
    } else if (word == "slap") {
        if (args.size() != 2) throw eng::DriverError("usage: contest slap FORCE (0, 7 or 14)");
        const int force = IntArg(args[1], "the force");
        // The same three forces the opponent can draw. While the guide is running, Game_Play
        // replaces the force with 100 when the hand lands.
        if (force != 0 && force != 7 && force != 14) throw eng::DriverError("the force is 0, 7 or 14");
        Require(mgr, CardGameState::PLAYERROUND, "slap");
        // Game_Play would ignore a slap in flight or an empty table without a word, so both are
        // reported here.
        if (mgr.SlapInFlight()) throw eng::DriverError("a slap is already in flight");
        if (mgr.gameCards.empty()) throw eng::DriverError("the table is empty");
        mgr.Game_Play(static_cast<float>(force));
    } else {
        throw eng::DriverError(kUsage);
    }
    // Read after the press: "confirm" and "accept" have already moved the state on, but a slap
    // still shows the player's turn, which passes only after the cards have landed and a pause.
    answer["state"] = ToString(mgr.state);
}

Json Ids(const std::vector<CardInfo>& cards) {
    Json out = Json::array();
    for (auto& c : cards) out.push_back(c.id);
    return out;
}

// Null when there is no controller, which the state field below takes as nothing to add.
Json ContestState() {
    auto* mgr = CardGameMgr::Instance();
    if (!mgr) return nullptr;
    Json j;
    j["state"] = ToString(mgr->state);
    j["stateValue"] = static_cast<int>(mgr->state);
    j["tier"] = CardGameMgr::Tier();
    Json counts = Json::object();
    for (auto& d : mgr->cardData) counts[std::to_string(d.id)] = d.count;
    j["cardData"] = std::move(counts);
    j["selected"] = Ids(mgr->selectedCards);
    j["opponent"] = Ids(mgr->opponentCards);
    Json table = Json::array();
    // A card object can be gone while its reference stays in the list until the turn ends, so such
    // entries are left out.
    for (auto& ref : mgr->gameCards)
        if (auto* c = ref.get())
            table.push_back({{"id", c->info.id},
                             {"lv", c->info.lv},
                             {"holder", ToString(c->holder)},
                             {"flipped", c->state == GAMECARD_STATE::REVERSE}});
    j["table"] = std::move(table);
    j["PlayerCards"] = mgr->PlayerCards;
    j["OpponentCards"] = mgr->OpponentCards;
    j["prob_Extra"] = mgr->prob_Extra;
    j["Rounds"] = mgr->Rounds;
    j["result"] = ToString(mgr->result);
    j["resultValue"] = static_cast<int>(mgr->result);
    j["slapInFlight"] = mgr->SlapInFlight();
    return j;
}

}  // namespace

// Registers the command and the state field. The command keeps a reference to the context, which
// must therefore outlive the registration.
void InstallContestDriver(eng::Context& ctx) {
    auto& driver = ctx.Service<eng::DriverExtensions>();
    driver.RegisterCommand("contest", [&ctx](const Args& args, Json& answer) {
        if (args.empty() || args.size() > 2) throw eng::DriverError(kUsage);
        // The first word decides the path: picks first, then anything starting with a digit or a
        // minus sign as a tier, and the rest as presses. The minus sign is let through so that
        // "-1" gets the error about tiers and not the usage.
        const std::string& word = args[0];
        if (word == "pick" || word == "unpick") {
            if (args.size() != 2) throw eng::DriverError(kUsage);
            Pick(args[1], word == "pick");
            answer["selected"] = Ids(Live().selectedCards);
        } else if (!word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-')) {
            if (args.size() != 1) throw eng::DriverError(kUsage);
            Enter(ctx, word, answer);
        } else {
            Press(args, answer);
        }
    });
    driver.AddStateField([](Json& state) {
        // Merged into what is there: the contest screen adds its own values under the same name.
        Json values = ContestState();
        // Indexing creates the entry if it is absent, so "contest" appears in the state even when
        // no contest is running.
        auto& contest = state["contest"];
        if (values.is_null()) return;
        // Copied key by key, so values already there under other names survive; assigning the
        // whole object would drop them.
        for (auto& [key, value] : values.items()) contest[key] = value;
    });
}

}  // namespace cr

/*
 * Lets scripts read and change the loaded game data: two callbacks copy it into the driver's state
 * and view, and the commands edit, save or report it. A `set` is split by Set, then goes to
 * SetField for a player or arc field, or to SetCards for the collection. Commands reach the data
 * through Loaded(), which throws until it is initialised, while the callbacks add nothing when
 * there is no manager. Every refusal is a DriverError.
 */
#include "data/data_driver.h"

#include <cmath>

#include "data/data_manager.h"
#include "data/json_io.h"
#include "platform/app/driver_extensions.h"

namespace cr {

namespace {

using eng::DriverError;
using OrderedJson = nlohmann::ordered_json;

// A float widened to double shows stray digits, 0.1f as 0.10000000149; four decimals bring it back
// to 0.1.
double Rounded(double v) {
    return std::round(v * 1e4) / 1e4;
}

// Sets one stored field from its text the way a loaded save would take it; a value of the wrong type, out
// of the game's range or naming nothing the tables hold is refused (as `repair` finds it) and the record
// left as it was.
template <class T, class Repair>
void SetField(T& record, const std::string& recordName, const std::string& field, const std::string& text,
              OrderedJson& answer, Repair&& repair) {
    // All work is done on a copy, so a throw at any later step cannot leave the record half
    // changed.
    T changed = record;
    bool found = false;
    json::Issues issues;
    // Fields visits the stored members under their JSON names, so a member left out of it, such as
    // arcPlayerCapBase, counts as unknown here.
    T::Fields(changed, [&](const char* name, auto& f) {
        if (field != name) return;
        found = true;
        // The value is JSON; a text field also takes its text bare (`set player.character Ninja`).
        json::Json value = json::Json::parse(text, nullptr, false);
        // Anything that does not parse to a JSON string is taken literally: 12 becomes the text
        // "12", while a quoted "Ninja" loses its quotes.
        if constexpr (std::is_same_v<std::decay_t<decltype(f)>, std::string>) {
            if (!value.is_string()) value = text;
        }
        // Bare text skips the parser's own UTF-8 check, so it is checked here. A text field never
        // gets to the discarded branch, because its value has been replaced by the text.
        if (value.is_string() && !json::IsUtf8(text))
            issues.Add(recordName + "." + field, "not UTF-8 text");
        else if (value.is_discarded())
            issues.Add(recordName + "." + field, "not a value: " + text);
        else
            json::Read(value, f, issues, recordName + "." + field);
    });
    if (!found) throw DriverError("unknown field: " + recordName + "." + field);
    // Range checks run only on a value that could be read, so the first problem reported is the
    // real cause. For arc.playerCapLv set to -1, Repair corrects the copy and reports it; the
    // report makes the set fail and the corrected copy is dropped.
    if (issues.empty()) repair(changed, issues);
    // Refused, never repaired: the answer says so and what the field keeps.
    if (!issues.empty())
        throw DriverError(
            "bad value: " + issues.problems.front() + "; refused, " + recordName + "." + field + " stays " +
            json::Write(record)[field].dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
    record = std::move(changed);
    answer["field"] = recordName + "." + field;
    // Read back from the record, so the script sees what was stored and not an echo of its input.
    answer["value"] = json::Write(record)[field];
}

OrderedJson ArcState(const ArcDataModel& arc) {
    OrderedJson j = json::Write(arc);
    // Computed values sit beside the stored ones for reading only; `set` does not know them.
    j["ArcPlayerMoveSpeed"] = Rounded(arc.ArcPlayerMoveSpeed());
    j["ArcPlayerCap"] = arc.ArcPlayerCap();
    return j;
}

OrderedJson RunState(const DataManager& d) {
    OrderedJson cards = OrderedJson::array();
    // Held cards are reduced to their ids to keep the state short.
    for (const auto& c : d.curCards) cards.push_back(c.id);
    return OrderedJson{{"curMoney", d.curMoney},
                       {"curPower", d.curPower},
                       {"cardBuffed", d.cardBuffed},
                       {"curCards", cards},
                       {"selectedCards", json::Write(d.selectedCards)}};
}

OrderedJson Rules(DataManager& d) {
    OrderedJson probs = OrderedJson::array();
    for (float p : DataManager::GetCardProbs()) probs.push_back(Rounded(p));
    // Read once, so that nextBossLv belongs to the very index reported as bossSortIdx.
    int sortIdx = DataManager::GetNextBossSortIdx();
    return OrderedJson{{"cardProbs", probs},
                       {"bossSortIdx", sortIdx},
                       {"bossMonsterIdx", DataManager::GetNextBossMonsterIdx()},
                       {"curBoss", DataManager::GetCurBoss()},
                       {"nextBossLv", DataManager::GetNextBossLv(sortIdx)},
                       {"defaultAttack", DataManager::GetDefaultPlayerAttack()},
                       {"skinAttack", DataManager::GetSkinPlayerAttack()},
                       {"upgradeCost", DataManager::GetPlayerUpdateCost()},
                       {"coinReward", DataManager::GetCoinRewardCount()},
                       {"nextMissionCharacter", d.GetNeMisReChar()}};
}

void Missions(DataManager& d, OrderedJson& answer) {
    const auto& p = d.playerData;
    OrderedJson missions = OrderedJson::array();
    for (const auto& m : p.currentMissions)
        missions.push_back({{"name", m.name},
                            {"title", m.title},
                            {"currentNum", m.currentNum},
                            {"targetNum", m.targetNum},
                            {"ready", m.Ready()},
                            {"finish", m.finish}});
    OrderedJson tiers = OrderedJson::array();
    for (int i = 0; i < static_cast<int>(p.RewardCollectionStatus.size()); ++i) {
        OrderedJson t{
            {"tier", i}, {"open", d.IsRewardTierOpen(i)}, {"collected", d.IsRewardTierCollected(i)}};
        // The fifth tier pays a card, so it shows a card id where the other tiers show coins.
        if (i == 4)
            t["card"] = p.MissionRewardCardInfo.id;
        else
            t["coins"] = DataManager::MissionRewardCoins(i);
        tiers.push_back(std::move(t));
    }
    answer["missions"] = std::move(missions);
    answer["tiers"] = std::move(tiers);
    answer["rewardCard"] = json::Write(p.MissionRewardCardInfo);
}

// The loaded data manager; the driver never loads it itself.
DataManager& Loaded() {
    auto* d = DataManager::TryInstance();
    // The manager can exist before its data is loaded, so both conditions are tested.
    if (!d || !d->initialized())
        throw DriverError("the game data is not loaded yet (it loads when the game scene starts)");
    return *d;
}

// `set cards.ID N`: the collection holds N copies of the card, changed as the game changes it.
void SetCards(DataManager& d, const std::string& idText, const std::string& countText, OrderedJson& answer) {
    char* end = nullptr;
    const long id = std::strtol(idText.c_str(), &end, 10);
    // strtol accepts a leading number and stops, so `end` must be at the terminator: "101x" is
    // refused. Empty text would pass that test, hence the separate check; it also catches `set
    // cards 5`, which has no id.
    if (idText.empty() || *end != 0 || !d.FindCardInfo(static_cast<int>(id)))
        throw DriverError("no card with id " + idText + " in the card table");
    const long count = std::strtol(countText.c_str(), &end, 10);
    // strtol returns its limit on overflow, so an enormous number fails the upper bound as well.
    if (countText.empty() || *end != 0 || count < 0 || count > 9999)
        throw DriverError("a card count is 0 to 9999, not " + countText);
    const int card = static_cast<int>(id);
    // SetCardCount is handed the change, not the total: going from 2 copies to 5 passes 3, and
    // going to 0 passes -2.
    d.SetCardCount(card, static_cast<int>(count) - d.GetCardCount(card));
    answer["id"] = card;
    answer["count"] = d.GetCardCount(card);
}

// `set RECORD.FIELD VALUE`, the value being the rest of the line.
void Set(const std::string& path, const std::string& value, OrderedJson& answer) {
    // Only the first dot splits. Without one the field is empty, and SetField or SetCards refuses
    // it.
    auto dot = path.find('.');
    std::string record = path.substr(0, dot);
    std::string field = dot == std::string::npos ? "" : path.substr(dot + 1);
    if (record == "player") {
        auto& d = Loaded();
        SetField(d.playerData, "player", field, value, answer,
                 [&d](PlayerDataModel& p, json::Issues& issues) {
                     p.Repair(issues, "player");
                     // Names are checked against the tables, which the manager holds, so this step
                     // needs `d` as well as the record.
                     d.RepairNames(p, issues, "player");
                 });
        // Panels showing coins, gems or the level refresh as after any change the game makes.
        auto* hooks = eng::Context::Current().FindService<DataHooks>();
        // Reached only after a successful change, since SetField throws on refusal. The hooks
        // service or its callback may be absent, and the set still counts.
        if (hooks && hooks->notify) hooks->notify("updatePlayerInfo");
    } else if (record == "arc") {
        SetField(Loaded().arcData, "arc", field, value, answer,
                 [](ArcDataModel& a, json::Issues& issues) { a.Repair(issues, "arc"); });
    } else if (record == "cards") {
        SetCards(Loaded(), field, value, answer);
    } else {
        throw DriverError("unknown record: " + path + " (player.FIELD, arc.FIELD or cards.ID)");
    }
}

constexpr const char* kSetUsage =
    "usage: set player.FIELD|arc.FIELD VALUE (a JSON value, or bare text for a text field) | set cards.ID "
    "COUNT";

int ParseIndex(const std::string& s) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // The bound is tested while the value is still a long, so the cast to int below cannot cut it.
    if (s.empty() || *end != 0 || v < 0 || v > 1000) throw DriverError("bad index: " + s);
    return static_cast<int>(v);
}

}  // namespace

void InstallDataDriver(eng::Context& ctx) {
    auto& driver = ctx.Service<eng::DriverExtensions>();
    // The manager is looked up on each call and not captured, so installing does not require it to
    // exist yet.
    driver.AddStateField([](OrderedJson& state) {
        auto* d = DataManager::TryInstance();
        if (!d) return;
        state["player"] = json::Write(d->playerData);
        state["arc"] = ArcState(d->arcData);
        state["run"] = RunState(*d);
    });
    driver.AddViewField([](eng::view::State& view) {
        auto* d = DataManager::TryInstance();
        if (!d) return;
        // Set only when a manager exists, which tells a reader of the view that the three numbers
        // are filled in.
        view.hasPlayer = true;
        view.lv = d->playerData.Lv, view.coins = d->playerData.coins, view.keys = d->playerData.keys;
    });
    driver.RegisterCommand("set", [](const std::vector<std::string>& args, OrderedJson& answer) {
        // A value with spaces has to arrive already joined as the second argument.
        if (args.size() != 2) throw DriverError(kSetUsage);
        Set(args[0], args[1], answer);
    });
    driver.RegisterCommand("save", [](const std::vector<std::string>& args, OrderedJson&) {
        if (!args.empty()) throw DriverError("usage: save");
        auto& d = Loaded();
        // SetField changes memory only, so a script uses this command to write its edits out; a
        // failed write is reported with its cause.
        if (!d.SaveAll()) throw DriverError("the save failed: " + d.lastSaveError());
    });
    driver.RegisterCommand("rules", [](const std::vector<std::string>& args, OrderedJson& answer) {
        if (!args.empty()) throw DriverError("usage: rules");
        answer["rules"] = Rules(Loaded());
    });
    driver.RegisterCommand("missions", [](const std::vector<std::string>& args, OrderedJson& answer) {
        constexpr const char* kUsage = "usage: missions [claim MISSION|collect TIER]";
        auto& d = Loaded();
        if (args.size() == 2 && args[0] == "claim") {
            if (!d.ClaimMission(ParseIndex(args[1])))
                throw DriverError("mission " + args[1] + " cannot be claimed");
        } else if (args.size() == 2 && args[0] == "collect") {
            if (!d.CollectMissionReward(ParseIndex(args[1])))
                throw DriverError("tier " + args[1] + " cannot be collected");
        } else if (!args.empty()) {
            // A lone `claim` or `collect` without its index also ends here.
            throw DriverError(kUsage);
        }
        // Runs after a claim or collect too, so the answer shows the lists as the action left
        // them; a failed action has already thrown.
        Missions(d, answer);
    });
}

}  // namespace cr

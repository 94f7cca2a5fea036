#include "autoplay/autoplay_install.h"

#include <charconv>
#include <cstdlib>
#include <iostream>

#include "autoplay/autoplay_bot.h"
#include "platform/app/automation_driver.h"
#include "platform/app/driver_extensions.h"
#include "platform/app/stop_signal.h"
#include "platform/core/core.h"

namespace cr::autoplay {

namespace {

using nlohmann::json;

// The most levels one command plays: a long soak, yet a typo cannot ask for a day of play.
constexpr long long kMaxLevels = 100000;

template <class T>
T ParseWhole(const std::string& text, T max, const char* what) {
    T v{};
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must fill the whole text: "12x" parses as 12 but stops at the x, so it is
    // refused, as are empty text and values overflowing T. Only the upper bound is checked here.
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size() || v > max)
        throw eng::DriverError(std::string("bad ") + what + ": " + text);
    return v;
}

// The bot's commands run by `execute`. Once a stop signal has come the driver refuses every frame; the bot
// then ends cleanly instead of reading the refusals as a fault.
CommandFn Through(std::function<std::string(const std::string&)> execute) {
    return [execute = std::move(execute)](const std::string& line) {
        json answer = json::parse(execute(line), nullptr, false);
        if (eng::StopRequested()) throw BotStopped(eng::StopSignalName(eng::StopSignal()));
        if (answer.is_discarded()) throw BotFault("the driver's answer to \"" + line + "\" is not JSON");
        return answer;
    };
}

std::string Played(const AutoplayBot& bot) {
    std::string out = std::to_string(bot.levels().size()) + " levels";
    if (!bot.contests().empty()) out += " and " + std::to_string(bot.contests().size()) + " contests";
    return out;
}

BotSettings Settings(int levels, uint64_t seed, int contests = 0, int tier = 0) {
    BotSettings s;
    s.contests = contests;
    s.contestTier = tier;
    s.levels = levels;
    s.seed = seed;
    // A debugging aid for a soak that went wrong: every change of state and panels on standard error.
    auto flag = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v && std::string(v) != "0";
    };
    s.trace = flag("CARDRUNNER_AUTOPLAY_TRACE");
    // Another: every look through the typed view checked against the state answer.
    s.checkView = flag("CARDRUNNER_AUTOPLAY_CHECK_VIEW");
    return s;
}

}  // namespace

void InstallAutoplay(eng::Context& ctx) {
    auto& ext = ctx.Service<eng::DriverExtensions>();
    ext.RegisterCommand("autoplay", [&ext](const std::vector<std::string>& args,
                                           nlohmann::ordered_json& answer) {
        if (args.empty() || args.size() > 4)
            throw eng::DriverError("usage: autoplay LEVELS [SEED [CONTESTS [TIER]]]");
        const int levels = static_cast<int>(ParseWhole<long long>(args[0], kMaxLevels, "level count"));
        const uint64_t seed = args.size() > 1 ? ParseWhole<uint64_t>(args[1], UINT64_MAX, "seed") : 0;
        const int contests =
            args.size() > 2 ? static_cast<int>(ParseWhole<long long>(args[2], kMaxLevels, "contest count"))
                            : 0;
        const int tier = args.size() > 3 ? ParseWhole<int>(args[3], 4, "contest tier") : 0;
        if (args.size() > 3 && tier < 1) throw eng::DriverError("bad contest tier: " + args[3]);
        AutoplayBot bot(Through([&ext](const std::string& line) { return ext.Execute(line); }),
                        Settings(levels, seed, contests, tier), std::cerr,
                        [&ext](eng::view::State& state) { ext.View(state); });
        try {
            bot.Play();
        } catch (const BotFault& f) {
            throw eng::DriverError(std::string("autoplay fault: ") + f.what());
        } catch (const BotStopped& s) {
            // As a stopped `wait` answers.
            throw eng::DriverError(std::string("autoplay stopped by ") + s.what() + " after " + Played(bot));
        }
        const nlohmann::ordered_json summary = bot.Summary();
        for (auto it = summary.begin(); it != summary.end(); ++it) answer[it.key()] = *it;
    });
}

int RunAutoplay(eng::AutomationDriver& driver, int levels, uint64_t seed, std::ostream& out,
                std::ostream& err, int contests) {
    AutoplayBot bot(Through([&driver](const std::string& line) { return driver.Execute(line); }),
                    Settings(levels, seed, contests), err,
                    [&driver](eng::view::State& state) { driver.View(state); });
    std::string fault, stopped;
    try {
        bot.Play();
    } catch (const BotFault& f) {
        fault = f.what();
        err << "autoplay: fault: " << fault << std::endl;
    } catch (const BotStopped& s) {
        // A stop asked for is a clean end: the game saves as it shuts down.
        stopped = s.what();
        err << "autoplay: stopped by " << stopped << " after " << Played(bot) << std::endl;
    }
    out << bot.Summary(fault, stopped).dump() << std::endl;
    return fault.empty() ? 0 : 1;
}

}  // namespace cr::autoplay

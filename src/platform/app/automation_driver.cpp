/*
 * Turns text command lines into engine actions and answers them with one line of JSON. Execute
 * splits a line into words, Dispatch matches the first word to a branch or to a command registered
 * with DriverExtensions, and the branch fills the answer. Anything a command rejects is thrown as
 * DriverError and becomes an answer with "ok" false. Game time moves through Step, which waits,
 * clicks, drags and pointer events share and which runs whole frames. The quit_ flag, set by the
 * quit command or by a stop signal, ends the frame loops early.
 */
#include "platform/app/automation_driver.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "platform/app/driver_extensions.h"
#include "platform/app/stop_signal.h"
#include "platform/core/core.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/ui.h"

namespace eng {

using json = nlohmann::ordered_json;

namespace {

// Copies a JSON object or array starting at `i` into `word` as it stands, up to its matching bracket;
// false when the line ends first.
bool TakeJson(const std::string& line, size_t& i, std::string& word) {
    // Counts open brackets of both kinds together, and only outside strings: in {"a":"}"} the
    // brace in the quotes is skipped, so the last one brings the depth back to 0.
    int depth = 0;
    bool inString = false;
    for (; i < line.size(); ++i) {
        char c = line[i];
        word += c;
        if (inString) {
            // An escaped character is copied along with its backslash, so \" does not end the
            // string.
            if (c == '\\' && i + 1 < line.size())
                word += line[++i];
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            // `i` stays on the closing bracket, and the caller's loop increment steps past it.
            return true;
        }
    }
    return false;
}

}  // namespace

// Splits on blanks outside quotes. `any` records that a word has begun, which `cur` alone cannot
// tell when the word is empty. On false, `words` may already hold the words read before the
// unclosed part.
bool SplitCommandLine(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    std::string cur;
    bool inQuote = false, any = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // Only a "#" at the start of a word opens a comment; in a#b it is an ordinary character.
        if (c == '#' && !inQuote && !any) break;  // a comment runs to the end of the line
        // A bracket opens a JSON value only at the start of a word; in x{1} it is plain text.
        if (!inQuote && !any && (c == '{' || c == '[')) {
            // A JSON value is one word, kept whole: its quotes, spaces and "#" are its own.
            if (!TakeJson(line, i, cur)) return false;
            any = true;
        } else if (c == '"') {
            inQuote = !inQuote;
            // Set by the quote itself, so "" gives an empty argument instead of nothing.
            any = true;
        } else if (inQuote && c == '\\' && i + 1 < line.size() &&
                   (line[i + 1] == '"' || line[i + 1] == '\\')) {
            // Inside quotes a backslash escapes only a quote or another backslash; before anything
            // else it is kept as it stands.
            cur += line[++i];
        } else if (!inQuote && (c == ' ' || c == '\t' || c == '\r')) {
            if (any) words.push_back(cur), cur.clear(), any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    // The last word has no blank after it to push it.
    if (any) words.push_back(cur);
    return !inQuote;
}

namespace {

// Limits of the driver's numbers: a frame count must fit the engine's counters, and coordinates and
// directions stay far inside what float arithmetic on the canvas keeps exact.
constexpr long long kMaxFrames = 2000000000;
// At 60 frames a second this is 1,980,000,000 frames, just under kMaxFrames; raise the two
// together.
constexpr double kMaxWaitSeconds = 33000000;
constexpr double kMaxCoordinate = 100000;
constexpr double kMaxDirection = 1000;
// A wait longer than this (game time) reports its progress on standard error.
constexpr double kProgressAfterSeconds = 60;

// Frames per second of the driver's clock, for exact arithmetic where kFrameSeconds (a float) is not.
constexpr double kFramesPerSecond = 60;

// Rounds to four decimals. The precision of 12 keeps large limits out of exponent form: 33000000
// would print as 3.3e+07 with the stream's default of 6.
std::string FormatNumber(double v) {
    std::ostringstream out;
    out.precision(12);
    out << std::round(v * 1e4) / 1e4;
    return out.str();
}

// A finite number within [lo, hi]; outside, an error naming the limit.
double ParseNumber(const std::string& s, const char* what, double lo, double hi) {
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an old value would be taken for
    // a failure of this call.
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    // `end` must have reached the end of the text, which refuses 12abc. NaN is refused by name
    // because it compares false with both limits and would pass the range test below.
    if (s.empty() || *end != 0 || std::isnan(v)) throw DriverError(std::string("bad ") + what + ": " + s);
    if (errno == ERANGE || !std::isfinite(v) || v < lo || v > hi)
        throw DriverError(std::string(what) + " out of range: " + s + " (from " + FormatNumber(lo) + " to " +
                          FormatNumber(hi) + ")");
    return v;
}

float ParseFloat(const std::string& s, const char* what, double limit = kMaxCoordinate) {
    return static_cast<float>(ParseNumber(s, what, -limit, limit));
}

long long ParseCount(const std::string& s, const char* what, long long max) {
    long long v = 0;
    // On overflow from_chars still moves its pointer past all the digits, so a number too long for
    // the type is reported as out of range and not as malformed.
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || res.ptr != s.data() + s.size() ||
        (res.ec != std::errc() && res.ec != std::errc::result_out_of_range))
        throw DriverError(std::string("bad ") + what + ": " + s);
    if (res.ec == std::errc::result_out_of_range || v < 0 || v > max)
        throw DriverError(std::string(what) + " out of range: " + s + " (from 0 to " + std::to_string(max) +
                          ")");
    return v;
}

// One row of `prefs` as JSON; a row whose text does not read as its type is listed as text and flagged.
json PrefsValue(const PrefsStore::Entry& e, bool& flagged) {
    // The branches return as soon as the text reads as its type; a number that fails to read falls
    // through to the end, where it is flagged and given as text.
    flagged = false;
    if (e.type == PrefsStore::Entry::Type::Int) {
        long long v = 0;
        auto res = std::from_chars(e.value.data(), e.value.data() + e.value.size(), v);
        // The whole text must be used up: 12x starts with a number but is listed as text.
        if (res.ec == std::errc() && res.ptr == e.value.data() + e.value.size()) return v;
    } else if (e.type == PrefsStore::Entry::Type::Float) {
        float v = 0;
        // JSON has no infinity or NaN, so a non-finite float is given as its text, without the
        // flag, since it did read as a float.
        if (prefs::ParseFloat(e.value, v))
            return std::isfinite(v) ? json(static_cast<double>(v)) : json(e.value);
    } else {
        return e.value;
    }
    flagged = true;
    return e.value;
}

void ExpectArgs(const std::vector<std::string>& args, size_t min, size_t max, const char* usage) {
    if (args.size() < min || args.size() > max) throw DriverError(std::string("usage: ") + usage);
}

// A game clock reading without float noise in the answer.
double Rounded(float t) {
    // Widening 0.1f to double gives 0.10000000149; rounding to four decimals gives 0.1 again.
    return std::round(static_cast<double>(t) * 1e4) / 1e4;
}

}  // namespace

// Both callbacks capture this driver, so they must not outlive it; the destructor replaces them
// with empty ones.
AutomationDriver::AutomationDriver(Context& ctx) : ctx_(ctx) {
    auto& ext = ctx_.Service<DriverExtensions>();
    ext.SetExecutor([this](const std::string& line) { return Execute(line); });
    ext.SetViewer([this](view::State& state) { View(state); });
}

void AutomationDriver::View(view::State& state) const {
    // Cleared first so nothing from an earlier reading remains. The registered fields run last and
    // can overwrite the scene and time set here.
    state = {};
    state.scene = ctx_.scenes().GetActiveScene().name();
    state.time = Rounded(ctx_.time().time());
    for (auto& field : ctx_.Service<DriverExtensions>().viewFields()) field(state);
}

AutomationDriver::~AutomationDriver() {
    ctx_.Service<DriverExtensions>().SetExecutor({});
    ctx_.Service<DriverExtensions>().SetViewer({});
}

std::string AutomationDriver::Execute(const std::string& rawLine) {
    const std::string& line = rawLine;
    std::vector<std::string> words;
    json answer;
    answer["ok"] = true;
    try {
        // Read as text the line would end at the NUL byte, and what follows it would pass unseen.
        if (size_t nul = line.find('\0'); nul != std::string::npos)
            throw DriverError("a NUL byte in the line (byte " + std::to_string(nul + 1) +
                              "); a command line is text");
        if (!SplitCommandLine(line, words)) throw DriverError("unclosed quote or bracket");
        // A blank line or a lone comment gets an empty string, not a JSON answer.
        if (words.empty()) return {};
        std::string cmd = words.front();
        words.erase(words.begin());
        Dispatch(cmd, words, answer);
    } catch (const DriverError& e) {
        // The answer is replaced whole, so fields a command filled in before it failed are not
        // reported.
        answer = json{{"ok", false}, {"error", e.what()}};
    } catch (const std::exception& e) {
        answer = json{{"ok", false}, {"error", std::string("internal error: ") + e.what()}};
    }
    // Bytes that are not valid UTF-8 are replaced in the output. The strict default would throw
    // here, outside the try block. The indent of -1 keeps the answer on one line.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AutomationDriver::Step(long long frames) {
    auto seconds = [](long long n) { return static_cast<double>(n) / kFramesPerSecond; };
    // Also guards the division in the progress test: a reported wait has more than 3600 frames, so
    // frames / 10 cannot be zero there, while a wait of 5 frames would divide by zero.
    const bool report = seconds(frames) > kProgressAfterSeconds;
    for (long long i = 0; i < frames && !quit_; ++i) {
        // Asked before each frame, so a long wait can be interrupted; the error tells how much
        // game time had passed.
        if (StopRequested()) {
            quit_ = true;
            throw DriverError(std::string("stopped by ") + StopSignalName(StopSignal()) + " after " +
                              FormatNumber(seconds(i)) + " of " + FormatNumber(seconds(frames)) + " s");
        }
        if (stepFrame)
            stepFrame();
        else
            ctx_.engine().Tick(kFrameSeconds);
        // Every tenth of a long wait, so a soak shows it is alive.
        if (report && (i + 1) % (frames / 10) == 0 && i + 1 < frames) {
            // A wait of 100 seconds is 6000 frames and reports every 600: first "wait: 10 of 100 s
            // of game time (10%)". The last frame is left out, as the answer itself marks the end.
            std::string line = "wait: " + FormatNumber(std::round(seconds(i + 1))) + " of " +
                               FormatNumber(std::round(seconds(frames))) + " s of game time (" +
                               std::to_string((i + 1) * 100 / frames) + "%)";
            if (progress)
                progress(line);
            else
                std::cerr << line << std::endl;
        }
    }
}

// Built-in names are tested before the registered commands, so an extension that reuses one of
// them is not reached.
void AutomationDriver::Dispatch(const std::string& cmd, const std::vector<std::string>& args, json& answer) {
    auto& ext = ctx_.Service<DriverExtensions>();
    if (cmd == "wait") {
        ExpectArgs(args, 1, 1, "wait SECONDS");
        double s = ParseNumber(args[0], "seconds", 0, kMaxWaitSeconds);
        // Rounds to the nearest whole frame: 0.1 seconds is 6 frames, and 0.008 seconds (0.48 of a
        // frame) runs none.
        Step(std::llround(s * kFramesPerSecond));
        answer["time"] = Rounded(ctx_.time().time());
    } else if (cmd == "frames") {
        ExpectArgs(args, 1, 1, "frames N");
        Step(ParseCount(args[0], "frame count", kMaxFrames));
        answer["time"] = Rounded(ctx_.time().time());
    } else if (cmd == "click") {
        ExpectArgs(args, 1, 1, "click PATH");
        Click(args[0]);
    } else if (cmd == "pointer") {
        ExpectArgs(args, 3, 3, "pointer down|move|up X Y");
        Pointer(args[0], ParseFloat(args[1], "x"), ParseFloat(args[2], "y"));
        Step(1);
    } else if (cmd == "drag") {
        ExpectArgs(args, 5, 5, "drag X1 Y1 X2 Y2 SECONDS");
        float x1 = ParseFloat(args[0], "x1"), y1 = ParseFloat(args[1], "y1");
        float x2 = ParseFloat(args[2], "x2"), y2 = ParseFloat(args[3], "y2");
        double s = ParseNumber(args[4], "seconds", 0, kMaxWaitSeconds);
        // At least one frame, so a drag of 0 seconds still sends a move between down and up.
        long long frames = std::max(1LL, std::llround(s * kFramesPerSecond));
        Pointer("down", x1, y1);
        Step(1);
        for (long long i = 1; i <= frames && !quit_; ++i) {
            // Runs from 1 / frames up to 1, so the last move is at the end point. A drag from x 0
            // to 100 in 0.05 seconds has 3 moves, near 33.3, 66.7 and 100, and takes 5 frames with
            // the down and the up.
            float t = static_cast<float>(static_cast<double>(i) / static_cast<double>(frames));
            Pointer("move", x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
            Step(1);
        }
        Pointer("up", x2, y2);
        Step(1);
    } else if (cmd == "joystick") {
        ExpectArgs(args, 2, 2, "joystick X Y");
        Vector2 dir(ParseFloat(args[0], "x", kMaxDirection), ParseFloat(args[1], "y", kMaxDirection));
        int held = 0;
        for (Scene* s : ctx_.scenes().loadedScenes())
            for (GameObject* root : s->GetRootGameObjects())
                for (Joystick* j : root->GetComponentsInChildren<Joystick>()) {
                    // The command runs no frame itself; follow it with wait or frames to let the
                    // direction act.
                    j->SetExternalDirection(dir);
                    ++held;
                }
        if (held == 0) throw DriverError("no active joystick");
        answer["joysticks"] = held;
    } else if (cmd == "tree") {
        ExpectArgs(args, 0, 1, "tree [PATH]");
        json roots = json::array();
        if (args.empty()) {
            for (Scene* s : ctx_.scenes().loadedScenes())
                for (GameObject* root : s->GetRootGameObjects()) roots.push_back(Tree(root));
        } else {
            GameObject* g = GameObject::FindByPath(args[0], true);
            if (!g) throw DriverError("no object at " + args[0]);
            roots.push_back(Tree(g));
        }
        answer["tree"] = std::move(roots);
    } else if (cmd == "find") {
        ExpectArgs(args, 1, 1, "find NAME");
        // Kept apart so that paths of active objects come first in the answer, whatever the order
        // of the walk.
        std::vector<std::string> active, inactive;
        for (Scene* s : ctx_.scenes().loadedScenes())
            for (GameObject* root : s->GetRootGameObjects())
                root->VisitDepthFirst(true, [&](GameObject* g) {
                    if (g->name() == args[0])
                        (g->activeInHierarchy() ? active : inactive).push_back(g->Path());
                    return true;
                });
        json paths = active;
        for (auto& p : inactive) paths.push_back(p);
        answer["paths"] = std::move(paths);
    } else if (cmd == "state") {
        ExpectArgs(args, 0, 0, "state");
        answer["scene"] = ctx_.scenes().GetActiveScene().name();
        answer["time"] = Rounded(ctx_.time().time());
        answer["frame"] = ctx_.time().frameCount();
        // Set before the registered fields run, so the key is present even when none of them adds
        // a panel.
        answer["panels"] = json::array();
        for (auto& field : ext.stateFields()) field(answer);
    } else if (cmd == "prefs") {
        ExpectArgs(args, 0, 0, "prefs");
        json all = json::object();
        json flagged = json::array();
        for (auto& e : PlayerPrefs::Store().All()) {
            bool bad = false;
            all[e.key] = PrefsValue(e, bad);
            if (bad) flagged.push_back(e.key);
        }
        answer["prefs"] = std::move(all);
        // Rows whose text does not read as the number their type says; listed above as text.
        if (!flagged.empty()) answer["notNumbers"] = std::move(flagged);
    } else if (cmd == "log") {
        ExpectArgs(args, 0, 0, "log");
        json lines = json::array();
        for (auto& l : ctx_.log().TakeNew())
            lines.push_back(json{{"level", ToString(l.level)}, {"text", l.text}});
        answer["lines"] = std::move(lines);
    } else if (cmd == "screenshot") {
        ExpectArgs(args, 1, 1, "screenshot FILE");
        // `screenshot` is a callback that may be unset; the check keeps an empty function from
        // being called.
        if (!screenshot) throw DriverError("no renderer in this run (headless): screenshots need the window");
        screenshot(args[0]);
        answer["file"] = args[0];
    } else if (cmd == "quit") {
        ExpectArgs(args, 0, 0, "quit");
        // Only raises the flag; this command still gets its normal answer.
        quit_ = true;
    } else if (const auto* c = ext.FindCommand(cmd)) {
        (*c)(args, answer);
    } else {
        throw DriverError("unknown command: " + cmd);
    }
}

void AutomationDriver::Pointer(const std::string& kind, float x, float y) {
    PointerEventType type;
    if (kind == "down")
        type = PointerEventType::Down;
    else if (kind == "move")
        type = PointerEventType::Move;
    else if (kind == "up")
        type = PointerEventType::Up;
    else
        throw DriverError("pointer needs down, move or up, not " + kind);
    auto& input = ctx_.Service<Input>();
    // Canvas points are on the 1080 x 1920 reference; the panel canvas scales them to the screen.
    Canvas* canvas = nullptr;
    if (GameObject* g = GameObject::FindByPath("Canvas", true)) canvas = g->GetComponent<Canvas>();
    Vector2 point(x, y);
    // Without a canvas each axis is scaled on its own: on a 540 x 960 screen the point (540, 960)
    // becomes (270, 480).
    Vector2 screen = canvas ? canvas->CanvasToScreen(point)
                            : Vector2(x * input.screenWidth() / 1080.f, y * input.screenHeight() / 1920.f);
    input.PushPointer(type, screen);
}

void AutomationDriver::Click(const std::string& path) {
    // Each condition has its own error, so a script learns why a click was refused before any
    // pointer event is sent.
    GameObject* g = GameObject::FindByPath(path, true);
    if (!g) throw DriverError("no object at " + path);
    if (!g->activeInHierarchy()) throw DriverError(path + " is not active");
    auto* button = g->GetComponent<Button>();
    if (!button) throw DriverError(path + " is not a button");
    if (!button->IsInteractable()) throw DriverError(path + " is not interactable");
    auto* rt = dynamic_cast<RectTransform*>(g->transform());
    if (!rt) throw DriverError(path + " has no rect transform");
    // Taken once, before any frame runs. The press may move or destroy the button, so neither the
    // object nor its transform is used after the first Step.
    Vector2 centre = ScreenCenterOf(rt);
    auto& input = ctx_.Service<Input>();
    input.PushPointer(PointerEventType::Down, centre);
    // Down and up are sent in separate frames, so the press is stepped before the release arrives.
    Step(1);
    input.PushPointer(PointerEventType::Up, centre);
    Step(1);
}

json AutomationDriver::Tree(GameObject* g) const {
    json node;
    node["name"] = g->name();
    // The object's own flag: a child can show true here while an inactive parent keeps it
    // inactive.
    node["active"] = g->activeSelf();
    if (g->tag() != "Untagged") node["tag"] = g->tag();
    json comps = json::array();
    for (Component* c : g->componentsView()) {
        // Components already destroyed can still be in the list and are left out, as are destroyed
        // children below.
        if (!c->IsAlive()) continue;
        json entry;
        entry["type"] = c->TypeName();
        std::string extra = c->DescribeJson();
        if (!extra.empty()) {
            // Parsing with exceptions off yields a discarded value for malformed text; it is not
            // an object, so the component is then listed with its type alone.
            auto parsed = json::parse(extra, nullptr, false);
            if (parsed.is_object())
                for (auto& [k, v] : parsed.items()) entry[k] = v;
        }
        comps.push_back(std::move(entry));
    }
    node["components"] = std::move(comps);
    json children = json::array();
    for (auto& child : g->children())
        if (child->IsAlive()) children.push_back(Tree(child.get()));
    // Filled by recursion, so the output nests as deep as the hierarchy; a leaf gets an empty
    // array.
    node["children"] = std::move(children);
    return node;
}

}  // namespace eng

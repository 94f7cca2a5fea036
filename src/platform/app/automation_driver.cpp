#include "platform/app/automation_driver.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/app/driver_extensions.h"
#include "platform/core/core.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/ui.h"

namespace eng {

using json = nlohmann::ordered_json;

bool SplitCommandLine(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    std::string cur;
    bool inQuote = false, any = false;
    for (char c : line) {
        if (c == '#' && !inQuote && !any) break;  // a comment runs to the end of the line
        if (c == '"') {
            inQuote = !inQuote;
            any = true;
        } else if (!inQuote && (c == ' ' || c == '\t' || c == '\r')) {
            if (any) words.push_back(cur), cur.clear(), any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any) words.push_back(cur);
    return !inQuote;
}

namespace {

float ParseFloat(const std::string& s, const char* what) {
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (s.empty() || *end != 0 || !std::isfinite(v)) throw DriverError(std::string("bad ") + what + ": " + s);
    return v;
}

long ParseInt(const std::string& s, const char* what) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != 0) throw DriverError(std::string("bad ") + what + ": " + s);
    return v;
}

void ExpectArgs(const std::vector<std::string>& args, size_t min, size_t max, const char* usage) {
    if (args.size() < min || args.size() > max) throw DriverError(std::string("usage: ") + usage);
}

// A game clock reading without float noise in the answer.
double Rounded(float t) {
    return std::round(static_cast<double>(t) * 1e4) / 1e4;
}

}  // namespace

std::string AutomationDriver::Execute(const std::string& rawLine) {
    const std::string& line = rawLine;
    std::vector<std::string> words;
    json answer;
    answer["ok"] = true;
    try {
        if (!SplitCommandLine(line, words)) throw DriverError("unclosed quote");
        if (words.empty()) return {};
        std::string cmd = words.front();
        words.erase(words.begin());
        Dispatch(cmd, words, answer);
    } catch (const DriverError& e) {
        answer = json{{"ok", false}, {"error", e.what()}};
    } catch (const std::exception& e) {
        answer = json{{"ok", false}, {"error", std::string("internal error: ") + e.what()}};
    }
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AutomationDriver::Step(int frames) {
    for (int i = 0; i < frames && !quit_; ++i) {
        if (stepFrame)
            stepFrame();
        else
            ctx_.engine().Tick(kFrameSeconds);
    }
}

void AutomationDriver::Dispatch(const std::string& cmd, const std::vector<std::string>& args, json& answer) {
    auto& ext = ctx_.Service<DriverExtensions>();
    if (cmd == "wait") {
        ExpectArgs(args, 1, 1, "wait SECONDS");
        float s = ParseFloat(args[0], "seconds");
        if (s < 0) throw DriverError("bad seconds: " + args[0]);
        Step(static_cast<int>(std::lround(s / kFrameSeconds)));
        answer["time"] = Rounded(ctx_.time().time());
    } else if (cmd == "frames") {
        ExpectArgs(args, 1, 1, "frames N");
        long n = ParseInt(args[0], "frame count");
        if (n < 0) throw DriverError("bad frame count: " + args[0]);
        Step(static_cast<int>(n));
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
        float s = ParseFloat(args[4], "seconds");
        if (s < 0) throw DriverError("bad seconds: " + args[4]);
        int frames = std::max(1, static_cast<int>(std::lround(s / kFrameSeconds)));
        Pointer("down", x1, y1);
        Step(1);
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            Pointer("move", x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
            Step(1);
        }
        Pointer("up", x2, y2);
        Step(1);
    } else if (cmd == "joystick") {
        ExpectArgs(args, 2, 2, "joystick X Y");
        Vector2 dir(ParseFloat(args[0], "x"), ParseFloat(args[1], "y"));
        int held = 0;
        for (Scene* s : ctx_.scenes().loadedScenes())
            for (GameObject* root : s->GetRootGameObjects())
                for (Joystick* j : root->GetComponentsInChildren<Joystick>()) {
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
        answer["panels"] = json::array();
        for (auto& field : ext.stateFields()) field(answer);
    } else if (cmd == "prefs") {
        ExpectArgs(args, 0, 0, "prefs");
        json all = json::object();
        for (auto& e : PlayerPrefs::Store().All()) {
            switch (e.type) {
                case PrefsStore::Entry::Type::Int:
                    all[e.key] = std::stoll(e.value);
                    break;
                case PrefsStore::Entry::Type::Float:
                    all[e.key] = std::stod(e.value);
                    break;
                case PrefsStore::Entry::Type::String:
                    all[e.key] = e.value;
                    break;
            }
        }
        answer["prefs"] = std::move(all);
    } else if (cmd == "log") {
        ExpectArgs(args, 0, 0, "log");
        json lines = json::array();
        for (auto& l : ctx_.log().TakeNew())
            lines.push_back(json{{"level", ToString(l.level)}, {"text", l.text}});
        answer["lines"] = std::move(lines);
    } else if (cmd == "screenshot") {
        ExpectArgs(args, 1, 1, "screenshot FILE");
        if (!screenshot) throw DriverError("no renderer in this run (headless): screenshots need the window");
        screenshot(args[0]);
        answer["file"] = args[0];
    } else if (cmd == "quit") {
        ExpectArgs(args, 0, 0, "quit");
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
    Vector2 screen = canvas ? canvas->CanvasToScreen(point)
                            : Vector2(x * input.screenWidth() / 1080.f, y * input.screenHeight() / 1920.f);
    input.PushPointer(type, screen);
}

void AutomationDriver::Click(const std::string& path) {
    GameObject* g = GameObject::FindByPath(path, true);
    if (!g) throw DriverError("no object at " + path);
    if (!g->activeInHierarchy()) throw DriverError(path + " is not active");
    auto* button = g->GetComponent<Button>();
    if (!button) throw DriverError(path + " is not a button");
    if (!button->IsInteractable()) throw DriverError(path + " is not interactable");
    auto* rt = dynamic_cast<RectTransform*>(g->transform());
    if (!rt) throw DriverError(path + " has no rect transform");
    Vector2 centre = ScreenCenterOf(rt);
    auto& input = ctx_.Service<Input>();
    input.PushPointer(PointerEventType::Down, centre);
    Step(1);
    input.PushPointer(PointerEventType::Up, centre);
    Step(1);
}

json AutomationDriver::Tree(GameObject* g) const {
    json node;
    node["name"] = g->name();
    node["active"] = g->activeSelf();
    if (g->tag() != "Untagged") node["tag"] = g->tag();
    json comps = json::array();
    for (Component* c : g->componentsView()) {
        if (!c->IsAlive()) continue;
        json entry;
        entry["type"] = c->TypeName();
        std::string extra = c->DescribeJson();
        if (!extra.empty()) {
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
    node["children"] = std::move(children);
    return node;
}

}  // namespace eng

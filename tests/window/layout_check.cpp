#include "layout_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <sstream>

namespace crtest {

namespace {

using nlohmann::json;

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 - x0 < 1 || y1 - y0 < 1; }
    Box Clip(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

const json* Component(const json& node, const char* type) {
    for (const json& c : node["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// A picture: its entry's "type" is the image's kind (simple, sliced, filled), so it is told by its fill.
const json* Picture(const json& node) {
    for (const json& c : node["components"])
        if (c.contains("fillAmount")) return &c;
    return nullptr;
}

glm::vec3 Vec(const json& c, const char* key, glm::vec3 fallback) {
    if (!c.contains(key)) return fallback;
    const json& v = c[key];
    return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : fallback.z};
}

// The transform of a node into its parent's space.
glm::mat4 Local(const json& rt) {
    const glm::vec3 euler = Vec(rt, "localRotation", {0, 0, 0});
    glm::mat4 m = glm::translate(glm::mat4(1), Vec(rt, "localPosition", {0, 0, 0}));
    m *= glm::mat4_cast(glm::quat(glm::radians(euler)));
    return glm::scale(m, Vec(rt, "localScale", {1, 1, 1}));
}

// The canvas box of a local rectangle under `m`.
Box Project(const glm::mat4& m, float x, float y, float w, float h) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (float cx : {x, x + w})
        for (float cy : {y, y + h}) {
            const glm::vec4 p = m * glm::vec4(cx, cy, 0, 1);
            b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
            b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
        }
    return b;
}

}  // namespace

float LineEms(const std::string& line) {
    float ems = 0;
    for (size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ems += len >= 3 ? 1.f : 0.56f;
        i += len;
    }
    return ems;
}

namespace {

// Where the glyphs of a text sit inside its rectangle [x, y, w, h] (local units).
void InkRect(const json& text, float& x, float& y, float& w, float& h) {
    const std::string s = text.value("text", "");
    float size = text.value("fontSize", 30.f), widest = 0;
    int lines = 0;
    std::stringstream in(s);
    for (std::string line; std::getline(in, line);) {
        const float ems = LineEms(line);
        widest = std::max(widest, ems);
        lines += std::max(1, static_cast<int>(std::ceil(ems * size / std::max(w, 1.f) - 1e-3f)));
    }
    float inkW = std::min(widest * size, w), inkH = lines * size * 1.15f;
    if (text.value("bestFit", false) && inkH > h) inkW *= h / inkH, inkH = h;
    const std::string a = text.value("alignment", "UpperLeft");
    const float fx = a.find("Left") != std::string::npos    ? 0
                     : a.find("Right") != std::string::npos ? 1
                                                            : 0.5f;
    const float fy = a.rfind("Upper", 0) == 0 ? 1 : a.rfind("Lower", 0) == 0 ? 0 : 0.5f;
    x += (w - inkW) * fx, y += (h - inkH) * fy, w = inkW, h = inkH;
}

bool Blank(const std::string& s) {
    return s.find_first_not_of(" \t\n") == std::string::npos;
}

// What shows through a dim (a backdrop of 0.6 or 0.78) is still read, and it must not pile up with what
// stands in front of the dim; only a nearly opaque picture (a panel, a board) hides what lies under it.
constexpr float kDim = 0.5f, kOpaque = 0.9f;

struct Walker {
    std::vector<UiBox> out;
    // Opaque-enough pictures in draw order (layers in order, children over parents, later siblings over
    // earlier ones): what is wholly under one drawn later is behind a dim or a panel, not in front.
    std::vector<UiBox> covers;
    std::vector<size_t> order;  // per box of `out`, how many covers were drawn before it
    std::vector<UiBox> hands;   // the tutorial's pointing hands shown
    int layer = 0;

    void Visit(const json& node, const std::string& path, glm::mat4 m, Box clip, float groupAlpha) {
        if (!node.value("active", true)) return;
        const json* rt = Component(node, "RectTransform");
        if (!rt) return;  // a world object under a canvas draws nothing of the UI
        m *= Local(*rt);
        const json& r = (*rt)["rect"];
        const float rx = r[0], ry = r[1], rw = r[2], rh = r[3];
        if (const json* g = Component(node, "CanvasGroup")) groupAlpha *= g->value("alpha", 1.f);
        if (groupAlpha < 0.05f) return;
        if (Component(node, "RectMask2D") || Component(node, "Mask"))
            clip = clip.Clip(Project(m, rx, ry, rw, rh));
        if (const json* img = Picture(node);
            img && img->value("enabled", true) && img->value("alpha", 1.f) * groupAlpha >= kDim) {
            const Box b = Project(m, rx, ry, rw, rh).Clip(clip);
            // A cover that is only a dim is marked as a control-less box with `control` standing for "dim".
            const bool dim = img->value("alpha", 1.f) * groupAlpha < kOpaque;
            if (!b.Empty()) covers.push_back({path, dim, layer, b.x0, b.y0, b.x1, b.y1});
        }
        if (const json* img = Picture(node); img && img->value("enabled", true) &&
                                             img->value("alpha", 1.f) * groupAlpha > 0.05f &&
                                             img->value("sprite", "") == "Icons/Hand")
            hands.push_back({path, false, layer, 0, 0, 0, 0}), hands.back().Set(Project(m, rx, ry, rw, rh));
        const json* text = Component(node, "Text");
        if (text && text->value("enabled", true) && text->value("alpha", 1.f) > 0.05f &&
            !Blank((*text)["text"])) {
            float x = rx, y = ry, w = rw, h = rh;
            InkRect(*text, x, y, w, h);
            Add(path, false, Project(m, x, y, w, h).Clip(clip));
        }
        for (const char* type : {"Button", "Toggle", "Slider"})
            if (const json* c = Component(node, type); c && c->value("enabled", true)) {
                Add(path, true, Project(m, rx, ry, rw, rh).Clip(clip));
                break;
            }
        for (const json& child : node["children"])
            Visit(child, path + "/" + child.value("name", ""), m, clip, groupAlpha);
    }
    void Add(const std::string& path, bool control, Box b) {
        if (b.Empty()) return;
        out.push_back({path, control, layer, b.x0, b.y0, b.x1, b.y1});
        order.push_back(covers.size());
    }
    // 0: in sight; 1: under a dim drawn after it; 2: under a nearly opaque picture, out of sight.
    int Covered(size_t i) const;
};

bool Inside(const std::string& path, const std::string& of) {
    return path.size() > of.size() && path.compare(0, of.size(), of) == 0 && path[of.size()] == '/';
}

int Walker::Covered(size_t i) const {
    const UiBox& b = out[i];
    int covered = 0;
    for (size_t c = order[i]; c < covers.size(); ++c) {
        const UiBox& k = covers[c];
        if (k.path == b.path || Inside(k.path, b.path)) continue;  // its own picture or icon
        if (k.x0 <= b.x0 + 1 && k.y0 <= b.y0 + 1 && k.x1 >= b.x1 - 1 && k.y1 >= b.y1 - 1)
            covered = std::max(covered, k.control ? 1 : 2);
    }
    return covered;
}

bool Allowed(const UiBox& a, const UiBox& b, const std::vector<Allowance>& allowed) {
    for (const Allowance& x : allowed) {
        const bool ab = a.path.find(x.a) != std::string::npos && b.path.find(x.b) != std::string::npos;
        const bool ba = a.path.find(x.b) != std::string::npos && b.path.find(x.a) != std::string::npos;
        if (ab || ba) return true;
    }
    return false;
}

}  // namespace

namespace {

// Walks every canvas of a `tree` answer; `screen` gets the canvas's own rectangle.
Walker Walk(const json& treeAnswer, Box* screen = nullptr) {
    Walker w;
    for (const json& root : treeAnswer["tree"]) {
        if (!Component(root, "Canvas") || !root.value("active", true)) continue;
        const std::string name = root.value("name", "");
        if (const json* rt = Component(root, "RectTransform"); rt && screen) {
            const json& r = (*rt)["rect"];
            *screen = {r[0], r[1], r[0].get<float>() + r[2].get<float>(),
                       r[1].get<float>() + r[3].get<float>()};
        }
        // Canvas space is the root's own space; its layers are its numbered children.
        for (const json& child : root["children"]) {
            const std::string layerName = child.value("name", "");
            w.layer = std::all_of(layerName.begin(), layerName.end(), ::isdigit) && !layerName.empty()
                          ? std::stoi(layerName)
                          : 0;
            w.Visit(child, name + "/" + layerName, glm::mat4(1), {-1e9f, -1e9f, 1e9f, 1e9f}, 1);
        }
    }
    return w;
}

}  // namespace

std::vector<std::string> HandFaults(const json& treeAnswer) {
    Box screen{-1e9f, -1e9f, 1e9f, 1e9f};
    const Walker w = Walk(treeAnswer, &screen);
    std::vector<std::string> found;
    // The tutorial points at one thing at a time, at something on the screen.
    if (w.hands.size() > 1) {
        std::string line = "pointing hands at once:";
        for (const UiBox& h : w.hands) line += " " + h.path;
        found.push_back(line);
    }
    for (const UiBox& h : w.hands) {
        const Box in = Box{h.x0, h.y0, h.x1, h.y1}.Clip(screen);
        const float whole = (h.x1 - h.x0) * (h.y1 - h.y0),
                    seen = in.Empty() ? 0 : (in.x1 - in.x0) * (in.y1 - in.y0);
        if (seen < whole * 0.9f) found.push_back("a pointing hand off the screen's edge: " + h.path);
    }
    return found;
}

std::vector<UiBox> VisibleBoxes(const json& treeAnswer) {
    const Walker w = Walk(treeAnswer);
    std::vector<UiBox> seen;
    for (size_t i = 0; i < w.out.size(); ++i)
        if (const int covered = w.Covered(i); covered < 2) {
            seen.push_back(w.out[i]);
            seen.back().dimmed = covered == 1;
        }
    return seen;
}

std::vector<std::string> Overlaps(const json& treeAnswer, const std::vector<Allowance>& allowed) {
    const std::vector<UiBox> boxes = VisibleBoxes(treeAnswer);
    std::vector<std::string> found;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const UiBox &a = boxes[i], &b = boxes[j];
            // Two things both behind a dim are the screen behind, out of the player's way.
            if (a.layer != b.layer || Inside(a.path, b.path) || Inside(b.path, a.path) || a.path == b.path ||
                (a.dimmed && b.dimmed))
                continue;
            const Box common = Box{a.x0, a.y0, a.x1, a.y1}.Clip({b.x0, b.y0, b.x1, b.y1});
            // A few canvas units of contact (an outline, a rounding) is no pile-up.
            if (common.x1 - common.x0 <= 4 || common.y1 - common.y0 <= 4 || Allowed(a, b, allowed)) continue;
            std::ostringstream line;
            line << a.path << " x " << b.path << " (" << std::lround(common.x1 - common.x0) << " x "
                 << std::lround(common.y1 - common.y0) << ")";
            found.push_back(line.str());
        }
    return found;
}

std::vector<std::string> LabelOverlaps(const json& labelsAnswer) {
    std::vector<std::string> found;
    const json& labels = labelsAnswer["labels"];
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const json &a = labels[i]["rect"], &b = labels[j]["rect"];
            if (a.size() != 4 || b.size() != 4) continue;
            const Box common = Box{a[0], a[1], a[2], a[3]}.Clip({b[0], b[1], b[2], b[3]});
            if (common.x1 - common.x0 <= 2 || common.y1 - common.y0 <= 2) continue;
            found.push_back(labels[i].value("path", "") + " \"" + labels[i].value("text", "") + "\" x " +
                            labels[j].value("path", "") + " \"" + labels[j].value("text", "") + "\"");
        }
    return found;
}

std::vector<std::string> OrphanShadows(const json& treeAnswer) {
    std::vector<std::string> found;
    // A drop shadow is the sibling named after what it shades; it must never show without it.
    auto visit = [&](auto& self, const json& node, const std::string& path) -> void {
        if (!node.value("active", true)) return;
        const json& kids = node["children"];
        for (const json& child : kids) {
            const std::string name = child.value("name", "");
            const size_t n = name.size();
            if (n > 6 && name.compare(n - 6, 6, "Shadow") == 0 && child.value("active", true) &&
                Picture(child)) {
                const std::string target = name.substr(0, n - 6);
                const bool shown = std::any_of(kids.begin(), kids.end(), [&](const json& k) {
                    return k.value("name", "") == target && k.value("active", true);
                });
                if (!shown) found.push_back(path + "/" + name);
            }
            self(self, child, path + "/" + name);
        }
    };
    for (const json& root : treeAnswer["tree"])
        if (Component(root, "Canvas")) visit(visit, root, root.value("name", ""));
    return found;
}

std::vector<std::string> OverlapsInOutput(const std::string& driverOutput,
                                          const std::vector<Allowance>& allowed) {
    std::vector<std::string> found;
    std::string shot = "start";
    std::istringstream in(driverOutput);
    for (std::string line; std::getline(in, line);) {
        json answer = json::parse(line, nullptr, false);
        if (!answer.is_object()) continue;
        if (answer.contains("file")) shot = answer["file"].get<std::string>();
        if (answer.contains("labels"))
            for (const std::string& o : LabelOverlaps(answer)) found.push_back(shot + ": labels " + o);
        if (!answer.contains("tree")) continue;
        for (const std::string& o : Overlaps(answer, allowed)) found.push_back(shot + ": " + o);
        for (const std::string& o : OrphanShadows(answer)) found.push_back(shot + ": a shadow alone " + o);
        for (const std::string& o : HandFaults(answer)) found.push_back(shot + ": " + o);
    }
    return found;
}

std::string WithTrees(const std::string& script) {
    std::istringstream in(script);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        out += line + "\n";
        if (line.rfind("screenshot ", 0) == 0) out += "tree\n";
    }
    return out;
}

void ExpectNoOverlaps(const std::string& driverOutput, const std::vector<Allowance>& allowed) {
    for (const std::string& o : OverlapsInOutput(driverOutput, allowed)) ADD_FAILURE() << "piled up: " << o;
}

}  // namespace crtest

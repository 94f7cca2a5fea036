// The overlap check on small trees shaped like the driver's answers: what it must report and what not.
#include <gtest/gtest.h>

#include "layout_check.h"

namespace crtest {
namespace {

using nlohmann::json;

// The rectangle is given as its lower corner and size around a centred pivot, so x and y place the
// node's centre relative to its parent's: Rt(0, 20, 300, 100) spans -150 to 150 across and -30 to
// 70 up.
json Rt(float x, float y, float w, float h, float scale = 1) {
    return {{"type", "RectTransform"},
            {"rect", {-w / 2, -h / 2, w, h}},
            {"localPosition", {x, y, 0}},
            {"localRotation", {0, 0, 0}},
            {"localScale", {scale, scale, 1}}};
}
// The RectTransform always goes in as component 0 and the extras follow in order, so the first
// extra is components[1]; the faded case below relies on that index.
json Node(const std::string& name, json rt, json extra = json::array(), json children = json::array()) {
    json comps = json::array({rt});
    for (auto& c : extra) comps.push_back(c);
    return {{"name", name}, {"active", true}, {"components", comps}, {"children", children}};
}
// With MiddleCenter the glyph box sits in the middle of the rectangle whatever the rectangle's
// size.
json Label(const std::string& s, int size = 40) {
    return {{"type", "Text"}, {"text", s}, {"fontSize", size}, {"alignment", "MiddleCenter"}, {"alpha", 1}};
}
json Button() {
    return {{"type", "Button"}, {"interactable", true}};
}
// A full black picture whose alpha decides its part: the cases use 0.2 as a veil that changes
// nothing, 0.6 as a dim and 1 as a board that hides.
json Dim(float alpha) {
    return {{"type", "Simple"}, {"fillAmount", 1}, {"color", "#000000"}, {"alpha", alpha}};
}
// Both layers fill the canvas and are centred on it, so a child's position counts from the
// screen's middle: x runs from -540 to 540, y from -960 to 960. The order within a layer's array
// is the drawing order.
json Tree(json layer0, json layer1 = json::array()) {
    json canvas = Node("Canvas", Rt(0, 0, 1080, 1920), json::array({{{"type", "Canvas"}}}),
                       json::array({Node("0", Rt(0, 0, 1080, 1920), json::array(), layer0),
                                    Node("1", Rt(0, 0, 1080, 1920), json::array(), layer1)}));
    return {{"ok", true}, {"tree", json::array({canvas})}};
}

TEST(LayoutCheck, ReportsPiledUpTextsAndControlsOnlyWhereAPlayerSeesThem) {
    struct Case {
        const char* what;
        json tree;
        size_t overlaps;
    };
    // Stands exactly on A, so only the inactive flag keeps the pair from being reported.
    json hidden = Node("B", Rt(0, 0, 300, 100), json::array({Label("攻击:20")}));
    hidden["active"] = false;
    json faded = Node("B", Rt(0, 0, 300, 100), json::array({Label("攻击:20")}));
    faded["components"][1]["alpha"] = 0;
    // The view spans y 450 to 550, while its row, 500 below the view's centre, lands at 0, right
    // on A. Clipping by the mask leaves nothing of the row to collide.
    json masked = Node("View", Rt(0, 500, 400, 100), json::array({{{"type", "RectMask2D"}}}),
                       json::array({Node("Row", Rt(0, -500, 300, 100), json::array({Label("防御:3")}))}));
    const json a = Node("A", Rt(0, 0, 300, 100), json::array({Label("生命:120")}));
    // Position in the list matters where a picture is involved: a Dim placed after A but before
    // Btn covers A alone. In the wide-box case the rectangles share 200 units, but two wide glyphs
    // at size 40 take about 80, so the texts lie near -240 to -160 and 160 to 240.
    for (Case c : {
             Case{"two stat lines on one spot",
                  Tree({a, Node("B", Rt(0, 20, 300, 100), json::array({Label("攻击:20")}))}), 1},
             Case{"a text under a button",
                  Tree({a, Node("Btn", Rt(0, -30, 400, 120), json::array({Button()}))}), 1},
             Case{"a label inside its button",
                  Tree({Node(
                      "Btn", Rt(0, 0, 400, 120), json::array({Button()}),
                      json::array({Node("Label", Rt(0, 0, 400, 120), json::array({Label("开始战斗")}))}))}),
                  0},
             Case{"one above the other",
                  Tree({a, Node("B", Rt(0, 120, 300, 100), json::array({Label("攻击:20")}))}), 0},
             // A short text in a wide box takes only the middle: boxes side by side do not touch.
             Case{"short texts in wide boxes",
                  Tree({Node("L", Rt(-200, 0, 600, 60), json::array({Label("胜利")})),
                        Node("R", Rt(200, 0, 600, 60), json::array({Label("失败")}))}),
                  0},
             Case{"different layers",
                  Tree({a}, {Node("B", Rt(0, 0, 300, 100), json::array({Label("攻击:20")}))}), 0},
             Case{"an inactive one", Tree({a, hidden}), 0},
             Case{"a faded one", Tree({a, faded}), 0},
             Case{"one scrolled out of its mask", Tree({a, masked}), 0},
             Case{"both behind a dim drawn over them",
                  Tree({a, Node("B", Rt(0, 20, 300, 100), json::array({Label("攻击:20")})),
                        Node("Dim", Rt(0, 0, 1080, 1920), json::array({Dim(0.6f)}))}),
                  0},
             Case{"a button in front of a dim over a text behind it",
                  Tree({a, Node("Dim", Rt(0, 0, 1080, 1920), json::array({Dim(0.6f)})),
                        Node("Btn", Rt(0, -30, 400, 120), json::array({Button()}))}),
                  1},
             Case{"a board in front hides what is under it",
                  Tree({a, Node("Board", Rt(0, 0, 1080, 1920), json::array({Dim(1)})),
                        Node("Btn", Rt(0, -30, 400, 120), json::array({Button()}))}),
                  0},
             Case{"a faint veil hides nothing",
                  Tree({a, Node("B", Rt(0, 20, 300, 100), json::array({Label("攻击:20")})),
                        Node("Dim", Rt(0, 0, 1080, 1920), json::array({Dim(0.2f)}))}),
                  1},
             Case{"one scaled to nothing",
                  Tree({a, Node("B", Rt(0, 0, 300, 100, 0), json::array({Label("攻击:20")}))}), 0},
         }) {
        // The cases share one expectation, so the trace tells which of them failed.
        SCOPED_TRACE(c.what);
        auto found = Overlaps(c.tree);
        EXPECT_EQ(found.size(), c.overlaps) << (found.empty() ? "" : found[0]);
    }
    // An explicit allowance names both parts.
    json piled = Tree({a, Node("B", Rt(0, 20, 300, 100), json::array({Label("攻击:20")}))});
    // This is the tree of the first case, which reports one pair without the allowance; parts of
    // the paths are enough to match.
    EXPECT_TRUE(Overlaps(piled, {{"/A", "/B"}}).empty());
    // The tree's line takes its shot name from the screenshot answer before it. Searching
    // backwards from position 0 tests for a prefix, and at(0) throws if nothing was reported.
    EXPECT_EQ(OverlapsInOutput("{\"ok\":true,\"file\":\"x.png\"}\n" + piled.dump() + "\n")
                  .at(0)
                  .rfind("x.png: ", 0),
              0u);
}

TEST(LayoutCheck, ReportsPointingHandsShownTogetherOrHangingOffTheScreen) {
    // The nodes get arbitrary names, so a hand has to be recognised by something other than its
    // name.
    auto hand = [](const std::string& name, float x, float y) {
        return Node(
            name, Rt(x, y, 150, 150),
            json::array({{{"type", "Simple"}, {"fillAmount", 1}, {"alpha", 1}, {"sprite", "Icons/Hand"}}}));
    };
    json hidden = hand("Hidden", 0, 0);
    hidden["active"] = false;
    struct Case {
        const char* what;
        json tree;
        size_t faults;
    };
    // The hand at 560 is 150 wide and spans 485 to 635, past the edge at 540. Unlike overlaps,
    // hands are counted across layers, and two at once give a single fault.
    for (const Case& c : {
             Case{"one hand on the screen", Tree({hand("A", 0, 0), hidden}), 0},
             Case{"two at once, on two layers", Tree({hand("A", 0, 0)}, {hand("B", 300, 300)}), 1},
             Case{"one past the right edge", Tree({hand("A", 560, 0)}), 1},
         }) {
        SCOPED_TRACE(c.what);
        const auto found = HandFaults(c.tree);
        EXPECT_EQ(found.size(), c.faults) << (found.empty() ? "" : found[0]);
    }
}

}  // namespace
}  // namespace crtest

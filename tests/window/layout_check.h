#pragma once
// Reads the object tree the driver's `tree` command answers and finds what a player would see piled up:
// two visible texts or controls on the same canvas layer whose boxes intersect, where neither is part of
// the other. A text counts by the box its glyphs take (its line widths at its font size, placed by its
// alignment), not by its whole layout rectangle; a control by its rectangle. Boxes are in canvas units
// (1080 x 1920), clipped by the masks above them. What lies wholly under a nearly opaque picture drawn
// after it (a panel or a board in front) is out of sight and not counted; what a dim only darkens is still
// read, so it must not pile up with what stands in front of the dim.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace crtest {

struct UiBox {
    std::string path;
    bool control = false;  // a button, toggle or slider; else a text
    int layer = 0;         // the canvas layer ("Canvas/N") it is drawn in
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool dimmed = false;  // under a dim drawn after it: shown darkened, behind what stands in front
    template <class B>
    void Set(const B& b) {
        x0 = b.x0, y0 = b.y0, x1 = b.x1, y1 = b.y1;
    }
};

// A pair that may touch, by parts of their paths, with the reason written beside it at the call.
struct Allowance {
    std::string a, b;
};

// Width of a line of text in ems: wide (CJK) glyphs one em, the rest a little over half.
float LineEms(const std::string& line);

// The visible texts and controls of one `tree` answer (every root carrying a canvas).
std::vector<UiBox> VisibleBoxes(const nlohmann::json& treeAnswer);

// One line per overlapping pair: both paths and the size of their common box.
std::vector<std::string> Overlaps(const nlohmann::json& treeAnswer,
                                  const std::vector<Allowance>& allowed = {});

// The pairs of world labels (the staging tool's `stage labels` answer) whose window boxes intersect.
std::vector<std::string> LabelOverlaps(const nlohmann::json& labelsAnswer);

// The drop shadows (siblings named after what they shade, plus "Shadow") shown while what they shade is not:
// an empty strip on the screen.
std::vector<std::string> OrphanShadows(const nlohmann::json& treeAnswer);

// The tutorial's pointing hands shown wrongly: more than one at a time, or one hanging off the screen.
std::vector<std::string> HandFaults(const nlohmann::json& treeAnswer);

// The overlaps of every `tree` answer among the driver's output lines (texts and controls piled up, shadows
// left alone, pointing hands more than one or off the screen) and of every `stage labels` answer, each line
// led by its shot's name.
std::vector<std::string> OverlapsInOutput(const std::string& driverOutput,
                                          const std::vector<Allowance>& allowed = {});

// The script with a `tree` after every `screenshot`, so each shot's layout can be checked.
std::string WithTrees(const std::string& script);

// A test failure per overlap found in the driver's output.
void ExpectNoOverlaps(const std::string& driverOutput, const std::vector<Allowance>& allowed = {});

}  // namespace crtest

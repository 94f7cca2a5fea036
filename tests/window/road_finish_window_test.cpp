// The road's last stretch in a window under Xvfb, set up by the staging tool: the finish gate's label shows
// only where the HUD's card row and level bar leave it room.
#include "panel_window.h"

namespace {

using crtest::Box;
using nlohmann::json;

class RoadFinishWindow : public crtest::PanelWindow {};

TEST_F(RoadFinishWindow, TheFinishLabelStaysClearOfTheHudsCardRowAndLevelBar) {
    seed = "2";
    std::string script =
        "transition Game\nwait 3\nclick Canvas/0/MenuPanel/StartBtn\nwait 1\nstage skip 60\n" +
        crtest::Locate("Canvas/1/CurrencyPanel/Bar/Cards") +
        crtest::Locate("Canvas/1/GameplayPanel/LevelRoot");
    for (int i = 0; i < 8; ++i) script += "wait 0.9\nstage labels\n";
    script += "screenshot " + Path("finish.png") + "\n";
    Run(script);
    const std::vector<Box> hud = Boxes();
    ASSERT_EQ(hud.size(), 2u);
    int seen = 0;
    std::istringstream out(Read("out.txt"));
    for (std::string line; std::getline(out, line);) {
        const json j = json::parse(line, nullptr, false);
        if (!j.is_object() || !j.contains("labels")) continue;
        for (const json& label : j["labels"]) {
            if (label["text"] != "终点") continue;
            ++seen;
            const json& r = label["rect"];
            const Box b{static_cast<int>(r[0].get<double>()), static_cast<int>(r[1].get<double>()),
                        static_cast<int>(r[2].get<double>()), static_cast<int>(r[3].get<double>())};
            for (const Box& h : hud)
                EXPECT_TRUE(b.x1 <= h.x0 || h.x1 <= b.x0 || b.y1 <= h.y0 || h.y1 <= b.y0)
                    << "the finish label at " << b.y0 << ".." << b.y1 << " under the HUD at " << h.y0 << ".."
                    << h.y1;
        }
    }
    EXPECT_GE(seen, 2) << "the finish label never showed on the way to the gate";
}

}  // namespace

#pragma once
// The arcade with a guide director that leads: the yard's own main pile and a stand-in object for every
// other mark (the bands, the truck, the spots and pay-in zones stand on their own plots in the game).
#include <map>

#include "arcade/guide/arc_guide_manager.h"
#include "arcade_fixture.h"
#include "services/guide/guide_manager.h"

namespace cr::test {

struct ArcGuideGame : ArcadeGame {
    ArcGuideGame() { tutorialsDone = false; }
    std::map<GuideMark, eng::GameObject*> standIns;
    int monsterInits = 0;
    bool connectProducts = false;

    GuideManager& Guide() { return *GuideManager::Instance(); }
    // Tutorials before `sequence` done, the rest pending; the contest's own tutorial is done from the
    // third visit on, as the second visit's contest completes it.
    void SetFlags(int sequence) {
        GuideManager& g = Guide();
        g.guide_Arc1 = sequence <= 1, g.guide_Arc2 = sequence <= 2;
        g.guide_Arc3 = sequence <= 3, g.guide_Arc4 = sequence <= 4;
        g.guide_Card = sequence <= 2;
    }
    // Enters the arcade at tutorial `sequence`, step `index`, with `pile` pieces on the main pile.
    ArcGuideManager& Lead(int sequence, int index, int pile = 6) {
        SetFlags(sequence);
        GuideManager::SetGuideIndex(index);
        Enter();
        // The scene left wrote its pile back as it went; the hint card of a visit before was closed.
        data().arcData.oriPointNum = pile;
        if (auto* card = Panel().totPanel.get()) card->SetActive(false);
        eng::GameObject* root = Manager()->gameObject();
        // The yard's own director finds no band to lead to; this one, given stand-ins, takes its place.
        if (auto* own = ArcGuideManager::Instance()) eng::Destroy(own->gameObject());
        ctx.engine().Tick(1.f / 60);
        standIns.clear();
        root->BeginBuild();
        arc::BuildGuide(root);
        ArcGuideManager* director = root->transform()
                                        ->GetChild(root->transform()->childCount() - 1)
                                        ->gameObject()
                                        ->GetComponent<ArcGuideManager>();
        // Every mark but the main pile: the bands, the truck, the spots and the pay-in zones.
        for (int k = 1; k < kGuideMarkCount; ++k) {
            const GuideMark m = static_cast<GuideMark>(k);
            const float i = static_cast<float>(standIns.size());
            eng::GameObject* g = eng::GameObject::Create(ToString(m), root->transform());
            g->transform()->SetPosition({-7.5f + i * 1.3f, 0, 13});
            director->stage.Set(m, g, g->transform());
            standIns[m] = g;
        }
        director->stage.filled.fill(true);
        director->stage.initMonsterBand = [this] { ++monsterInits; };
        director->stage.connectHasProducts = [this] { return connectProducts; };
        root->FinishBuild();
        Wait(0.05f);
        return *director;
    }
    ArcGuideManager& Director() { return *ArcGuideManager::Instance(); }
    bool Shown(GuideMark m) {
        const eng::GameObject* g = Director().stage[m].shown.get();
        return g && g->activeSelf();
    }
    // The mark the line points at, or "none".
    std::string Target() {
        return Director().lineTarget ? ToString(Director().targetMark) : std::string("none");
    }
    bool HintCardShown() { return Panel().totPanel && Panel().totPanel->activeSelf(); }
    bool LeaveShown() { return Panel().passLevelBtn && Panel().passLevelBtn->gameObject()->activeSelf(); }
};

}  // namespace cr::test

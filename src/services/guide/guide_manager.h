#pragma once
// The one-time tutorials: a pending flag per tutorial and the step index, kept in the preference store;
// which tutorial runs depends on the active scene.
#include <string>

#include "platform/core/core.h"

namespace cr {

class GuideManager : public eng::Component {
public:
    const char* TypeName() const override { return "GuideManager"; }
    std::string DescribeJson() const override;
    static GuideManager* Instance() { return eng::InstanceSlot<GuideManager>::Get(); }

    // Reads the index and the eight stored flags (a missing key reads as pending).
    void Load();
    // Stores a tutorial flag under its key (1 pending, 0 done).
    static void StoreFlag(const char* key, bool pending);

    // The step within the running tutorial; setting it also stores it under "GuideIndex".
    static int GuideIndex();
    static void SetGuideIndex(int value);
    // Whether the tutorial of the active scene is pending.
    static bool Guiding();
    // Completes the current step or tutorial of the active scene.
    static void GuideComplete();

    int guideIndex = 0;
    bool guide_Game = true;
    bool guide_Fail = true;
    bool guide_Boss = true;
    bool guide_Upgrade = false;  // not stored; set by the failed-level panel
    bool guide_Arc1 = true;
    bool guide_Arc2 = true;
    bool guide_Arc3 = true;
    bool guide_Arc4 = true;
    bool guide_Card = true;

protected:
    void Awake() override;
    void Start() override { Load(); }

private:
    static std::string ActiveScene();
    void Complete(const std::string& scene);
};

}  // namespace cr

#pragma once
// Counts mission progress. One lives on the application-wide objects for the whole run; the game
// installer subscribes AssignTasks to "AchieveTask" (task key, amount) on the event bus.
#include <string>

#include "platform/core/core.h"

namespace cr {

class MissionManager : public eng::Component {
public:
    const char* TypeName() const override { return "MissionManager"; }
    // The first MissionManager created wins.
    static MissionManager* Instance() { return eng::InstanceSlot<MissionManager>::Get(); }

    // Adds `finishNum` to the first active mission counting `name`; other keys are ignored.
    void AssignTasks(std::string name, int finishNum);

protected:
    void Awake() override;
};

}  // namespace cr

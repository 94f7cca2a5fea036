#pragma once
// The entry component: root of the application-wide objects. It initialises the data, the panel
// hub and the music, shows the loading panel, and 2 s later starts the runner or the arcade.
#include <functional>

#include "platform/core/core.h"
#include "platform/routine/routine.h"

namespace cr {

class Main : public eng::Component {
public:
    const char* TypeName() const override { return "Main"; }
    static Main* Instance() { return eng::InstanceSlot<Main>::Get(); }

    // The start-up routine (started by Main itself).
    eng::Routine StartGame();
    // Debug level skips; each restarts the runner.
    void Test1();
    void Test2();
    void Test3();

    // Run once per frame when set; nothing sets it.
    std::function<void()> customedUpdate;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLoadingShown();
    void DecideWhereToBegin();
};

}  // namespace cr

#pragma once
// The level strip shown with the main menu: five nodes for the group of five levels ending with the next
// boss, the current one marked.
#include <array>

#include "shell/panels/view_component.h"

namespace cr {

class BossLevelHandler;

class EnvUIView : public ViewComponent {
public:
    const char* TypeName() const override { return "EnvUIView"; }
    // The fifth node is the boss.
    std::array<eng::Ref<BossLevelHandler>, 5> levelHandler;

protected:
    void Awake() override { SetCanvasLayer(2); }
};

void BuildEnvUI(eng::GameObject* root);

}  // namespace cr

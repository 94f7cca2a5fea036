#pragma once
// Fills the level strip on every showing from the saved level index.
#include "shell/panels/view_mediator.h"

namespace cr {

class EnvUIMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "EnvUIMediator";
    EnvUIMediator();
    void Show(PNoticeInfo info) override;

    // Beyond this level number there are no more bosses: the strip shows four plain levels.
    static constexpr int kLastBossLevel = 9999;

private:
    void FillStrip();
};

}  // namespace cr

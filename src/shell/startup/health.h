#pragma once
// The launch notice: shows the health advisory on channels that require it, then loads the game.
#include <string>

#include "platform/core/core.h"

namespace cr {

class Health : public eng::Component {
public:
    const char* TypeName() const override { return "Health"; }
    // Loads the scene that follows the notice.
    void DownHealth();

    eng::Ref<eng::GameObject> health;  // the notice on screen
    std::string NextScene = "Game";

protected:
    void Start() override;
};

}  // namespace cr

#pragma once
// The panels of a scene: a root object of the scene keeps the names of the panels shown while it was
// the active one, and when a load leaves the scene (whatever asked for it) it hides those still shown.
// A panel that outlived its scene would stay over the next one with its buttons bound to a controller
// that is gone.
#include <string>
#include <vector>

#include "platform/core/core.h"

namespace cr {

class PanelScope : public eng::Component {
public:
    const char* TypeName() const override { return "PanelScope"; }
    // Counts the panel among the active scene's, creating the scene's scope on its first panel.
    static void Adopt(const std::string& panel);

protected:
    void OnDestroy() override;

private:
    std::vector<std::string> panels_;
};

}  // namespace cr

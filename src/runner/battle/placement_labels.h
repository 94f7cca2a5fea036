#pragma once
// Stat labels of a battle lane are read from the placement camera, which looks along the lanes; seen from
// any other framing (the swing to the result, the result screens) they would crowd one another, so they
// fade out while another framing is live and come back with the placement view.
#include <vector>

#include "platform/core/core.h"
#include "platform/render/text_mesh.h"

namespace cr {

class PlacementLabels : public eng::Component {
public:
    const char* TypeName() const override { return "PlacementLabels"; }

    void Add(eng::TextMesh* label);
    // 1 while the placement view is live (or no camera switchboard runs), fading to 0 otherwise.
    float alpha() const { return alpha_; }

protected:
    void LateUpdate() override;

private:
    struct Entry {
        eng::Ref<eng::TextMesh> text;
        float baseAlpha, baseOutline;
    };
    std::vector<Entry> labels_;
    float alpha_ = 1;
};

}  // namespace cr

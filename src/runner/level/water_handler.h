#pragma once
// The water around a road layout: takes the colour of the level's theme when the level starts.
#include <memory>

#include "platform/core/core.h"
#include "platform/render/material.h"

namespace cr {

class WaterHandler : public eng::Component {
public:
    const char* TypeName() const override { return "WaterHandler"; }

    std::shared_ptr<eng::Material> waterMat;

protected:
    void Start() override;
};

// The level theme: changes once per boss cycle and picks road mesh, boss place, water and boss.
int CurrentThemeIndex();

}  // namespace cr

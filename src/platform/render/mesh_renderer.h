#pragma once
// Draws a mesh at its object's transform with a material (the mesh filter and the renderer in one).
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace eng {

class MeshRenderer : public Component {
public:
    MeshRenderer() { NoFrameUpdates(); }
    const char* TypeName() const override { return "MeshRenderer"; }
    std::string DescribeJson() const override;

    std::shared_ptr<const Mesh> mesh;
    // The shared material; material() gives this renderer its own copy first, as a managed engine does.
    std::shared_ptr<Material> sharedMaterial;
    Material* material();
    // A soft dark disc on the ground (y = groundHeight) under the object, fading as it rises.
    bool contactShadow = false;
    float groundHeight = 0;

private:
    bool ownsMaterial_ = false;
};

// An object with a primitive mesh and a plain material of that colour, under `parent` (a scene root when
// null).
GameObject* CreatePrimitive(PrimitiveType type, const std::string& name, Color color = Color::White(),
                            Transform* parent = nullptr);

}  // namespace eng

#pragma once
// Bends a straight source mesh along the whole spline into this object's MeshRenderer. The source runs
// along its +Z axis (x across the road, y up); it is repeated along the spline in whole copies, each
// stretched a little so the last one ends exactly at the spline's end. Normals follow the bend (the
// inverse transpose of the bend's Jacobian), so lighting stays right on the inside and outside of curves.
// The mesh is re-deformed before the frame is drawn whenever the source, the spline, or their placement
// relative to each other changed; Rebuild() does it at once.
#include <memory>

#include "platform/core/component.h"
#include "platform/render/mesh.h"
#include "platform/spline/mesh_slicer.h"
#include "platform/spline/spline_computer.h"

namespace eng {

class SplineMeshDeformer : public Component {
public:
    const char* TypeName() const override { return "SplineMeshDeformer"; }
    std::string DescribeJson() const override;

    // The spline to bend along; empty means the SplineComputer on this object.
    Ref<SplineComputer> spline;
    // Off: one copy of the source stretched over the whole spline.
    bool repeat = true;
    // The source is cut across its length at most this far apart (in its own units) so that it follows
    // bends smoothly whatever its own vertex spacing; 0 bends it as it is.
    float maxSliceLength = 0.5f;

    void SetSourceMesh(std::shared_ptr<const Mesh> mesh);
    const std::shared_ptr<const Mesh>& sourceMesh() const { return source_; }
    void Rebuild();
    // The bent mesh (shared with the MeshRenderer); empty before the first build.
    const std::shared_ptr<Mesh>& deformedMesh() const { return output_; }
    int tileCount() const { return tiles_; }

protected:
    void Start() override { RebuildIfStale(); }
    void LateUpdate() override { RebuildIfStale(); }

private:
    struct Key {
        const void* spline = nullptr;
        uint64_t splineVersion = 0, sourceId = 0, sourceVersion = 0;
        Matrix4 splineToLocal{0};
        bool repeat = true;
        float maxSliceLength = 0;
        bool operator==(const Key&) const = default;
    };
    SplineComputer* Spline() const;
    Key CurrentKey() const;
    void RebuildIfStale();
    void Deform(const SplineComputer& s, const Matrix4& splineToLocal);

    std::shared_ptr<const Mesh> source_;
    std::shared_ptr<const Mesh> sliced_;  // the source cut for bending, cached for its source version
    uint64_t slicedId_ = 0, slicedVersion_ = 0;
    float slicedStep_ = -1;
    std::shared_ptr<Mesh> output_;
    Key built_;
    bool dirty_ = true;
    int tiles_ = 0;
};

}  // namespace eng

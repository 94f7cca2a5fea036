#pragma once
// The tutorial's screen overlay: it darkens everything but a hole over one highlighted control and lets
// touches through only there. The hole follows the target every frame.
#include "platform/core/core.h"
#include "platform/ui/graphic.h"

namespace cr {

class GuidedMask : public eng::Graphic {
public:
    GuidedMask() { SetColor({0, 0, 0, 0.75f}); }
    const char* TypeName() const override { return "GuidedMask"; }
    std::string DescribeJson() const override;

    // Highlights `target` (null: no hole, every touch is taken).
    void SetTarget(eng::RectTransform* target);
    // Recomputes the hole from the target now (also done every frame).
    void Refresh();

    void PopulateMesh(eng::UIMesh& mesh) const override;
    bool IsRaycastLocationValid(eng::Vector2 canvasPoint) const override;

    // Times the mesh was built; it is rebuilt only when the hole, the rectangle or the colour changed.
    int meshBuildCount() const { return meshBuilds_; }

    eng::Ref<eng::RectTransform> _target;
    eng::Vector2 _targetMin{0, 0};  // corners of the hole in the mask's own coordinates
    eng::Vector2 _targetMax{0, 0};
    bool _canRefresh = true;
    eng::Ref<eng::RectTransform> _cacheTrans;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    // The target's bounding box in the mask's coordinates; false when there is no live target.
    bool TargetBox(eng::Vector2& mn, eng::Vector2& mx) const;
    void Build(eng::UIMesh& mesh, const eng::Rect& r) const;

    int systemId_ = 0;
    mutable eng::UIMesh cache_;
    mutable bool cacheValid_ = false;
    mutable eng::Rect cacheRect_{};
    mutable eng::Vector2 cacheMin_{0, 0}, cacheMax_{0, 0};
    mutable eng::Color cacheColor_{};
    mutable int meshBuilds_ = 0;
};

}  // namespace cr

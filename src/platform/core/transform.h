#pragma once
// Position, rotation and scale of a GameObject, local and world, and the object hierarchy seen
// through it (parent, children in sibling order, lookup by path).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {

class Transform : public Component {
public:
    Transform() : stamp_(++lastStamp_) { NoFrameUpdates(); }
    const char* TypeName() const override { return "Transform"; }
    std::string DescribeJson() const override;

    // Hierarchy.
    Transform* parent() const;
    // Re-parents; with `worldPositionStays` the world position, rotation and scale are kept,
    // otherwise the local values are kept. A null parent moves the object to its scene's roots.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // Finds a descendant by a "/"-separated path of names (inactive objects included).
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    Transform* root() const;

    // Local placement.
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        MarkWorldDirty();
    }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = glm::normalize(q);
        MarkWorldDirty();
    }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        MarkWorldDirty();
    }
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) {
        localRotation_ = math::Euler(e);
        MarkWorldDirty();
    }

    // World placement.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(math::Euler(e)); }
    // World scale, ignoring skew (component-wise product of the chain).
    Vector3 lossyScale() const;

    Matrix4 localToWorldMatrix() const { return World().matrix; }
    Matrix4 worldToLocalMatrix() const { return WorldInverse(); }
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = {0, 1, 0});

    // True for the rect transforms of UI objects (a flag, so hot UI paths need no dynamic_cast).
    bool isRectTransform() const { return isRect_; }

    // Marks the world placement of this transform and its subtree stale. A stale transform's
    // descendants are all stale already, so marking stops at the first one found stale.
    void MarkWorldDirty() {
        stamp_ = ++lastStamp_;
        if (!worldDirty_) MarkSubtreeDirty();
    }

    // Taken anew from one counter of all transforms whenever this transform's placement changes (its local
    // values or its parent), so a value worked out from a chain of transforms holds while none of the chain's
    // stamps is newer than when it was worked out (`ChainStamp`).
    uint64_t placementStamp() const { return stamp_; }

protected:
    bool isRect_ = false;

private:
    // World placement, recomputed from the local values and the parent's world placement only
    // after a change to this transform or an ancestor (position, rotation, scale, parent).
    struct WorldCache {
        Matrix4 matrix{1};
        Matrix4 inverse{1};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1, 1, 1};
    };
    const WorldCache& World() const {
        if (worldDirty_) RefreshWorld();
        return world_;
    }
    void RefreshWorld() const;
    // A stale root reads its local values as they are, without building its matrix.
    bool StaleRoot() const { return worldDirty_ && (!gameObject() || !parent()); }
    const Matrix4& WorldInverse() const;
    void MarkSubtreeDirty();
    static std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject* g);
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    mutable WorldCache world_;
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
    uint64_t stamp_;
    static inline uint64_t lastStamp_ = 0;
};

}  // namespace eng

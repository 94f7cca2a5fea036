/*
 * Stores each object's placement as local values and works out the world placement on demand.
 * Setters write the local values and mark the subtree stale; the next world read refreshes the
 * cache, parents first. World setters convert into the parent's space and end in the local
 * setters. The hierarchy calls work on the lists that own the objects, a parent's children or a
 * scene's roots, whose order is the sibling order.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/creator_scope.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace eng {

Transform* Transform::parent() const {
    auto* p = gameObject()->parentObject();
    return p ? p->transform() : nullptr;
}

// A transform counts as its own child here, which is how SetParent also refuses to put an object
// under itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    // A destroyed object stays where it is until it is freed with its parent, and nothing joins a
    // destroyed parent: either would let an object escape its OnDestroy or outlive its parent.
    if (!self->IsAlive() || (newParent && !newParent->gameObject()->IsAlive())) {
        LogError("SetParent: " + self->name() +
                 (self->IsAlive() ? " cannot join a destroyed parent" : " is destroyed and cannot move"));
        return;
    }
    if (newParent == parent() && (newParent || self->scene())) return;
    if (newParent && newParent->IsChildOf(this)) {
        LogError("SetParent: " + self->name() + " cannot become a child of its own descendant");
        return;
    }
    // Read before the move, while the old parent still defines them.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();

    Scene* targetScene = newParent ? newParent->gameObject()->scene() : self->scene();
    std::unique_ptr<GameObject> owned = self->DetachFromOwner();
    if (newParent) {
        newParent->gameObject()->AdoptChild(std::move(owned));
    } else if (targetScene) {
        targetScene->roots_.push_back(std::move(owned));
    }
    self->SetSceneRecursive(targetScene);

    // The saved world values are turned into local ones under the new parent: world scale 2 below
    // a parent of scale 4 becomes local 0.5. An axis where the parent's scale is zero keeps the
    // world value, as there is nothing to divide by.
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3(1);
        auto safeDiv = [](float a, float b) { return std::abs(b) < 1e-12f ? a : a / b; };
        SetLocalScale({safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)});
    }
    // Comes after the hierarchy and placement are settled. A root has no parent to switch it off,
    // so it passes true.
    self->RefreshActivation(newParent ? newParent->gameObject()->activeInHierarchy() : true);
    for (auto* c : self->componentsView()) {
        CreatorScope running(c);
        c->OnTransformParentChanged();
    }
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children().size());
}

Transform* Transform::GetChild(int index) const {
    auto& ch = gameObject()->children();
    // An index out of range answers null. Unlike in Find, destroyed children still in the list
    // count.
    if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
    return ch[static_cast<size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/Body//Arm" finds the same object as "Body/Arm".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // The first living match is taken with no way back: if two children are called "Body" and
        // only the second has an "Arm", "Body/Arm" answers null.
        for (auto& c : cur->gameObject()->children())
            if (c->IsAlive() && c->name() == part) {
                next = c->transform();
                break;
            }
        cur = next;
    }
    // Still at the start means the path named nothing, which is not a match.
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

int Transform::GetSiblingIndex() const {
    GameObject* g = gameObject();
    auto* list = SiblingList(g);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == g) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* g = gameObject();
    auto* list = SiblingList(g);
    if (!list) return;
    int cur = GetSiblingIndex();
    int last = static_cast<int>(list->size()) - 1;
    // Clamping lets callers pass any index; SetAsLastSibling relies on it with a huge one.
    index = std::clamp(index, 0, last);
    if (index == cur) return;
    // The pointer is moved out first, or the erase would destroy the object. The index is the
    // place in the finished list: moving A to 2 in [A, B, C] leaves [B, C], then gives [B, C, A].
    auto owned = std::move((*list)[static_cast<size_t>(cur)]);
    list->erase(list->begin() + cur);
    list->insert(list->begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

void Transform::RefreshWorld() const {
    // Read right to left: a point is scaled, then rotated, then moved.
    Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1), localScale_);
    // An unattached transform (a template root before its object exists) stands alone.
    const Transform* p = gameObject() ? parent() : nullptr;
    if (p) {
        // Refreshes stale ancestors first, so a transform marked fresh never sits below a stale
        // one. MarkWorldDirty needs that to stop early.
        const WorldCache& pw = p->World();
        world_.matrix = pw.matrix * local;
        // Normalizing keeps rounding errors from building up along a deep chain.
        world_.rotation = glm::normalize(pw.rotation * localRotation_);
        world_.scale = pw.scale * localScale_;
    } else {
        world_.matrix = local;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    worldDirty_ = false;
    // The inverse is only marked stale; WorldInverse computes it if someone asks.
    inverseDirty_ = true;
}

Vector3 Transform::position() const {
    // The fourth column of the matrix holds the translation.
    return StaleRoot() ? localPosition_ : Vector3(World().matrix[3]);
}

Quaternion Transform::rotation() const {
    return StaleRoot() ? localRotation_ : World().rotation;
}

Vector3 Transform::lossyScale() const {
    return StaleRoot() ? localScale_ : World().scale;
}

void Transform::MarkSubtreeDirty() {
    // The flags are set even with no object attached; only the walk over the children needs one.
    worldDirty_ = inverseDirty_ = true;
    if (!gameObject()) return;
    for (auto& child : gameObject()->children())
        if (Transform* t = child->transform()) t->MarkWorldDirty();
}

const Matrix4& Transform::WorldInverse() const {
    // Must come before the inverse is taken, as it brings the matrix up to date.
    const WorldCache& w = World();
    if (inverseDirty_) {
        world_.inverse = glm::inverse(w.matrix);
        inverseDirty_ = false;
    }
    return world_.inverse;
}

// With a parent at x = 4 and scale 2, unrotated, world x = 10 is stored as local (10 - 4) / 2 = 3.
void Transform::SetPosition(const Vector3& p) {
    if (auto* par = parent())
        SetLocalPosition(par->InverseTransformPoint(p));
    else
        SetLocalPosition(p);
}

void Transform::SetRotation(const Quaternion& q) {
    // Takes the parent's turn out: 120 degrees wanted under a parent turned 90 about the same axis
    // leaves 30.
    if (auto* p = parent())
        SetLocalRotation(glm::inverse(p->rotation()) * q);
    else
        SetLocalRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // The 1 as fourth component lets the translation apply; TransformDirection only rotates.
    return Vector3(World().matrix * Vector4(p, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(WorldInverse() * Vector4(p, 1));
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    if (worldSpace)
        SetPosition(position() + delta);
    else
        SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& e, bool worldSpace) {
    // The side of the product picks the axes: on the left the turn is about the world's, on the
    // right about the object's own.
    Quaternion q = math::Euler(e);
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    SetRotation(math::LookRotation(worldPoint - position(), worldUp));
}

// The rotation is written as Euler angles, not as the stored quaternion.
std::string Transform::DescribeJson() const {
    char buf[256];
    Vector3 e = localEulerAngles();
    std::snprintf(buf, sizeof buf,
                  "{\"localPosition\":[%g,%g,%g],\"localRotation\":[%g,%g,%g],\"localScale\":[%g,%g,%g]}",
                  localPosition_.x, localPosition_.y, localPosition_.z, e.x, e.y, e.z, localScale_.x,
                  localScale_.y, localScale_.z);
    return buf;
}

std::vector<std::unique_ptr<GameObject>>* Transform::SiblingList(GameObject* g) {
    // The parent is asked first, because a child carries its scene too but is not among that
    // scene's roots.
    if (auto* p = g->parent_) return &p->children_;
    if (auto* s = g->scene_) return &s->roots_;
    return nullptr;
}

}  // namespace eng

/*
 * Keeps a box as centre and half size and works out its corners on demand; points on a face count
 * as inside.
 */
#pragma once
// An axis-aligned box in world space.
#include "platform/core/math.h"

namespace eng {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};  // half the size

    Vector3 size() const { return extents * 2.f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(const Vector3& p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        // Boxes meet when their centres are no further apart than the summed extents on every
        // axis: extents 1 and 2 still touch at distance 3.
        Vector3 d = glm::abs(center - o.center), e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
};

}  // namespace eng

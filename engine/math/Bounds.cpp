/*
 * Builds, grows and queries boxes by working on their minimum and maximum corners, which SetMinMax
 * turns back into centre and half-size.
 */
#include "engine/math/Bounds.h"

#include <glm/common.hpp>

namespace eng {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

// Corners 2 and 6 on an axis give extent 2 and centre 4.
void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(glm::min(Min(), point), glm::max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 lo = Min();
    Vector3 hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// The boxes must overlap on all three axes; touching faces count.
bool Bounds::Intersects(const Bounds& o) const {
    Vector3 aMin = Min(), aMax = Max(), bMin = o.Min(), bMax = o.Max();
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y && aMin.z <= bMax.z &&
           aMax.z >= bMin.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const { return glm::clamp(point, Min(), Max()); }

// Zero for a point inside, as the clamp leaves it unchanged.
float Bounds::SqrDistance(const Vector3& point) const { return SqrMagnitude(ClosestPoint(point) - point); }

}  // namespace eng

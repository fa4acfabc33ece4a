/*
 * Stores a sphere's centre and radius and describes them as geometry; both setters store the value
 * before calling GeometryChanged, even when it is unchanged.
 */
#include "engine/physics/SphereCollider.h"

namespace eng {

void SphereCollider::SetCenter(const Vector3& center) {
    m_Center = center;
    GeometryChanged();
}

void SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    GeometryChanged();
}

ColliderGeometry SphereCollider::Geometry() const {
    ColliderGeometry geometry;
    geometry.shape = ColliderShape::Sphere;
    geometry.center = m_Center;
    geometry.radius = m_Radius;
    return geometry;
}

}  // namespace eng

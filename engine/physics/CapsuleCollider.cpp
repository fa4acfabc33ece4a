/*
 * Holds a capsule's measures and copies them into the geometry that bodies are built from; each
 * setter stores first, then asks for a rebuild.
 */
#include "engine/physics/CapsuleCollider.h"

namespace eng {

void CapsuleCollider::SetCenter(const Vector3& center) {
    m_Center = center;
    GeometryChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    m_Radius = radius;
    GeometryChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_Height = height;
    GeometryChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    m_Direction = axis;
    GeometryChanged();
}

ColliderGeometry CapsuleCollider::Geometry() const {
    ColliderGeometry geometry;
    geometry.shape = ColliderShape::Capsule;
    geometry.center = m_Center;
    geometry.radius = m_Radius;
    geometry.height = m_Height;
    // Passed on as set: building the shape clamps the axis to 0 to 2.
    geometry.direction = m_Direction;
    return geometry;
}

}  // namespace eng

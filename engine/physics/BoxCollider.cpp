/*
 * Holds a box in its object's space and describes it to the physics code, or as bounds in world
 * space. Setters store the value before GeometryChanged, because a rebuild reads Geometry at once.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/SceneObject.h"

#include <cmath>

namespace eng {

void BoxCollider::SetCenter(const Vector3& center) {
    m_Center = center;
    GeometryChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    m_Size = size;
    GeometryChanged();
}

ColliderGeometry BoxCollider::Geometry() const {
    ColliderGeometry geometry;
    geometry.shape = ColliderShape::Box;
    geometry.center = m_Center;
    geometry.size = m_Size;
    return geometry;
}

Bounds BoxCollider::WorldBounds() const {
    const Matrix4x4& toWorld = Owner().LocalToWorldMatrix();
    const Vector3 half = m_Size * 0.5f;
    Vector3 extents{0.0f};
    // Each world axis gathers the absolute reach of the three local half-edges.
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values stop opposite signs from cancelling: half-edges of 1 turned 45 degrees
        // about y reach 0.707 + 0.707 = 1.414 along x.
        for (int world = 0; world < 3; ++world) {
            extents[world] += std::abs(toWorld[axis][world]) * half[axis];
        }
    }
    return {Owner().TransformPoint(m_Center), extents};
}

}  // namespace eng

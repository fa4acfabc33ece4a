#include "engine/physics/BoxCollider.h"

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

}  // namespace eng

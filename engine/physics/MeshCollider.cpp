/*
 * Shares a mesh with the physics code as collider geometry; setting another rebuilds the body, and
 * a null mesh gives no shape.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/scene3d/Mesh.h"

namespace eng {

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    m_Mesh = std::move(mesh);
    GeometryChanged();
}

ColliderGeometry MeshCollider::Geometry() const {
    ColliderGeometry geometry;
    geometry.shape = ColliderShape::Mesh;
    geometry.mesh = m_Mesh;
    return geometry;
}

}  // namespace eng

#pragma once

#include "engine/physics/Collider.h"

#include <memory>

namespace eng {

// A static triangle mesh (the ground); a mesh that fails its check is logged and collides with nothing.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    ColliderGeometry Geometry() const override;

private:
    std::shared_ptr<const Mesh> m_Mesh;
};

}  // namespace eng

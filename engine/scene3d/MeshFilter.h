#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace eng {

class Mesh;

// Holds the mesh of its object (shared between objects that use the same data).
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace eng

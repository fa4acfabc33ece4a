#pragma once

#include "engine/math/Vector.h"
#include "engine/scene3d/Renderer.h"

#include <memory>
#include <vector>

namespace eng {

class Mesh;

// A thick line through a list of vertices in the strip object's local space. The vertices are replaced as
// a whole; the strip builds its mesh from them (one quad per segment) and draws nothing without one.
class VolumetricLineStrip : public Renderer {
    ENG_CLASS(VolumetricLineStrip, Renderer)
public:
    const std::vector<Vector3>& LineVertices() const { return m_LineVertices; }
    // Fewer than two vertices leave the strip without a mesh.
    void UpdateLineVertices(std::vector<Vector3> vertices);
    // Drops the mesh (and the vertices): nothing is drawn until new vertices come.
    void RemoveMesh();
    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    bool HasMesh() const { return m_Mesh != nullptr; }
    float LineWidth() const { return m_LineWidth; }
    void SetLineWidth(float width) { m_LineWidth = width; }
    const char* Kind() const override { return "volumetric line strip"; }

private:
    std::vector<Vector3> m_LineVertices;
    std::shared_ptr<Mesh> m_Mesh;
    float m_LineWidth = 1.0f;
};

ENG_OPERATIONS(VolumetricLineStrip)

}  // namespace eng

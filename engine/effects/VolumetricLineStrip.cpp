#include "engine/effects/VolumetricLineStrip.h"

#include "engine/scene3d/Mesh.h"

namespace eng {

void VolumetricLineStrip::UpdateLineVertices(std::vector<Vector3> vertices) {
    m_LineVertices = std::move(vertices);
    const std::size_t count = m_LineVertices.size();
    if (count < 2 || count * 2 > Mesh::kMaxVertices) {
        m_Mesh.reset();
        return;
    }
    // Each point is doubled; the shader pushes the pair apart by the width, facing the camera, so the
    // mesh carries the point twice with the side in the texture coordinate.
    std::vector<Vector3> meshVertices;
    std::vector<Vector2> uv;
    meshVertices.reserve(count * 2);
    uv.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(count - 1);
        meshVertices.push_back(m_LineVertices[i]);
        meshVertices.push_back(m_LineVertices[i]);
        uv.push_back({along, 0.0f});
        uv.push_back({along, 1.0f});
    }
    std::vector<int> triangles;
    triangles.reserve((count - 1) * 6);
    for (std::size_t k = 0; k + 1 < count; ++k) {
        const int a = static_cast<int>(2 * k);
        triangles.insert(triangles.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    if (!m_Mesh) {
        m_Mesh = std::make_shared<Mesh>();
        m_Mesh->name = "VolumetricLineStrip";
    }
    m_Mesh->Clear();
    m_Mesh->SetVertices(std::move(meshVertices));
    m_Mesh->SetUv(std::move(uv));
    m_Mesh->SetTriangles(std::move(triangles));
    m_Mesh->RecalculateBounds();
}

void VolumetricLineStrip::RemoveMesh() {
    m_LineVertices.clear();
    m_Mesh.reset();
}

}  // namespace eng

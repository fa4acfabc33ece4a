#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

// Mesh data as built by code (trails, ground plans) or loaded with a model: vertices with optional normals,
// colours and texture coordinates, and one triangle list per sub-mesh. Nothing is drawn; colliders and the
// navigation mesh builder read the triangles.
class Mesh {
public:
    static constexpr std::size_t kMaxVertices = 1u << 20;
    static constexpr std::size_t kMaxSubMeshes = 64;

    std::string name;

    const std::vector<Vector3>& Vertices() const { return m_Vertices; }
    void SetVertices(std::vector<Vector3> vertices) { m_Vertices = std::move(vertices); }
    const std::vector<Vector3>& Normals() const { return m_Normals; }
    void SetNormals(std::vector<Vector3> normals) { m_Normals = std::move(normals); }
    const std::vector<Color>& Colors() const { return m_Colors; }
    void SetColors(std::vector<Color> colors) { m_Colors = std::move(colors); }
    const std::vector<Vector2>& Uv() const { return m_Uv; }
    void SetUv(std::vector<Vector2> uv) { m_Uv = std::move(uv); }

    int SubMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
    // Fewer sub-meshes drops the last ones; more adds empty ones (at most kMaxSubMeshes).
    void SetSubMeshCount(int count);
    // A sub-mesh's vertex indices, three per triangle; empty for one out of range.
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Refused (false, logged) when the sub-mesh is out of range, the count is not a multiple of three or an
    // index is outside the vertices.
    bool SetTriangles(std::vector<int> triangles, int subMesh = 0);
    // Every sub-mesh's triangles in order.
    std::vector<int> Triangles() const;

    const Bounds& GetBounds() const { return m_Bounds; }
    // Bounds set by hand stand until the next recalculation (a mesh that moves its vertices every frame
    // keeps one large box instead of measuring).
    void SetBounds(const Bounds& bounds) { m_Bounds = bounds; }
    void RecalculateBounds();
    // Area-weighted face normals per vertex.
    void RecalculateNormals();
    void Clear();

    // Empty when the data is sound; otherwise what is wrong (sizes, indices, non-numbers).
    std::string Validate() const;

private:
    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Color> m_Colors;
    std::vector<Vector2> m_Uv;
    std::vector<std::vector<int>> m_SubMeshes{1};
    Bounds m_Bounds;
};

}  // namespace eng

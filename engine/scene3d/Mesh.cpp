/*
 * Builds and checks triangle mesh data held as per-vertex lists plus one index list per sub-mesh.
 * SetTriangles checks indices against the vertices present at that moment, so vertices go in
 * first; it then refreshes the bounds. Replacing the vertices later re-checks nothing and leaves
 * bounds and normals as they were, which is why RecalculateNormals tests indices again and
 * Validate goes over the whole mesh.
 */
#include "engine/scene3d/Mesh.h"

#include "engine/core/Log.h"

#include <fmt/core.h>

#include <cmath>

namespace eng {
namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void Mesh::SetSubMeshCount(int count) {
    // The count is held between 1 and kMaxSubMeshes: 0 gives 1 and 100 gives 64.
    const auto wanted = static_cast<std::size_t>(std::max(1, count));
    m_SubMeshes.resize(std::min(wanted, kMaxSubMeshes));
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // The static empty list gives the returned reference something lasting to point at when the
    // index is out of range.
    static const std::vector<int> none;
    return subMesh >= 0 && subMesh < SubMeshCount() ? m_SubMeshes[static_cast<std::size_t>(subMesh)] : none;
}

bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Log::Error("Mesh {}: no sub-mesh {}", name, subMesh);
        return false;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh {}: {} triangle indices is not a multiple of 3", name, triangles.size());
        return false;
    }
    for (int index : triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= m_Vertices.size()) {
            Log::Error("Mesh {}: triangle index {} is outside the {} vertices", name, index,
                       m_Vertices.size());
            return false;
        }
    }
    // Reached after every check has passed, so a refused call leaves the old list and bounds
    // untouched.
    m_SubMeshes[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    RecalculateBounds();
    return true;
}

std::vector<int> Mesh::Triangles() const {
    std::vector<int> all;
    for (const auto& triangles : m_SubMeshes) {
        all.insert(all.end(), triangles.begin(), triangles.end());
    }
    return all;
}

void Mesh::RecalculateBounds() {
    if (m_Vertices.empty()) {
        m_Bounds = {};
        return;
    }
    // Both corners start at a real vertex, since starting at zero would pull the origin into the
    // box. Vertices that no triangle uses count as well.
    Vector3 min = m_Vertices.front();
    Vector3 max = min;
    for (const Vector3& v : m_Vertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    m_Bounds = Bounds::FromMinMax(min, max);
}

void Mesh::RecalculateNormals() {
    m_Normals.assign(m_Vertices.size(), Vector3(0.0f));
    for (const auto& triangles : m_SubMeshes) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const auto a = static_cast<std::size_t>(triangles[i]);
            const auto b = static_cast<std::size_t>(triangles[i + 1]);
            const auto c = static_cast<std::size_t>(triangles[i + 2]);
            // A negative index became a huge size_t in the casts above, so one comparison catches
            // both ends.
            if (a >= m_Vertices.size() || b >= m_Vertices.size() || c >= m_Vertices.size()) {
                continue;
            }
            // Clockwise triangles face the viewer in a left-handed space.
            const Vector3 face = Cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
            // The cross product is added at full length, which is twice the triangle's area, so
            // larger triangles pull the shared normal further their way.
            m_Normals[a] += face;
            m_Normals[b] += face;
            m_Normals[c] += face;
        }
    }
    for (Vector3& normal : m_Normals) {
        normal = Normalized(normal);
    }
}

void Mesh::Clear() {
    m_Vertices.clear();
    m_Normals.clear();
    m_Colors.clear();
    m_Uv.clear();
    // One empty sub-mesh stays, so SetTriangles with its default sub-mesh 0 works right after a
    // clear.
    m_SubMeshes.assign(1, {});
    m_Bounds = {};
}

// Stops at the first problem and describes that one, so a mesh with several needs another call
// after each repair.
std::string Mesh::Validate() const {
    const std::size_t count = m_Vertices.size();
    if (count > kMaxVertices) {
        return fmt::format("mesh {}: {} vertices is more than {}", name, count, kMaxVertices);
    }
    if ((!m_Normals.empty() && m_Normals.size() != count) ||
        (!m_Colors.empty() && m_Colors.size() != count) || (!m_Uv.empty() && m_Uv.size() != count)) {
        return fmt::format("mesh {}: normals, colours and uvs must be empty or one per vertex", name);
    }
    for (const Vector3& v : m_Vertices) {
        if (!Finite(v)) {
            return fmt::format("mesh {}: a vertex is not a number", name);
        }
    }
    for (const auto& triangles : m_SubMeshes) {
        if (triangles.size() % 3 != 0) {
            return fmt::format("mesh {}: a sub-mesh's index count is not a multiple of 3", name);
        }
        for (int index : triangles) {
            if (index < 0 || static_cast<std::size_t>(index) >= count) {
                return fmt::format("mesh {}: triangle index {} is outside the {} vertices", name, index,
                                   count);
            }
        }
    }
    return {};
}

}  // namespace eng

#pragma once

#include "engine/math/Vector.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace eng {

// The one navigation mesh of the field (Recast and Detour), built from the ground's triangles; agents walk
// on it. A new build replaces the old one and the agents join it again where they stand.
class NavMesh {
public:
    static constexpr std::size_t kMaxTriangles = 1u << 20;

    // Given triangles (three indices each into the vertices); false, logged, when the data is bad or nothing
    // walkable comes out.
    static bool Build(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                      const NavMeshBuildSettings& settings = {});
    // The meshes (mesh filters) of active objects on the named layers, in world space.
    static bool BuildFromScene(std::initializer_list<std::string_view> groundLayers,
                               const NavMeshBuildSettings& settings = {});
    static void Clear();
    static bool HasMesh();
    // Counts the meshes made and cleared: a point grounded on the mesh stays valid while it is unchanged.
    static std::uint64_t Revision();
    static const NavMeshBuildSettings& Settings();

    // The nearest point of the mesh within the distance of the source.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance);
    // Walks the mesh surface from source towards target: true, with the point, when an edge stops it first.
    static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit);
    // The corners from source to target; true when a path (complete or partial) exists.
    static bool CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path);
    // The status CalculatePath gives (PathInvalid where it gives false), without working out the corners.
    static NavMeshPathStatus PathStatus(const Vector3& source, const Vector3& target);
};

}  // namespace eng

#pragma once

#include <cstdint>

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;

namespace eng {

// The Detour objects behind NavMesh, for the agents' crowd (engine .cpp files only).
class NavMeshData {
public:
    static dtNavMesh* Mesh();
    static dtNavMeshQuery* Query();
    static dtCrowd* Crowd();
    // Half extents of the box in which a point looks for the mesh under it.
    static const float* SearchExtents();
};

}  // namespace eng

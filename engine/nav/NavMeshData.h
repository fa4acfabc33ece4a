#pragma once

#include <cstdint>

#include "engine/nav/NavMesh.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace eng {

// The Detour objects behind NavMesh, for the agents' crowd (engine .cpp files only).
class NavMeshData {
public:
    static dtNavMesh* Mesh();
    static dtNavMeshQuery* Query();
    static dtCrowd* Crowd();
    // Half extents of the box in which a point looks for the mesh under it.
    static const float* SearchExtents();
    // The polygon nearest a finite point within that box, and the nearest point on it; 0 off the mesh or
    // without one.
    static std::uint32_t NearestPoly(const Vector3& point, float* nearest);
    // The queries' filter: every polygon at cost 1. One for all, since making one sets its 64 area costs
    // and the agents ask for nearest polygons and paths several times a frame.
    static const dtQueryFilter& Filter();
    // NavMesh::PathStatus between two polygons (non-zero) and the nearest points on them, both found with
    // NearestPoly.
    static NavMeshPathStatus PathStatusBetween(std::uint32_t sourceRef, const float* sourcePoint,
                                               std::uint32_t targetRef, const float* targetPoint);
};

}  // namespace eng

/*
 * Builds simple meshes whose triangles index a shared vertex list, with normals computed once both
 * are set.
 */
#include "engine/testing/MeshShapes.h"

#include "engine/scene3d/Mesh.h"

namespace eng::testing {

std::shared_ptr<Mesh> PlaneMesh(float sizeX, float sizeZ) {
    const float x = sizeX * 0.5f;
    const float z = sizeZ * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "plane";
    mesh->SetVertices({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}});
    // Clockwise seen from above: from (-x, -z) to (-x, z) to (x, z).
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> BoxMesh(const Vector3& size) {
    const float x = size.x * 0.5f;
    // Not halved like x and z, because the box stands on y = 0.
    const float y = size.y;
    const float z = size.z * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "box";
    // Vertices 0-3 are the bottom, and i + 4 lies directly above i.
    mesh->SetVertices(
        {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}});
    // Each face clockwise seen from outside.
    mesh->SetTriangles({4, 5, 6, 4, 6, 7, 0, 2, 1, 0, 3, 2, 0, 4, 7, 0, 7, 3,
                        2, 6, 5, 2, 5, 1, 1, 5, 4, 1, 4, 0, 3, 7, 6, 3, 6, 2});
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace eng::testing

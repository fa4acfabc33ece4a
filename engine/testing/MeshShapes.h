#pragma once

#include "engine/math/Vector.h"

#include <memory>

namespace eng {
class Mesh;
}

namespace eng::testing {

// A flat ground of the size centred on the origin, facing up.
std::shared_ptr<Mesh> PlaneMesh(float sizeX, float sizeZ);
// A closed box of the size standing on y = 0, centred on x and z.
std::shared_ptr<Mesh> BoxMesh(const Vector3& size);

}  // namespace eng::testing

#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene3d/Renderer.h"

#include <vector>

namespace eng {

// A lightning bolt drawn from path point to path point, in list order, while enabled. The points are
// objects that the bolt's owners move; a destroyed point drops out of the path.
class LightningBolt : public Renderer {
    ENG_CLASS(LightningBolt, Renderer)
public:
    std::vector<Ref<SceneObject>>& PathPoints() { return m_PathPoints; }
    const std::vector<Ref<SceneObject>>& PathPoints() const { return m_PathPoints; }
    void AddPathPoint(SceneObject* point);
    // Removes every entry of that object; false when it was not listed.
    bool RemovePathPoint(const SceneObject* point);
    // World positions of the points that still exist, in path order.
    std::vector<Vector3> PathPositions() const;
    const char* Kind() const override { return "lightning"; }

private:
    std::vector<Ref<SceneObject>> m_PathPoints;
};

ENG_OPERATIONS(LightningBolt)

}  // namespace eng

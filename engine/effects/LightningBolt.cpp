/*
 * Keeps the bolt's list of path objects through references and turns it into positions on demand,
 * so moved or destroyed points need no bookkeeping here.
 */
#include "engine/effects/LightningBolt.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace eng {

void LightningBolt::AddPathPoint(SceneObject* point) {
    if (point != nullptr) {
        m_PathPoints.emplace_back(point);
    }
}

bool LightningBolt::RemovePathPoint(const SceneObject* point) {
    // Passing null removes the entries whose object is gone, since those read as null too.
    const auto removed =
        std::erase_if(m_PathPoints, [point](const Ref<SceneObject>& entry) { return entry.Get() == point; });
    return removed > 0;
}

std::vector<Vector3> LightningBolt::PathPositions() const {
    std::vector<Vector3> positions;
    positions.reserve(m_PathPoints.size());
    for (const Ref<SceneObject>& point : m_PathPoints) {
        if (const SceneObject* object = point.Get()) {
            positions.push_back(object->Position());
        }
    }
    return positions;
}

}  // namespace eng

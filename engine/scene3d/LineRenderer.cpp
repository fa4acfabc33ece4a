/*
 * Edits the point list by index, ignoring writes outside it and answering such reads with the
 * origin.
 */
#include "engine/scene3d/LineRenderer.h"

#include <algorithm>

namespace eng {

void LineRenderer::SetPositionCount(int count) {
    // A negative count is raised to 0 before the cast, which would otherwise turn -1 into a huge
    // size.
    m_Positions.resize(static_cast<std::size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < PositionCount()) {
        m_Positions[static_cast<std::size_t>(index)] = position;
    }
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        return Vector3(0.0f);
    }
    return m_Positions[static_cast<std::size_t>(index)];
}

}  // namespace eng

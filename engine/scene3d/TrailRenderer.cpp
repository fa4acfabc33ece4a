/*
 * Ages the trail and extends it once per late update.
 */
#include "engine/scene3d/TrailRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

void TrailRenderer::LateUpdate() {
    double now = Time::TimeSinceStart();
    // Expiry comes before the emitting check, so a trail that stopped emitting still shrinks until
    // it is empty.
    std::erase_if(m_Points, [&](const Point& p) { return now - p.time > m_Time; });
    if (!m_Emitting) {
        return;
    }
    Vector3 position = Owner().Position();
    if (m_Points.empty() || Distance(m_Points.back().position, position) >= m_MinVertexDistance) {
        m_Points.push_back({position, now});
    }
}

}  // namespace eng

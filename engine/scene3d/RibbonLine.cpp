/*
 * Turns the point list into two parallel arrays, so vertices 2i and 2i+1 and their colours belong
 * to point i.
 */
#include "engine/scene3d/RibbonLine.h"

namespace eng {

void RibbonLine::Rebuild() {
    m_Vertices.clear();
    m_VertexColors.clear();
    const std::size_t count = m_Points.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Each point's edges stand across the ribbon's direction there, in the ground plane.
        const Vector3& prev = m_Points[i == 0 ? 0 : i - 1].position;
        // An end point stands in for its missing neighbour, so its direction comes from its one
        // segment.
        const Vector3& next = m_Points[i + 1 < count ? i + 1 : i].position;
        Vector3 dir = next - prev;
        dir.y = 0.0f;
        Vector3 side(0.0f);
        if (SqrMagnitude(dir) > 0.0f) {
            const Vector3 n = dir / Magnitude(dir);
            // Heading +x with width 2 gives side (0, 0, 1). Without a ground direction both
            // vertices fall on the point.
            side = Vector3(-n.z, 0.0f, n.x) * (m_Points[i].width * 0.5f);
        }
        m_Vertices.push_back(m_Points[i].position - side);
        m_Vertices.push_back(m_Points[i].position + side);
        m_VertexColors.push_back(m_Points[i].color);
        m_VertexColors.push_back(m_Points[i].color);
    }
    ++m_RebuildCount;
}

}  // namespace eng

#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <vector>

namespace eng {

// A flat ribbon through a list of points, each with its own width, colour and rounding, kept as data: the
// mesh (two edge vertices per point, in the ground plane) is rebuilt only when asked.
class RibbonLine : public Component {
public:
    struct Point {
        Vector3 position{0.0f};
        float width = 1.0f;
        Color color = Color::White();
        float rounding = 0.0f;
    };

    std::vector<Point>& Points() { return m_Points; }
    const std::vector<Point>& Points() const { return m_Points; }
    void SetPoints(std::vector<Point> points) { m_Points = std::move(points); }
    // Rebuilds the mesh from the points.
    void Rebuild();
    const std::vector<Vector3>& Vertices() const { return m_Vertices; }
    const std::vector<Color>& VertexColors() const { return m_VertexColors; }
    int RebuildCount() const { return m_RebuildCount; }

private:
    std::vector<Point> m_Points;
    std::vector<Vector3> m_Vertices;
    std::vector<Color> m_VertexColors;
    int m_RebuildCount = 0;
};

}  // namespace eng

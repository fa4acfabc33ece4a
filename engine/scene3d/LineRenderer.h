/*
 * Holds a line's points, widths, colours and space flag for other code to read; the setters store
 * values without checking them against each other. The point list can be replaced whole, or sized
 * first with SetPositionCount and then filled by index.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene3d/Renderer.h"

#include <vector>

namespace eng {

// A line through points, kept as data.
class LineRenderer : public Renderer {
public:
    const std::vector<Vector3>& Positions() const { return m_Positions; }
    void SetPositions(std::vector<Vector3> positions) { m_Positions = std::move(positions); }
    // Signed, so it compares directly with the int indexes of SetPosition and GetPosition.
    int PositionCount() const { return static_cast<int>(m_Positions.size()); }
    // Growing keeps the points; new ones are at the origin.
    void SetPositionCount(int count);
    // An index outside the current count is ignored, so the count has to be set before the points.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    bool UseWorldSpace() const { return m_WorldSpace; }
    void SetUseWorldSpace(bool world) { m_WorldSpace = world; }
    float StartWidth() const { return m_StartWidth; }
    float EndWidth() const { return m_EndWidth; }
    void SetWidth(float start, float end) {
        m_StartWidth = start;
        m_EndWidth = end;
    }
    Color StartColor() const { return m_StartColor; }
    Color EndColor() const { return m_EndColor; }
    void SetColors(const Color& start, const Color& end) {
        m_StartColor = start;
        m_EndColor = end;
    }
    const char* Kind() const override { return "line"; }

private:
    std::vector<Vector3> m_Positions;
    bool m_WorldSpace = true;
    float m_StartWidth = 1.0f;
    float m_EndWidth = 1.0f;
    Color m_StartColor = Color::White();
    Color m_EndColor = Color::White();
};

}  // namespace eng

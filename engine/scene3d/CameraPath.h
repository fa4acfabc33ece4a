#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <vector>

namespace eng {

// A camera path: a Catmull-Rom spline through control points placed in the scene, each with a field of
// view. Percentages (0..1) are normalised by arc length, so equal steps of percentage are equal distances
// along the path. Points are in world space.
class CameraPath : public Component {
public:
    struct ControlPoint {
        Vector3 position{0.0f};
        float fieldOfView = 60.0f;
    };

    const std::vector<ControlPoint>& Points() const { return m_Points; }
    void SetPoints(std::vector<ControlPoint> points);
    float Length() const { return m_Length; }

    // The percentage of the path point nearest to a world position: a coarse scan of evenly spaced
    // percentages, then the given number of refinement passes, each ten times finer around the best so far.
    float GetNearestPoint(const Vector3& world, int refinements = 3) const;
    Vector3 GetPathPosition(float percentage) const;
    // The normalised tangent at a percentage (forward along the path).
    Vector3 GetPathDirection(float percentage) const;
    float GetPathFOV(float percentage) const;

private:
    // Spline parameter (segment index plus fraction) of an arc-length percentage.
    float ParameterAt(float percentage) const;
    Vector3 Evaluate(float parameter) const;
    void BuildArcTable();

    std::vector<ControlPoint> m_Points;
    // Arc length reached at evenly spaced spline parameters.
    std::vector<float> m_ArcTable;
    float m_Length = 0.0f;
};

}  // namespace eng

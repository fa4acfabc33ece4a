#pragma once

#include "engine/scene3d/Renderer.h"

#include <vector>

namespace eng {

// A trail behind a moving object: the positions it passed through in the last Time() seconds.
class TrailRenderer : public Renderer {
    ENG_CLASS(TrailRenderer, Renderer)
public:
    struct Point {
        Vector3 position{0.0f};
        double time = 0.0;
    };

    float Time() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    // Minimum distance moved before a new point is added.
    float MinVertexDistance() const { return m_MinVertexDistance; }
    void SetMinVertexDistance(float distance) { m_MinVertexDistance = distance; }
    bool Emitting() const { return m_Emitting; }
    void SetEmitting(bool emitting) { m_Emitting = emitting; }
    const std::vector<Point>& Points() const { return m_Points; }
    int PositionCount() const { return static_cast<int>(m_Points.size()); }
    void Clear() { m_Points.clear(); }
    const char* Kind() const override { return "trail"; }

    void LateUpdate() override;

private:
    float m_Time = 5.0f;
    float m_MinVertexDistance = 0.1f;
    bool m_Emitting = true;
    std::vector<Point> m_Points;
};

ENG_OPERATIONS(TrailRenderer, ENG_OP(Clear))

}  // namespace eng

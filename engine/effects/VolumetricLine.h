#pragma once

#include "engine/math/Vector.h"
#include "engine/scene3d/Renderer.h"

namespace eng {

// A thick line from a start to an end point, both in the line object's local space; shown while enabled.
class VolumetricLine : public Renderer {
    ENG_CLASS(VolumetricLine, Renderer)
public:
    const Vector3& StartPos() const { return m_StartPos; }
    void SetStartPos(const Vector3& position) { m_StartPos = position; }
    const Vector3& EndPos() const { return m_EndPos; }
    void SetEndPos(const Vector3& position) { m_EndPos = position; }
    float LineWidth() const { return m_LineWidth; }
    void SetLineWidth(float width) { m_LineWidth = width; }
    const char* Kind() const override { return "volumetric line"; }

private:
    Vector3 m_StartPos{0.0f};
    Vector3 m_EndPos{0.0f, 0.0f, 1.0f};
    float m_LineWidth = 1.0f;
};

ENG_OPERATIONS(VolumetricLine)

}  // namespace eng

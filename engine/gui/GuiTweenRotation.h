#pragma once

#include "engine/gui/GuiTweener.h"
#include "engine/math/Vector.h"

namespace eng {

// Turns its object between two local Euler rotations (degrees), component by component.
class GuiTweenRotation : public GuiTweener {
public:
    const Vector3& From() const { return m_From; }
    const Vector3& To() const { return m_To; }
    void SetFrom(const Vector3& degrees) { m_From = degrees; }
    void SetTo(const Vector3& degrees) { m_To = degrees; }

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    Vector3 m_From{0.0f};
    Vector3 m_To{0.0f};
};

}  // namespace eng

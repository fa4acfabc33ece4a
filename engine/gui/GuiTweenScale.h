#pragma once

#include "engine/gui/GuiTweener.h"
#include "engine/math/Vector.h"

namespace eng {

// Scales its object from one local scale to another.
class GuiTweenScale : public GuiTweener {
public:
    const Vector3& From() const { return m_From; }
    const Vector3& To() const { return m_To; }
    void SetFrom(const Vector3& scale) { m_From = scale; }
    void SetTo(const Vector3& scale) { m_To = scale; }

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    Vector3 m_From{1.0f};
    Vector3 m_To{1.0f};
};

}  // namespace eng

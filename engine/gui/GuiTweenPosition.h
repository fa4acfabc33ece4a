#pragma once

#include "engine/gui/GuiTweener.h"
#include "engine/math/Vector.h"

namespace eng {

// Moves its object from one local (or world) position to another.
class GuiTweenPosition : public GuiTweener {
public:
    const Vector3& From() const { return m_From; }
    const Vector3& To() const { return m_To; }
    void SetFrom(const Vector3& position) { m_From = position; }
    void SetTo(const Vector3& position) { m_To = position; }
    bool WorldSpace() const { return m_World; }
    void SetWorldSpace(bool world) { m_World = world; }

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    Vector3 m_From{0.0f};
    Vector3 m_To{0.0f};
    bool m_World = false;
};

}  // namespace eng

#pragma once

#include "engine/gui/GuiTweener.h"
#include "engine/math/Color.h"

namespace eng {

// Tints the widget on its object from one colour to another.
class GuiTweenColor : public GuiTweener {
public:
    const Color& From() const { return m_From; }
    const Color& To() const { return m_To; }
    void SetFrom(const Color& color) { m_From = color; }
    void SetTo(const Color& color) { m_To = color; }

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    Color m_From = Color::White();
    Color m_To = Color::White();
};

}  // namespace eng

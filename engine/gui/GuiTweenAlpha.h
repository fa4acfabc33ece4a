#pragma once

#include "engine/core/Object.h"
#include "engine/gui/GuiTweener.h"

namespace eng {

class GuiWidget;

// Fades the widget or panel on its object from one alpha to another.
class GuiTweenAlpha : public GuiTweener {
public:
    float From() const { return m_From; }
    float To() const { return m_To; }
    void SetFrom(float alpha) { m_From = alpha; }
    void SetTo(float alpha) { m_To = alpha; }
    float Value() const;
    void SetValue(float alpha);

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    GuiWidget* Target() const;

    mutable Ref<GuiWidget> m_Widget;
    float m_From = 1.0f;
    float m_To = 1.0f;
};

}  // namespace eng

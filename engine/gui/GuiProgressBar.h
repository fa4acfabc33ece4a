#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiCallback.h"
#include "engine/gui/GuiDumpable.h"

#include <vector>

namespace eng {

class GuiWidget;

// A bar showing a value from 0 to 1 through its foreground: a filled sprite gets the value as its fill
// amount, any other widget is sized to that share of the bar's own widget (its background). An optional
// thumb object is placed at the end of the fill. Every change of value runs the change callbacks.
class GuiProgressBar : public Component, public GuiDumpable {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return m_Value; }
    // Clamped to 0..1 and snapped to the steps.
    void SetValue(float value);
    // 0 or 1: continuous; otherwise the number of positions, both ends included.
    int NumberOfSteps() const { return m_Steps; }
    void SetNumberOfSteps(int steps);
    FillDirection GetFillDirection() const { return m_Direction; }
    void SetFillDirection(FillDirection direction);
    GuiWidget* Foreground() const { return m_Foreground.Get(); }
    void SetForeground(GuiWidget* widget);
    SceneObject* Thumb() const { return m_Thumb.Get(); }
    void SetThumb(SceneObject* thumb);
    bool IsHorizontal() const {
        return m_Direction == FillDirection::LeftToRight || m_Direction == FillDirection::RightToLeft;
    }
    bool IsInverted() const {
        return m_Direction == FillDirection::RightToLeft || m_Direction == FillDirection::TopToBottom;
    }

    std::vector<GuiCallback> onChange;
    // The bar whose change callbacks are running.
    static GuiProgressBar* Current() { return sm_Current; }

    // Shows the value on the foreground and the thumb.
    void ForceUpdate();

    void Start() override { ForceUpdate(); }

    const char* DumpKind() const override { return "progress"; }
    void DumpFields(std::string& out) const override;

protected:
    // The widget on the bar's own object, whose rectangle is the full bar.
    GuiWidget* Background() const;

private:
    float Snap(float value) const;

    float m_Value = 1.0f;
    int m_Steps = 0;
    FillDirection m_Direction = FillDirection::LeftToRight;
    Ref<GuiWidget> m_Foreground;
    Ref<SceneObject> m_Thumb;
    static inline GuiProgressBar* sm_Current = nullptr;
};

}  // namespace eng

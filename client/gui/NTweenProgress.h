#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace eng {
class GuiLabel;
class GuiProgressBar;
}  // namespace eng

// Runs an experience bar from a level and position to a target level and position on game time, wrapping
// once per level passed and stopping at the highest level; a level label and a percent label follow.
class NTweenProgress : public eng::Component {
    ENG_CLASS(NTweenProgress, eng::Component)
public:
    eng::Ref<eng::GuiProgressBar> m_Slider;
    eng::Ref<eng::GuiLabel> m_Label;
    eng::Ref<eng::GuiLabel> m_Label_Progress;
    int m_From = 0;
    int m_To = 0;
    int m_Max = 0;
    float m_CurPos = 0.0f;
    float m_ToPos = 0.0f;
    float m_SliderSpeed = 1.2f;

    // Applies the values at the end of this frame, after a wait of game time when it is above 0.
    void Set(int from, int to, int max, float curpos, float topos, float fWaitTime);
    float Value() const;
    void SetValue(float value);

    void Update() override;

private:
    eng::Task SetCo(int from, int to, int max, float curpos, float topos, float fWaitTime);
    void ShowLevel();
};

ENG_OPERATIONS(NTweenProgress)

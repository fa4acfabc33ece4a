/*
 * Switches a choice's button on or off and restarts its fade from fully transparent each time,
 * even when the state has not changed.
 */
#include "client/tutorial/cutscene/NCutSceneTalkGui.h"

#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiTweenAlpha.h"

void NCutSceneTalkGui::ButtonEnable(bool enabled) {
    if (eng::GuiButton* button = m_BtnSelect.Get()) {
        button->SetIsEnabled(enabled);
    }
    if (eng::GuiTweenAlpha* fade = m_TwAlpha.Get()) {
        fade->SetFrom(0.0f);
        fade->SetTo(enabled ? 1.0f : 0.4f);
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

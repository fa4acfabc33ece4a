/*
 * Turns a held button into clicks on the wait-time dialog, as many per frame as the repeater
 * reports due.
 */
#include "client/battle/units/macro/NSkillMacroTimeControlGui.h"

#include "client/battle/units/macro/NPanelSkillMacroTimeDlg.h"
#include "client/base/NUtil.h"

void NSkillMacroTimeControlGui::Update() {
    for (int steps = m_Repeat.Tick(NUtil::UnscaledDeltaTime()); steps > 0; --steps) {
        // Looked up again for each step, so the loop ends if a click closes the dialog.
        NPanelSkillMacroTimeDlg* dialog = NPanelSkillMacroTimeDlg::sm_Instance.Get();
        if (dialog == nullptr) {
            return;
        }
        if (m_IsUp) {
            dialog->OnClick_TimeUp();
        } else {
            dialog->OnClick_TimeDn();
        }
    }
}

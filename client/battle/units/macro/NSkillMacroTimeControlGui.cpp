#include "client/battle/units/macro/NSkillMacroTimeControlGui.h"

#include "client/base/NUtil.h"
#include "client/heroes/NPanelSkillMacroTimeDlg.h"

void NSkillMacroTimeControlGui::Update() {
    for (int steps = m_Repeat.Tick(NUtil::UnscaledDeltaTime()); steps > 0; --steps) {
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

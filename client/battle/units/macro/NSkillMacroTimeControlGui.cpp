#include "client/battle/units/macro/NSkillMacroTimeControlGui.h"

#include "client/app/NUtil.h"
#include "client/heroes/NPanelSkillMacroTimeDlg.h"

void NSkillMacroTimeControlGui::OnPress(bool isPressed) {
    m_Press = isPressed;
    if (isPressed) {
        m_ProcTime = 0.0f;
    }
}

void NSkillMacroTimeControlGui::Update() {
    if (!m_Press) {
        return;
    }
    m_ProcTime += NUtil::UnscaledDeltaTime();
    if (m_ProcTime < kRepeatSeconds) {
        return;
    }
    m_ProcTime = 0.0f;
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

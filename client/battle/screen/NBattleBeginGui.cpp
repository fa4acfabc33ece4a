/*
 * Adds up unscaled frame time and closes the panel once m_CloseTime is reached.
 */
#include "client/battle/screen/NBattleBeginGui.h"

#include "client/base/NUtil.h"

void NBattleBeginGui::Update() {
    m_ProcTime += NUtil::UnscaledDeltaTime();
    if (!m_WillClose && m_ProcTime >= m_CloseTime) {
        OnClick_Close();
    }
}

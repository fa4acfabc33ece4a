/*
 * Edits the wait time of one macro slot directly in that slot's record, with no copy and no
 * separate save step. The buttons all go through SetWait, which limits the value, stores it and
 * redraws the label.
 */
#include "client/heroes/NPanelSkillMacroTimeDlg.h"

#include "client/battle/units/macro/NSkillMacroGui.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NPanelSkillMacroTimeDlg::Awake() {
    sm_Instance = eng::Ref<NPanelSkillMacroTimeDlg>(this);
}

void NPanelSkillMacroTimeDlg::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

NetSkillMacroInfo* NPanelSkillMacroTimeDlg::SkillMacroInfo() const {
    NSkillMacroGui* slot = m_Slot.Get();
    return slot != nullptr ? &slot->SkillMacroInfo() : nullptr;
}

void NPanelSkillMacroTimeDlg::SetSkillMacroInfo(NSkillMacroGui* slot) {
    m_Slot = eng::Ref<NSkillMacroGui>(slot);
    // Writing the present value back draws the label and also pulls a value above the maximum into
    // range.
    SetWait(Wait());
}

int NPanelSkillMacroTimeDlg::Wait() const {
    const NetSkillMacroInfo* info = SkillMacroInfo();
    return info != nullptr ? info->macro_wait_sec : 0;
}

void NPanelSkillMacroTimeDlg::SetWait(int seconds) {
    NetSkillMacroInfo* info = SkillMacroInfo();
    if (info == nullptr) {
        return;
    }
    // Clamping comes before the narrowing cast: one step down from 0 gives -1, which is stored as
    // 0 instead of wrapping to 255.
    info->macro_wait_sec = static_cast<std::uint8_t>(std::clamp(seconds, kMinWaitSec, kMaxWaitSec));
    if (eng::GuiLabel* label = m_TxTime.Get()) {
        label->SetText(eng::TextFormat::Format("{0} sec", static_cast<int>(info->macro_wait_sec)));
    }
}

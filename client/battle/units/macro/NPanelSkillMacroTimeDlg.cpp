/*
 * Runs the wait dialog for one macro position. SetSkillMacroInfo binds the position and remembers
 * its wait; the step, default and maximum buttons all go through SetWait, which writes into the
 * bound entry and redraws the label. OnClick_Apply compares against the remembered wait to tell
 * whether there is a change to pass on.
 */
#include "client/battle/units/macro/NPanelSkillMacroTimeDlg.h"

#include "client/battle/units/macro/NPanelSkillMacroDlg.h"
#include "client/battle/units/macro/NSkillMacroGui.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

void NPanelSkillMacroTimeDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelSkillMacroTimeDlg>(this);
}

void NPanelSkillMacroTimeDlg::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

// Looked up through m_Slot on each call, so no pointer to the entry is kept; null means there is
// no position to edit, and Wait then gives 0.
NetSkillMacroInfo* NPanelSkillMacroTimeDlg::SkillMacroInfo() const {
    NSkillMacroGui* slot = m_Slot.Get();
    return slot != nullptr ? &slot->SkillMacroInfo() : nullptr;
}

void NPanelSkillMacroTimeDlg::SetSkillMacroInfo(NSkillMacroGui* slot) {
    m_Slot = eng::Ref<NSkillMacroGui>(slot);
    if (const NetSkillMacroInfo* info = SkillMacroInfo()) {
        m_PreWaitTime = info->macro_wait_sec;
    }
    UpdateSkillMacroTimeDlg();
}

void NPanelSkillMacroTimeDlg::UpdateSkillMacroTimeDlg() {
    if (eng::GuiLabel* label = m_TxSkillWaitTime.Get()) {
        label->SetText(eng::TextFormat::Format("{0} sec", Wait()));
    }
}

int NPanelSkillMacroTimeDlg::Wait() const {
    const NetSkillMacroInfo* info = SkillMacroInfo();
    return info != nullptr ? info->macro_wait_sec : 0;
}

void NPanelSkillMacroTimeDlg::SetWait(int seconds) {
    if (NetSkillMacroInfo* info = SkillMacroInfo()) {
        // Clamping first keeps the value within 0 to 99, so it fits std::uint8_t: stepping down
        // from 0 stays at 0 instead of wrapping to 255.
        info->macro_wait_sec = static_cast<std::uint8_t>(std::clamp(seconds, kMinWaitSec, kMaxWaitSec));
    }
    UpdateSkillMacroTimeDlg();
}

void NPanelSkillMacroTimeDlg::OnClick_Apply() {
    const NetSkillMacroInfo* info = SkillMacroInfo();
    const bool all = m_TgAllApply && m_TgAllApply->Value();
    NPanelSkillMacroDlg* macro = NPanelSkillMacroDlg::sm_Instance.Get();
    // The toggle alone is enough to go on, since other positions may differ even when this wait
    // didn't change.
    if (info && macro && (info->macro_wait_sec != m_PreWaitTime || all)) {
        const std::vector<eng::Ref<NSkillMacroGui>>& positions = macro->m_SkillMacroGuiList;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            NSkillMacroGui* position = positions[i].Get();
            if (!position) {
                continue;
            }
            NetSkillMacroInfo& entry = position->SkillMacroInfo();
            const bool filled = entry.card_group > 0;
            // Without the toggle just the edited position passes: order 3 matches i = 2.
            if (all ? filled : static_cast<int>(i) + 1 == info->macro_order) {
                entry.macro_wait_sec = info->macro_wait_sec;
                const NetSkillMacroInfo shown = entry;
                position->InitSkillMacroGui(static_cast<int>(i) + 1, &shown);
            }
        }
        macro->SetSkillMacroDirty(true);
    }
    OnClick_Close();
}

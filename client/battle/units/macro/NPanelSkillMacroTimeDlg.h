#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>

namespace eng {
class GuiLabel;
class GuiToggle;
}  // namespace eng
class NSkillMacroGui;
struct NetSkillMacroInfo;

// The small dialog that sets one macro position's wait, editing the position's own entry; Apply shows the
// change on the macro dialog (on every filled position with the all-apply toggle) and marks it changed.
class NPanelSkillMacroTimeDlg : public NGuiBase {
    ENG_CLASS(NPanelSkillMacroTimeDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelSkillMacroTimeDlg> sm_Instance;
    static constexpr int kMinWaitSec = 0;
    static constexpr int kMaxWaitSec = 99;
    static constexpr int kDefaultWaitSec = 2;

    eng::Ref<eng::GuiLabel> m_TxSkillWaitTime;
    eng::Ref<eng::GuiToggle> m_TgAllApply;
    // The wait when the entry was handed over.
    std::uint8_t m_PreWaitTime = 0;

    void Awake() override;
    void OnDestroy() override;

    // The entry edited: the position's own, while the position exists.
    NetSkillMacroInfo* SkillMacroInfo() const;
    void SetSkillMacroInfo(NSkillMacroGui* slot);
    void UpdateSkillMacroTimeDlg();

    void OnClick_TimeUp() { SetWait(Wait() + 1); }
    void OnClick_TimeDn() { SetWait(Wait() - 1); }
    void OnClick_Def() { SetWait(kDefaultWaitSec); }
    void OnClick_TimeMax() { SetWait(kMaxWaitSec); }
    void OnClick_Apply();

private:
    int Wait() const;
    void SetWait(int seconds);

    eng::Ref<NSkillMacroGui> m_Slot;
};

ENG_OPERATIONS(NPanelSkillMacroTimeDlg, ENG_OP(OnClick_TimeUp), ENG_OP(OnClick_TimeDn), ENG_OP(OnClick_Def),
               ENG_OP(OnClick_TimeMax), ENG_OP(OnClick_Apply))

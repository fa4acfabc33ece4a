#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
}
class NSkillMacroGui;
struct NetSkillMacroInfo;

// The small dialog that sets one macro slot's wait time, editing the slot's own record.
class NPanelSkillMacroTimeDlg : public NGuiBase {
    ENG_CLASS(NPanelSkillMacroTimeDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelSkillMacroTimeDlg> sm_Instance;
    static constexpr int kMinWaitSec = 0;
    static constexpr int kMaxWaitSec = 99;
    static constexpr int kDefaultWaitSec = 2;

    eng::Ref<eng::GuiLabel> m_TxTime;

    void Awake() override;
    void OnDestroy() override;

    // The record edited: the slot's own, while the slot exists.
    NetSkillMacroInfo* SkillMacroInfo() const;
    void SetSkillMacroInfo(NSkillMacroGui* slot);

    void OnClick_TimeUp() { SetWait(Wait() + 1); }
    void OnClick_TimeDn() { SetWait(Wait() - 1); }
    void OnClick_Default() { SetWait(kDefaultWaitSec); }
    void OnClick_Max() { SetWait(kMaxWaitSec); }

private:
    int Wait() const;
    void SetWait(int seconds);

    eng::Ref<NSkillMacroGui> m_Slot;
};

ENG_OPERATIONS(NPanelSkillMacroTimeDlg, ENG_OP(OnClick_TimeUp), ENG_OP(OnClick_TimeDn),
               ENG_OP(OnClick_Default), ENG_OP(OnClick_Max))

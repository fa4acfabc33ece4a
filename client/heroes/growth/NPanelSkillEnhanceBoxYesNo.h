#pragma once

#include "client/gui/NEventDelegate.h"
#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng
class NSkillEnhanceInfo;

// The question before each skill enhance request: the stones and gold of the selected widget, copied from
// it so that the box always says what the widget says. At most one is open.
class NPanelSkillEnhanceBoxYesNo : public NGuiBase {
    ENG_CLASS(NPanelSkillEnhanceBoxYesNo, NGuiBase)
public:
    static inline eng::Ref<NPanelSkillEnhanceBoxYesNo> sm_Instance;

    // Scene settings.
    eng::Ref<eng::GuiSprite> m_spSkillStone;
    eng::Ref<eng::GuiLabel> m_lbStoneCost;
    eng::Ref<eng::GuiLabel> m_lbGoldCost;
    NEventDelegate m_EventYes;
    NEventDelegate m_EventNo;

    // Pushes the box for the widget on the current scene manager; null without a widget, a manager or the
    // template.
    static NPanelSkillEnhanceBoxYesNo* OpenSkillEnhanceBoxYesNo(const NSkillEnhanceInfo* skillInfo,
                                                                NEventDelegate yesEvent,
                                                                NEventDelegate noEvent);
    static void RegisterTemplate();

    // A new box closes the one open.
    void Awake() override;
    void OnDestroy() override;
    void CloseMessageBox();
    void OnClick_Yes();
    void OnClick_No();
};

ENG_OPERATIONS(NPanelSkillEnhanceBoxYesNo, ENG_OP(CloseMessageBox), ENG_OP(OnClick_Yes), ENG_OP(OnClick_No))

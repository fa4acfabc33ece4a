#pragma once

#include "client/gui/NGuiBase.h"

class NUpdateCardInstInfo;
class NUpdateSkillInfo;

// The title hero dialog: the account's title hero beside the hero selected on the hero screen, each with
// its leader skill; confirming makes the selected hero the title hero (CardMasterChange).
class NPanelTitleHeroDlg : public NGuiBase {
    ENG_CLASS(NPanelTitleHeroDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelTitleHeroDlg> sm_Instance;

    eng::Ref<NUpdateCardInstInfo> m_CurrentCard;
    eng::Ref<NUpdateCardInstInfo> m_ChangeCard;
    eng::Ref<NUpdateSkillInfo> m_CurrentLeaderSkill;
    eng::Ref<NUpdateSkillInfo> m_ChangeLeaderSkill;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateTitleHeroDlg();
    // Refuses the title hero itself ("Message_Hero_LeaderSetErr"); otherwise sends the change and closes.
    void OnClick_SetTitleHero();
};

ENG_OPERATIONS(NPanelTitleHeroDlg, ENG_OP(OnClick_SetTitleHero))

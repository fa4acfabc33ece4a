#pragma once

#include "client/wire/NetSkillMacroInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// One slot of a troop's skill macro: the skill placed in it and how long it waits.
class NSkillMacroGui : public eng::Component {
    ENG_CLASS(NSkillMacroGui, eng::Component)
public:
    eng::Ref<eng::GuiSprite> m_SpSkill;
    eng::Ref<eng::SceneObject> m_SelectObj;
    eng::Ref<eng::SceneObject> m_SetObj;
    eng::Ref<eng::SceneObject> m_WaitTimeObj;
    eng::Ref<eng::GuiLabel> m_TxWaitTime;
    // The placed skill's name beside its icon (hidden with the icon).
    eng::Ref<eng::GuiLabel> m_TxSkillName;
    NetSkillMacroInfo m_SkillMacroInfo;

    NetSkillMacroInfo& SkillMacroInfo() { return m_SkillMacroInfo; }
    const NetSkillMacroInfo& SkillMacroInfo() const { return m_SkillMacroInfo; }

    // Fills the slot from a copy of the record, or empty at that order without one.
    void InitSkillMacroGui(int skillOrder, const NetSkillMacroInfo* skillMacroInfo);
    void OnClick_Skill();
    void OnClick_SkillWait();
    // Placing mode: the slot shows that it can take the picked skill.
    void SetMacroMode(bool selectMode);
};

ENG_OPERATIONS(NSkillMacroGui, ENG_OP(OnClick_Skill), ENG_OP(OnClick_SkillWait))

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>

class NPlayer;
class NSkillInstance;
namespace eng {
class GuiLabel;
class SceneObject;
class GuiSprite;
}  // namespace eng

// The panel describing one skill of one unit: name, level, icon, element, description, cool-down, mana
// cost, damage and the skill's role. It owns neither the unit nor the skill; every widget is optional.
class NUpdateSkillInfo : public eng::Component {
    ENG_CLASS(NUpdateSkillInfo, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_txSkillNameLevel;
    eng::Ref<eng::GuiLabel> m_txSkillName;
    eng::Ref<eng::GuiLabel> m_txSkillDesc;
    eng::Ref<eng::GuiLabel> m_txSkillCool;
    // Term key of the cool-down format; empty: "Time_Value_Second".
    std::string m_txSkillCoolFormat;
    eng::Ref<eng::GuiSprite> m_spSkillIcon;
    eng::Ref<eng::GuiLabel> m_txSkillLevel;
    eng::Ref<eng::GuiLabel> m_txSkillPurpose;
    eng::Ref<eng::GuiLabel> m_txDamage;
    eng::Ref<eng::GuiLabel> m_txMana;
    eng::Ref<eng::GuiSprite> m_spAttribute;

    // Setting either redraws the panel when it is shown; a hidden panel only keeps the value (nothing
    // redraws it when it is shown later). Callers set them in either order: the last refresh wins.
    NPlayer* Player() const { return m_Player.Get(); }
    void SetPlayer(NPlayer* player);
    // The skill shown, or none (an empty skill slot).
    const std::shared_ptr<NSkillInstance>& Skill_Inst() const { return m_SkillInst; }
    void SetSkill_Inst(std::shared_ptr<NSkillInstance> skill);

    // Empties every label and both sprites.
    void InitSkillInfo();
    // The refresh: draws everything in its first step, then waits a frame and ends.
    virtual eng::Task UpdateSkillInfoCo();
    void OnClick_Close();

    // A template's skill panel on a new child of parent at (x, y): the name with its level and role over
    // the icon and element, the text below, then the cool-down, mana cost and damage.
    static NUpdateSkillInfo* AddSkillInfo(eng::SceneObject& parent, const char* name, float x, float y);

private:
    void StartRefresh();
    void DrawSkillInfo();

    eng::Ref<NPlayer> m_Player;
    std::shared_ptr<NSkillInstance> m_SkillInst;
};

ENG_OPERATIONS(NUpdateSkillInfo, ENG_OP(OnClick_Close))

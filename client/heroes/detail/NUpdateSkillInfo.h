#pragma once

#include "engine/core/Component.h"

#include <memory>

class NPlayer;
class NSkillInstance;

// A skill widget: the skill shown and the unit whose stats its text uses.
class NUpdateSkillInfo : public eng::Component {
    ENG_CLASS(NUpdateSkillInfo, eng::Component)
public:
    NPlayer* Player() const { return m_Player.Get(); }
    void SetPlayer(NPlayer* player) { m_Player = eng::Ref<NPlayer>(player); }
    // The skill shown, or none (an empty skill slot).
    const std::shared_ptr<NSkillInstance>& Skill_Inst() const { return m_SkillInst; }
    void SetSkill_Inst(std::shared_ptr<NSkillInstance> skill) { m_SkillInst = std::move(skill); }

private:
    eng::Ref<NPlayer> m_Player;
    std::shared_ptr<NSkillInstance> m_SkillInst;
};

ENG_OPERATIONS(NUpdateSkillInfo)

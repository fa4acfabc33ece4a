#pragma once

#include "engine/core/Component.h"

#include <vector>

class NPlayer;
class NUpdateSkillInfo;

// The skill list of the hero detail menu: one skill widget per skill slot of the unit's hero.
class NSkillInvenGui : public eng::Component {
    ENG_CLASS(NSkillInvenGui, eng::Component)
public:
    // The unit whose hero's skills are listed.
    eng::Ref<NPlayer> m_Player;

    // Rebuilds the skill entries from the unit's hero: one widget per slot that holds a skill, in slot
    // order; nothing without a unit or a hero.
    void UpdateSkillInvenGui();
    const std::vector<eng::Ref<NUpdateSkillInfo>>& SkillList() const { return m_SkillList; }

private:
    std::vector<eng::Ref<NUpdateSkillInfo>> m_SkillList;
};

ENG_OPERATIONS(NSkillInvenGui)

#pragma once

#include "client/gui/NGuiBase.h"

class NSkillInvenGui;

// The hero detail menu: the skill list and the skill-stone cost of the hero's skills.
class NHeroDetailMenuGui : public NGuiBase {
    ENG_CLASS(NHeroDetailMenuGui, NGuiBase)
public:
    // The menu's skill list, or none when its template has no skill part.
    eng::Ref<NSkillInvenGui> m_SkillInvenGui;

    // Redraws the skill-stone cost of the hero's skills; its cost lines are the detail screens' own.
    void UpdateSkillExtra() { ++m_SkillExtraRedraws; }
    int SkillExtraRedraws() const { return m_SkillExtraRedraws; }

private:
    int m_SkillExtraRedraws = 0;
};

ENG_OPERATIONS(NHeroDetailMenuGui)

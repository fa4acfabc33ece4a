#pragma once

#include "engine/core/Component.h"

// The press handler of a skill icon: which skill the icon shows, for the skill info it opens.
class NOnPressSkillGui : public eng::Component {
    ENG_CLASS(NOnPressSkillGui, eng::Component)
public:
    int m_SkillIndex = 0;
};

ENG_OPERATIONS(NOnPressSkillGui)

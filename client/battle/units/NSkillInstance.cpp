#include "client/battle/units/NSkillInstance.h"

#include "client/data/NConstantsCS.h"

#include <algorithm>

void NSkillInstance::SetSkillLevel(int level) {
    m_SkillLevel = std::clamp(level, 1, static_cast<int>(NConstantsCS::SkillDefine::MAX_SKILL_LEVEL));
}

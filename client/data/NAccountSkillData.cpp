#include "client/data/NAccountSkillData.h"

bool NAccountSkillData::SetInfo(const NAccountSkillInfo& info) {
    std::optional<NAccountSkillInfo>* slot = nullptr;
    if (info.m_SkillType == 0) {
        slot = &m_Info01;
    } else if (info.m_SkillType == 1) {
        slot = &m_Info02;
    }
    if (!slot || slot->has_value()) {
        return false;
    }
    *slot = info;
    return true;
}

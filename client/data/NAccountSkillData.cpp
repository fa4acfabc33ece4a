/*
 * Keeps up to two variants of an account skill and answers questions about them by skill type.
 * SetInfo fills the slots, and the getters read them through GetInfo, so the case of a missing
 * variant is decided in one place. Names, atlas paths and descriptions also need text or rows from
 * outside the row, while prices, levels and icon names are returned as stored.
 */
#include "client/data/NAccountSkillData.h"

#include "client/base/NUtil.h"
#include "client/data/NBuffData.h"
#include "client/data/NDataManager.h"
#include "engine/text/TextFormat.h"

bool NAccountSkillData::SetInfo(const NAccountSkillInfo& info) {
    std::optional<NAccountSkillInfo>* slot = nullptr;
    if (info.m_SkillType == 0) {
        slot = &m_Info01;
    } else if (info.m_SkillType == 1) {
        slot = &m_Info02;
    }
    // A null slot means the type was neither 0 nor 1. A second variant of type 0 stops here too,
    // because m_Info01 already has a value.
    if (!slot || slot->has_value()) {
        return false;
    }
    *slot = info;
    return true;
}

const NAccountSkillData::NAccountSkillInfo* NAccountSkillData::GetInfo(int skillType) const {
    const std::optional<NAccountSkillInfo>* slot = skillType == 0   ? &m_Info01
                                                   : skillType == 1 ? &m_Info02
                                                                    : nullptr;
    // The first star reaches the optional and the second the variant inside it. The pointer aims
    // into this row, so it must not outlive the row or a change to that slot.
    return slot && slot->has_value() ? &**slot : nullptr;
}

std::string NAccountSkillData::NameNS(int skillType) const {
    const NAccountSkillInfo* info = GetInfo(skillType);
    return info ? NUtil::Localize(info->m_NameNs) : std::string();
}

int NAccountSkillData::ActivePrice(int skillType) const {
    const NAccountSkillInfo* info = GetInfo(skillType);
    return info ? info->m_ActivePrice : 0;
}

int NAccountSkillData::RequestLevel(int skillType) const {
    const NAccountSkillInfo* info = GetInfo(skillType);
    return info ? info->m_RequestLevel : 0;
}

std::string NAccountSkillData::IconName(int skillType) const {
    const NAccountSkillInfo* info = GetInfo(skillType);
    return info ? info->m_IconName : std::string();
}

std::string NAccountSkillData::IconAtlasPath(int skillType) const {
    const NAccountSkillInfo* info = GetInfo(skillType);
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The variant gives just a number; its text comes from the data manager, so both must be
    // there.
    return info && data ? data->FindStringDataMap(info->m_IconAtlasIndex) : std::string();
}

int NAccountSkillData::BuffIndex(int skillType) const {
    const NAccountSkillInfo* info = GetInfo(skillType);
    return info ? info->m_BuffIndex : 0;
}

std::string NAccountSkillData::GetSkillDesc(int skillType) const {
    const NAccountSkillInfo* info = GetInfo(skillType);
    if (!info) {
        return {};
    }
    std::string format = NUtil::Localize(info->m_Desc);
    if (format.empty()) {
        format = info->m_Desc;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The shared pointer keeps the buff row alive while its text is built below.
    std::shared_ptr<const NBuffData> buff = data ? data->FindBuffData(info->m_BuffIndex) : nullptr;
    // Null stands for a missing data manager as well as a missing row, so both show the same
    // message.
    if (!buff) {
        return "Can not find data!";
    }
    // The buff's text is the one argument, so it fills {0} in the format.
    return eng::TextFormat::Format(format, buff->GetBuffTypeDesc(0.0f, 0, 0, 1));
}

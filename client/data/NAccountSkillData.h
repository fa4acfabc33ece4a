#pragma once

#include "engine/codec/Record.h"

#include <cstdint>
#include <optional>
#include <string>

// A skill a player account can learn, in up to two variants told apart by their skill type.
struct NAccountSkillData {
    struct NAccountSkillInfo {
        std::uint8_t m_SkillType = 0;
        std::string m_NameNs;
        int m_ActivePrice = 0;
        int m_RequestLevel = 0;
        std::string m_IconName;
        int m_IconAtlasIndex = 0;
        int m_BuffIndex = 0;
        std::string m_Desc;

        ENG_RECORD(NAccountSkillInfo, ENG_FIELD(m_SkillType), ENG_FIELD(m_NameNs), ENG_FIELD(m_ActivePrice),
                   ENG_FIELD(m_RequestLevel), ENG_FIELD(m_IconName), ENG_FIELD(m_IconAtlasIndex),
                   ENG_FIELD(m_BuffIndex), ENG_FIELD(m_Desc))
    };

    int m_Index = 0;
    std::optional<NAccountSkillInfo> m_Info01;
    std::optional<NAccountSkillInfo> m_Info02;

    // Stores the variant by its type, 0 in m_Info01 and 1 in m_Info02, while that slot is empty: the first
    // variant of a type wins. False, with the row unchanged, for a filled slot or any other type.
    bool SetInfo(const NAccountSkillInfo& info);

    // The variant of the skill type (0 or 1), or null; the other getters answer 0 or the empty text for none.
    const NAccountSkillInfo* GetInfo(int skillType) const;
    std::string NameNS(int skillType) const;
    int ActivePrice(int skillType) const;
    int RequestLevel(int skillType) const;
    std::string IconName(int skillType) const;
    // The string-table text of the icon atlas id, while the table manager exists.
    std::string IconAtlasPath(int skillType) const;
    int BuffIndex(int skillType) const;
    // The localised format (the key itself when it has no text) filled with the buff's level-1 text;
    // "Can not find data!" when the buff row is missing.
    std::string GetSkillDesc(int skillType) const;

    ENG_RECORD(NAccountSkillData, ENG_FIELD(m_Index), ENG_FIELD(m_Info01), ENG_FIELD(m_Info02))
};

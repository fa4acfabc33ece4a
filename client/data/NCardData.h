#pragma once

#include "client/data/NAttribute.h"
#include "client/data/NCardClass.h"
#include "client/data/NCountry.h"
#include "client/data/NJobType.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <string>
#include <string_view>
#include <vector>

// A hero's (card's) table row: its texts, ranks, skills, model and body measures, growth multipliers and the
// rows of the other hero tables it names. Paths and atlases are string-table ids.
struct NCardData {
    int m_CardIndex = 0;
    std::string m_CardDesignationNsId;
    std::string m_CardNameNsId;
    int m_InitGrade = 0;
    std::string m_CardDescNsId;
    NJobType m_JobType = NJobType::None;
    NCardClass m_CardClass = NCardClass::None;
    NCountry m_Country = NCountry::None;
    NAttribute m_Attribute = NAttribute::None;
    int m_CardKinds = 0;
    // The release time; the minimum value when the row has none.
    eng::DateTime m_ShowTime;
    bool m_bShow = false;
    std::string m_AcquireNsId;
    int m_PromoteIdx = 0;
    // The first card in file order that promotes into this one; derived by the loader.
    int m_DemoteIdx = 0;
    std::string m_IconName;
    int m_IconAtlasPathId = 0;
    int m_UltimateSkillDataId = 0;
    int m_PotentialSkillDataId = 0;
    int m_BaseSkillDataId0 = 0;
    int m_BaseSkillDataId1 = 0;
    int m_BaseSkillDataId2 = 0;
    int m_LeaderSkillDataId = 0;
    int m_ActiveSkillDataId0 = 0;
    int m_ActiveSkillDataId1 = 0;
    int m_ActiveSkillDataId2 = 0;
    int m_ActiveSkillDataId3 = 0;
    int m_ActiveSkillDataId4 = 0;
    int m_CriticalSkillDataId = 0;
    int m_ModelPath = 0;
    int m_AbilityDataId = 0;
    float m_Radius = 0.0f;
    float m_Height = 0.0f;
    float m_Scale = 0.0f;
    float m_HitHeight = 0.0f;
    float m_ViewHeight = 0.0f;
    float m_EnhanceAmp = 1.0f;
    float m_ExpAmp = 1.0f;
    float m_AbilityAmp = 0.0f;
    int m_CardFactorId = 0;
    std::vector<int> m_ItemRecommandIndex;
    int m_CardGroup = 0;
    bool m_LockMount = false;
    int m_ShowcaseId = 0;
    int m_SuccessorIdx = 0;

    // The row converters of the card table: a name of no value logs and gives None.
    static NJobType StrToJobType(std::string_view text);
    static NCardClass StrToCardClass(std::string_view text);
    static NCountry StrToCardCountry(std::string_view text);
    static NAttribute StrToAttribute(std::string_view text);

    // The hero's model path from the string table, or its successor's (empty when that row is missing);
    // the battle form when isGame (or when the path is empty), else the lobby variant "DIR/NAME_l.EXT".
    // Empty without a table manager.
    std::string GetModelPath(bool isGame, bool isSuccessor) const;
    // The lobby variant of a battle model path: a/b/h01.ext gives a/b/h01_l.ext.
    static std::string LobbyModelPath(const std::string& path);

    ENG_RECORD(NCardData, ENG_FIELD(m_CardIndex), ENG_FIELD(m_CardDesignationNsId), ENG_FIELD(m_CardNameNsId),
               ENG_FIELD(m_InitGrade), ENG_FIELD(m_CardDescNsId), ENG_FIELD(m_JobType),
               ENG_FIELD(m_CardClass), ENG_FIELD(m_Country), ENG_FIELD(m_Attribute), ENG_FIELD(m_CardKinds),
               ENG_FIELD(m_ShowTime), ENG_FIELD(m_bShow), ENG_FIELD(m_AcquireNsId), ENG_FIELD(m_PromoteIdx),
               ENG_FIELD(m_DemoteIdx), ENG_FIELD(m_IconName), ENG_FIELD(m_IconAtlasPathId),
               ENG_FIELD(m_UltimateSkillDataId), ENG_FIELD(m_PotentialSkillDataId),
               ENG_FIELD(m_BaseSkillDataId0), ENG_FIELD(m_BaseSkillDataId1), ENG_FIELD(m_BaseSkillDataId2),
               ENG_FIELD(m_LeaderSkillDataId), ENG_FIELD(m_ActiveSkillDataId0),
               ENG_FIELD(m_ActiveSkillDataId1), ENG_FIELD(m_ActiveSkillDataId2),
               ENG_FIELD(m_ActiveSkillDataId3), ENG_FIELD(m_ActiveSkillDataId4),
               ENG_FIELD(m_CriticalSkillDataId), ENG_FIELD(m_ModelPath), ENG_FIELD(m_AbilityDataId),
               ENG_FIELD(m_Radius), ENG_FIELD(m_Height), ENG_FIELD(m_Scale), ENG_FIELD(m_HitHeight),
               ENG_FIELD(m_ViewHeight), ENG_FIELD(m_EnhanceAmp), ENG_FIELD(m_ExpAmp), ENG_FIELD(m_AbilityAmp),
               ENG_FIELD(m_CardFactorId), ENG_FIELD(m_ItemRecommandIndex), ENG_FIELD(m_CardGroup),
               ENG_FIELD(m_LockMount), ENG_FIELD(m_ShowcaseId), ENG_FIELD(m_SuccessorIdx))
};

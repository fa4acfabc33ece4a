#pragma once

#include "client/data/NApplyType.h"
#include "client/data/NAutoSkillFlag.h"
#include "client/data/NDamageType.h"
#include "client/data/NSkillDescType.h"
#include "client/data/NSkillType.h"
#include "client/data/NTargetingType.h"
#include "engine/codec/Record.h"

#include <string>
#include <string_view>

// One row of the skill table: a skill of a hero, an item or an enemy. The rows it uses (buffs, projectile,
// explosions, hit reaction) stay ids.
struct NSkillData {
    int m_SkillIndex = 0;
    std::string m_SkillNSID;
    std::string m_SkillDesc;
    NSkillDescType m_SkillDescType = NSkillDescType::None;
    float m_AttackRage = 0.0f;
    int m_SpendHp = 0;
    int m_SpendMp = 0;
    bool m_CertainPos = false;
    // Animation ids: the first three of the list.
    int m_Mecanim0 = 0;
    int m_Mecanim1 = 0;
    int m_Mecanim2 = 0;
    // Hero families the skill belongs to: the first four of the list.
    int m_CardGroup0 = 0;
    int m_CardGroup1 = 0;
    int m_CardGroup2 = 0;
    int m_CardGroup3 = 0;
    int m_SkillPriority = 0;
    int m_Damage = 0;
    NApplyType m_ApplyType = NApplyType::None;
    NSkillType m_SkillType = NSkillType::Use;
    NDamageType m_DamageType = NDamageType::None;
    bool m_DamageDisable = false;
    // Not in the table.
    int m_SkillFactorId = 0;
    float m_ADFactor = 0.0f;
    float m_APFactor = 0.0f;
    float m_CoolTime = 0.0f;
    float m_CoolFactor = 0.0f;
    NTargetingType m_TargetingType = NTargetingType::None;
    int m_SelfBuffDataId = 0;
    int m_TarBuffDataId = 0;
    int m_OnHitDataId = 0;
    int m_ProjectileDataId = 0;
    int m_ExplosionDataId = 0;
    int m_ExpFlashDataId = 0;
    int m_ExpReFlashDataId = 0;
    NAutoSkillFlag m_AutoSkillFlag = NAutoSkillFlag::None;
    std::string m_IconSpriteName;
    // String-table id of the icon atlas.
    int m_IconAtlasPath = 0;
    // Not in the table: the application range is derived on first use.
    float m_ApplySkillRage = 0.0f;

    // The value the table text names (blanks around it ignored, letter case significant, or its number);
    // any other text logs "StrTo... Error, Can not find <text>" and gives None.
    static NApplyType StrToApplyType(std::string_view str);
    static NDamageType StrToDamageAttribute(std::string_view str);
    static NTargetingType StrToTargetingType(std::string_view str);

    ENG_RECORD(NSkillData, ENG_FIELD(m_SkillIndex), ENG_FIELD(m_SkillNSID), ENG_FIELD(m_SkillDesc),
               ENG_FIELD(m_SkillDescType), ENG_FIELD(m_AttackRage), ENG_FIELD(m_SpendHp),
               ENG_FIELD(m_SpendMp), ENG_FIELD(m_CertainPos), ENG_FIELD(m_Mecanim0), ENG_FIELD(m_Mecanim1),
               ENG_FIELD(m_Mecanim2), ENG_FIELD(m_CardGroup0), ENG_FIELD(m_CardGroup1),
               ENG_FIELD(m_CardGroup2), ENG_FIELD(m_CardGroup3), ENG_FIELD(m_SkillPriority),
               ENG_FIELD(m_Damage), ENG_FIELD(m_ApplyType), ENG_FIELD(m_SkillType), ENG_FIELD(m_DamageType),
               ENG_FIELD(m_DamageDisable), ENG_FIELD(m_SkillFactorId), ENG_FIELD(m_ADFactor),
               ENG_FIELD(m_APFactor), ENG_FIELD(m_CoolTime), ENG_FIELD(m_CoolFactor),
               ENG_FIELD(m_TargetingType), ENG_FIELD(m_SelfBuffDataId), ENG_FIELD(m_TarBuffDataId),
               ENG_FIELD(m_OnHitDataId), ENG_FIELD(m_ProjectileDataId), ENG_FIELD(m_ExplosionDataId),
               ENG_FIELD(m_ExpFlashDataId), ENG_FIELD(m_ExpReFlashDataId), ENG_FIELD(m_AutoSkillFlag),
               ENG_FIELD(m_IconSpriteName), ENG_FIELD(m_IconAtlasPath), ENG_FIELD(m_ApplySkillRage))
};

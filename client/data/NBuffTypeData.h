#pragma once

#include "client/data/NBuffDescType.h"
#include "client/data/NBuffType.h"
#include "client/data/NBuffUse.h"
#include "engine/codec/Record.h"

#include <memory>
#include <string>
#include <string_view>

struct NExplosionData;
struct NProjectileData;

// One row of the buff-type table: what kind of effect a buff is, how it stacks, scales with level and is
// cleansed, and which effects and texts it shows.
struct NBuffTypeData {
    int m_BuffTypeIndex = 0;
    NBuffType m_BuffType = NBuffType::None;
    NBuffDescType m_BuffDescType = NBuffDescType::None;
    std::string m_BuffTypeDesc;
    float m_BuffMaxValue = 0.0f;
    int m_BuffPriority = 0;
    int m_BuffOverlapCount = 0;
    bool m_CleanAble = false;
    bool m_ActCleanAble = false;
    bool m_StackAble = false;
    bool m_HardCC = false;
    float m_BuffCool = 0.0f;
    float m_LevelFactor = 0.0f;
    float m_LevelPer = 0.0f;
    float m_LevelTime = 0.0f;
    float m_LevelOverlap = 0.0f;
    float m_LevelMax = 0.0f;
    // String-table ids of the effects shown when the buff begins, acts and ends.
    int m_BeginBuffPath = 0;
    int m_ActBuffPath = 0;
    int m_EndBuffPath = 0;
    std::string m_BuffDescNs;
    std::string m_DeBuffDescNs;
    int m_ExpDataId = 0;
    int m_ProjDataId = 0;
    bool m_ExpExpire = false;
    bool m_ExpScale = false;
    NBuffUse m_BuffUse = NBuffUse::None;

    // The properties m_ExpData and m_ProjData: the explosion and projectile rows, null when missing.
    std::shared_ptr<const NExplosionData> ExpData() const;
    std::shared_ptr<const NProjectileData> ProjData() const;
    std::string GetBuffTypeDescNS() const;
    bool ExistBuffDesc() const { return !m_BuffDescNs.empty(); }
    bool ExistDeBuffDes() const { return !m_DeBuffDescNs.empty(); }

    // The value the table text names (blanks around it ignored, letter case significant, or its number);
    // any other text logs "StrTo... Error, Can not find <text>" and gives None.
    static NBuffType StrToBuffType(std::string_view str);
    static NBuffDescType StrToBuffDescType(std::string_view str);
    static NBuffUse StrToBuffUse(std::string_view str);

    ENG_RECORD(NBuffTypeData, ENG_FIELD(m_BuffTypeIndex), ENG_FIELD(m_BuffType), ENG_FIELD(m_BuffDescType),
               ENG_FIELD(m_BuffTypeDesc), ENG_FIELD(m_BuffMaxValue), ENG_FIELD(m_BuffPriority),
               ENG_FIELD(m_BuffOverlapCount), ENG_FIELD(m_CleanAble), ENG_FIELD(m_ActCleanAble),
               ENG_FIELD(m_StackAble), ENG_FIELD(m_HardCC), ENG_FIELD(m_BuffCool), ENG_FIELD(m_LevelFactor),
               ENG_FIELD(m_LevelPer), ENG_FIELD(m_LevelTime), ENG_FIELD(m_LevelOverlap),
               ENG_FIELD(m_LevelMax), ENG_FIELD(m_BeginBuffPath), ENG_FIELD(m_ActBuffPath),
               ENG_FIELD(m_EndBuffPath), ENG_FIELD(m_BuffDescNs), ENG_FIELD(m_DeBuffDescNs),
               ENG_FIELD(m_ExpDataId), ENG_FIELD(m_ProjDataId), ENG_FIELD(m_ExpExpire), ENG_FIELD(m_ExpScale),
               ENG_FIELD(m_BuffUse))
};

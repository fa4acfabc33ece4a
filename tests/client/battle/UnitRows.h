#pragma once

#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NDataManager.h"
#include "tests/support/TableRows.h"

namespace testsupport {

// Hero 1001 of the unit tests: a grade-5 warrior of fire, amplification 1, radius 0.5 and height 2, whose
// ability row 11 gives HP 1000, AD 99, strength 150, stamina 10 and speed 300, none of them growing with
// level (growth row 21 is all zero).
inline void SetUnitRows(NDataManager& data) {
    NAbilityData stats;
    stats.m_AbilityIndex = 11;
    stats.m_InitHP = 1000;
    stats.m_InitAD = 99;
    stats.m_InitStrength = 150;
    stats.m_InitStamina = 10;
    stats.m_InitSpeed = 300.0f;
    SetTableRows(data.m_AbilityDataLoad, data.m_AbilityDataMap, {stats}, &NAbilityData::m_AbilityIndex);
    NCardFactorData factor;
    factor.m_FactorIndex = 21;
    SetTableRows(data.m_CardFactorDataLoad, data.m_CardFactorDataMap, {factor},
                 &NCardFactorData::m_FactorIndex);
    NCardData card;
    card.m_CardIndex = 1001;
    card.m_AbilityDataId = 11;
    card.m_CardFactorId = 21;
    card.m_InitGrade = 5;
    card.m_AbilityAmp = 1.0f;
    card.m_JobType = NJobType::Warrior;
    card.m_Attribute = NAttribute::Fire;
    card.m_Radius = 0.5f;
    card.m_Height = 2.0f;
    SetTableRows(data.m_CardDataLoad, data.m_CardDataMap, {card}, &NCardData::m_CardIndex);
}

}  // namespace testsupport

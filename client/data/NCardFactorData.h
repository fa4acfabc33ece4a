/*
 * Carries one hero growth row as plain values, with a record description that lets the codec
 * handle its fields.
 */
#pragma once

#include "engine/codec/Record.h"

// A hero's stat growth per ability level, one factor per stat.
struct NCardFactorData {
    int m_FactorIndex = 0;
    float m_FactorHP = 0.0f;
    float m_FactorMana = 0.0f;
    float m_FactorHpRegen = 0.0f;
    float m_FactorManaRegen = 0.0f;
    float m_FactorArmor = 0.0f;
    float m_FactorResist = 0.0f;
    float m_FactorAD = 0.0f;
    float m_FactorAP = 0.0f;
    float m_FactorStrength = 0.0f;
    float m_FactorAgility = 0.0f;
    float m_FactorIntelligence = 0.0f;
    float m_FactorStamina = 0.0f;

    // The record covers just the fields named here, so a factor added to the struct must be listed
    // too, or the codec will not know of it.
    ENG_RECORD(NCardFactorData, ENG_FIELD(m_FactorIndex), ENG_FIELD(m_FactorHP), ENG_FIELD(m_FactorMana),
               ENG_FIELD(m_FactorHpRegen), ENG_FIELD(m_FactorManaRegen), ENG_FIELD(m_FactorArmor),
               ENG_FIELD(m_FactorResist), ENG_FIELD(m_FactorAD), ENG_FIELD(m_FactorAP),
               ENG_FIELD(m_FactorStrength), ENG_FIELD(m_FactorAgility), ENG_FIELD(m_FactorIntelligence),
               ENG_FIELD(m_FactorStamina))
};

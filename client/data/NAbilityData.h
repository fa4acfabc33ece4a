/*
 * Holds one row of starting stats as plain public fields, all zero until filled, and lists them
 * for the engine's record macros.
 */
#pragma once

#include "engine/codec/Record.h"

// A hero's base stats.
struct NAbilityData {
    int m_AbilityIndex = 0;
    int m_InitStrength = 0;
    int m_InitAgility = 0;
    int m_InitIntelligence = 0;
    int m_InitStamina = 0;
    int m_InitHP = 0;
    int m_InitMana = 0;
    float m_InitHpRegen = 0.0f;
    float m_InitManaRegen = 0.0f;
    int m_InitArmor = 0;
    float m_InitAttackSec = 0.0f;
    float m_InitFatalChance = 0.0f;
    float m_InitFatalDamagePersent = 0.0f;
    int m_InitAD = 0;
    int m_InitAP = 0;
    int m_InitResist = 0;
    float m_InitSpeed = 0.0f;

    // The list repeats the members by hand in the order they are declared. A stat added above must
    // be added here too, or the record macro does not know of it.
    ENG_RECORD(NAbilityData, ENG_FIELD(m_AbilityIndex), ENG_FIELD(m_InitStrength), ENG_FIELD(m_InitAgility),
               ENG_FIELD(m_InitIntelligence), ENG_FIELD(m_InitStamina), ENG_FIELD(m_InitHP),
               ENG_FIELD(m_InitMana), ENG_FIELD(m_InitHpRegen), ENG_FIELD(m_InitManaRegen),
               ENG_FIELD(m_InitArmor), ENG_FIELD(m_InitAttackSec), ENG_FIELD(m_InitFatalChance),
               ENG_FIELD(m_InitFatalDamagePersent), ENG_FIELD(m_InitAD), ENG_FIELD(m_InitAP),
               ENG_FIELD(m_InitResist), ENG_FIELD(m_InitSpeed))
};

#pragma once

#include "client/data/NBuffDescType.h"
#include "client/data/NBuffType.h"
#include "client/data/NRowRef.h"
#include "engine/codec/Record.h"

#include <functional>
#include <memory>
#include <string>

struct NBuffTypeData;

// One row of the buff table: the numbers of one concrete buff; what kind of buff it is comes from the
// buff-type row it names.
struct NBuffData {
    int m_BuffIndex = 0;
    int m_BuffTypeDataId = 0;
    float m_BuffValue = 0.0f;
    float m_BuffPersent = 0.0f;
    float m_BuffTime = 0.0f;
    float m_BuffActTime = 0.0f;
    float m_BuffCondition = 0.0f;

    // The property m_BuffTypeData: the buff-type row, looked up on every call; null when missing.
    NRowRef<NBuffTypeData> BuffTypeData() const;
    // The type row's kind, id and stack count; None or 0 when the type row is missing.
    NBuffType GetBuffType() const;
    int GetBuffTypeIndex() const;
    int GetOverlapCount() const;

    // The growth an item gives its buff: 3% per enhance level, 5% per amplification, plus its rolled rate.
    static float GetItemAmp(float randAmp, int Enhance, int amplification);
    // The growth a skill level above 1 gives the value, time and percent (0 without a type row).
    float GetSkillAmp(int skillLevel) const;
    float GetSkillTimeAmp(int skillLevel) const;
    float GetSkillPerAmp(int skillLevel) const;

    // The buff's numbers grown by the item that carries it and by the level of the skill that gives it;
    // skill texts pass 0, 0, 0 and the skill level.
    float GetBuffValue(float randAmp, int Enhance, int amplification, int skillLevel) const;
    float GetBuffPersent(float randAmp, int Enhance, int amplification, int skillLevel) const;
    float GetBuffTime(float randAmp, int Enhance, int amplification, int skillLevel) const;
    float GetBuffActTime(float randAmp, int Enhance, int amplification, int skillLevel) const;
    // The type row's maximum, stack count and cool-down; they grow with the skill level only (0 without a
    // type row).
    float GetBuffMax(float randAmp, int Enhance, int amplification, int skillLevel) const;
    float GetBuffOverlapCount(float randAmp, int Enhance, int amplification, int skillLevel) const;
    float GetBuffCool(float randAmp, int Enhance, int amplification, int skillLevel) const;
    // The same numbers with the type row already at hand (a live buff keeps its own), sparing the look-up.
    float GetBuffValue(const NBuffTypeData* type, float randAmp, int Enhance, int amplification,
                       int skillLevel) const;
    float GetBuffPersent(const NBuffTypeData* type, float randAmp, int Enhance, int amplification,
                         int skillLevel) const;
    float GetBuffTime(const NBuffTypeData* type, float randAmp, int Enhance, int amplification,
                      int skillLevel) const;
    float GetBuffActTime(const NBuffTypeData* type, float randAmp, int Enhance, int amplification,
                         int skillLevel) const;
    float GetBuffMax(const NBuffTypeData* type, float randAmp, int Enhance, int amplification,
                     int skillLevel) const;
    float GetBuffOverlapCount(const NBuffTypeData* type, float randAmp, int Enhance, int amplification,
                              int skillLevel) const;
    float GetBuffCool(const NBuffTypeData* type, float randAmp, int Enhance, int amplification,
                      int skillLevel) const;

    // The buff's localised text with its numbers filled in, in the order the type row's description type
    // names them; empty without a type row. Placeholders the description type gives no number for stay
    // empty.
    std::string GetBuffTypeDesc(float randAmp, int Enhance, int amplification, int skillLevel) const;
    // The strength a monster role marker (a Mob...Marker description type) gives the stat at the stage the
    // battle runs; the battle fills it in. Unset: 0.
    static inline std::function<float(NBuffDescType descType, NBuffType stat)> sm_MarkerValueQuery;

    // The part of a skill level that scales: level 1 and below add nothing.
    static int ScaledLevel(int skillLevel) { return skillLevel > 1 ? skillLevel - 1 : 0; }

    ENG_RECORD(NBuffData, ENG_FIELD(m_BuffIndex), ENG_FIELD(m_BuffTypeDataId), ENG_FIELD(m_BuffValue),
               ENG_FIELD(m_BuffPersent), ENG_FIELD(m_BuffTime), ENG_FIELD(m_BuffActTime),
               ENG_FIELD(m_BuffCondition))
};

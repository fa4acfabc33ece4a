#pragma once

#include "engine/codec/Record.h"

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

    ENG_RECORD(NBuffData, ENG_FIELD(m_BuffIndex), ENG_FIELD(m_BuffTypeDataId), ENG_FIELD(m_BuffValue),
               ENG_FIELD(m_BuffPersent), ENG_FIELD(m_BuffTime), ENG_FIELD(m_BuffActTime),
               ENG_FIELD(m_BuffCondition))
};

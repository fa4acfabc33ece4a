#pragma once

#include "engine/codec/Record.h"

#include <memory>

struct NBuffData;

// One row of the on-hit table: the animation, buff and stop chance of a hit reaction.
struct NOnHitData {
    int m_OnHitIndex = 0;
    int m_Mecanim = 0;
    // A buff row id, resolved when asked.
    int m_OnHitBuffId = 0;
    float m_StopableBaseChance = 0.0f;

    // The property m_OnHitBuff: the buff row put on the unit hit, null when missing.
    std::shared_ptr<const NBuffData> OnHitBuff() const;

    ENG_RECORD(NOnHitData, ENG_FIELD(m_OnHitIndex), ENG_FIELD(m_Mecanim), ENG_FIELD(m_OnHitBuffId),
               ENG_FIELD(m_StopableBaseChance))
};

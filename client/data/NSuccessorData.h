/*
 * A plain data row whose fields start at 0, false or empty and are listed once more in its record.
 */
#pragma once

#include "engine/codec/Record.h"

#include <string>

// A hero's successor form: its own title, model, icon and skill.
struct NSuccessorData {
    int m_SuccessorIndex = 0;
    bool m_Show = false;
    std::string m_DesignationNs;
    // Held as a number; the row itself stores no path text.
    int m_ModelPath = 0;
    int m_SuccessorSkill = 0;
    std::string m_IconSpriteName;
    int m_IconAtlasPathIndex = 0;
    float m_Amp = 0.0f;

    ENG_RECORD(NSuccessorData, ENG_FIELD(m_SuccessorIndex), ENG_FIELD(m_Show), ENG_FIELD(m_DesignationNs),
               ENG_FIELD(m_ModelPath), ENG_FIELD(m_SuccessorSkill), ENG_FIELD(m_IconSpriteName),
               ENG_FIELD(m_IconAtlasPathIndex), ENG_FIELD(m_Amp))
};

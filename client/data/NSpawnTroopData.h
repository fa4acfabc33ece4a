#pragma once

#include "client/data/NWavePurpose.h"
#include "engine/codec/Record.h"

// One enemy wave of a stage: its goal, its cut-scene, up to 5 troops and up to 5 traps.
struct NSpawnTroopData {
    int m_WaveCutSceneDataId = 0;
    NWavePurpose m_WavePurpose = NWavePurpose::Eliminate;
    int m_PurposeValue = 0;
    int m_Troop0 = 0;
    int m_Troop1 = 0;
    int m_Troop2 = 0;
    int m_Troop3 = 0;
    int m_Troop4 = 0;
    int m_Trap0 = 0;
    int m_Trap1 = 0;
    int m_Trap2 = 0;
    int m_Trap3 = 0;
    int m_Trap4 = 0;
    ENG_RECORD(NSpawnTroopData, ENG_FIELD(m_WaveCutSceneDataId), ENG_FIELD(m_WavePurpose),
               ENG_FIELD(m_PurposeValue), ENG_FIELD(m_Troop0), ENG_FIELD(m_Troop1), ENG_FIELD(m_Troop2),
               ENG_FIELD(m_Troop3), ENG_FIELD(m_Troop4), ENG_FIELD(m_Trap0), ENG_FIELD(m_Trap1),
               ENG_FIELD(m_Trap2), ENG_FIELD(m_Trap3), ENG_FIELD(m_Trap4))
};

#pragma once

#include "client/data/NWavePurpose.h"
#include "engine/codec/Record.h"

#include <memory>
#include <vector>

struct NCardData;
struct NCutSceneData;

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

    // The first answer of the troops' FindCardDataByClass, troops in list order (missing troops skipped);
    // null when none answers.
    std::shared_ptr<const NCardData> FindCardDataByClass(int classId) const;
    // The property m_WaveCutSceneData: the wave's cut-scene row, null when missing.
    std::shared_ptr<const NCutSceneData> WaveCutSceneData() const;

    // The property m_TroopList: the troop ids of the 5 slots that are above 0, in slot order.
    std::vector<int> TroopList() const {
        return Positive({m_Troop0, m_Troop1, m_Troop2, m_Troop3, m_Troop4});
    }
    // The property m_TrapList: the trap ids of the 5 slots that are above 0, in slot order.
    std::vector<int> TrapList() const { return Positive({m_Trap0, m_Trap1, m_Trap2, m_Trap3, m_Trap4}); }

private:
    static std::vector<int> Positive(std::initializer_list<int> ids) {
        std::vector<int> list;
        for (int id : ids) {
            if (id > 0) {
                list.push_back(id);
            }
        }
        return list;
    }
};

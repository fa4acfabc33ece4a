/*
 * Keeps lists of stage occupation records by chapter. A chapter's entry counts as present even
 * when its list is empty, so presence and content are separate questions. Lists are replaced
 * whole, while a single stage's occupation can be changed in place.
 */
#include "client/model/modes/NTempleInven.h"

#include <utility>

void NTempleInven::Awake() {
    sm_Instance = eng::Ref<NTempleInven>(this);
}

void NTempleInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

const NStageOccupationNet* NTempleInven::GetStageOccupationInfo(int stageIndex) const {
    for (const auto& [chapter, list] : m_StageOccupationMap) {
        for (const NStageOccupationNet& record : list) {
            if (record.stage_index == stageIndex) {
                // The pointer leads into the stored list and must not be kept past a replacement
                // of that chapter's list or a Clear.
                return &record;
            }
        }
    }
    return nullptr;
}

void NTempleInven::SetStageOccupationInfo(int chapter, int stageIndex, int occupation) {
    // Looking up with find avoids creating an entry, which would make ExistOccupationInfo true for
    // this chapter.
    auto found = m_StageOccupationMap.find(chapter);
    if (found == m_StageOccupationMap.end()) {
        return;
    }
    for (NStageOccupationNet& record : found->second) {
        if (record.stage_index == stageIndex) {
            record.occupation = occupation;
            return;
        }
    }
}

const NTempleInven::OccupationList* NTempleInven::GetStageOccupationInfoArray(int chapter) const {
    auto found = m_StageOccupationMap.find(chapter);
    return found == m_StageOccupationMap.end() ? nullptr : &found->second;
}

bool NTempleInven::ExistOccupationInfo(int chapter) const {
    return m_StageOccupationMap.contains(chapter);
}

void NTempleInven::AddAdventureOccupationInfo(int chapter,
                                              const WebPacket::AdventureCrystalInfoRecords::Response* reply) {
    if (!reply) {
        return;
    }
    // The entry is stored before the hook runs, so listeners already find the chapter present.
    m_StageOccupationMap[chapter] = OccupationList{};
    sm_OnAdventureOccupationAdded.Run();
}

void NTempleInven::SetStageOccupationInfoArray(int chapter, OccupationList list) {
    m_StageOccupationMap[chapter] = std::move(list);
}

#pragma once

#include "client/model/modes/NStageOccupationNet.h"
#include "client/wire/WebPacketAdventureCrystalInfoRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Hooks.h"

#include <map>
#include <vector>

// The temple occupation of the adventure stages, by chapter, which the map's stage slots show.
class NTempleInven : public eng::Component {
    ENG_CLASS(NTempleInven, eng::Component)
public:
    using OccupationList = std::vector<NStageOccupationNet>;

    static inline eng::Ref<NTempleInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // The first record of the stage, chapter by chapter; none when no chapter holds it.
    const NStageOccupationNet* GetStageOccupationInfo(int stageIndex) const;
    // Changes the occupation of the stage's first record in the chapter; nothing when either is missing.
    void SetStageOccupationInfo(int chapter, int stageIndex, int occupation);
    const OccupationList* GetStageOccupationInfoArray(int chapter) const;
    bool ExistOccupationInfo(int chapter) const;
    // Stores the chapter's occupation from the chapter information answer (which carries no records yet,
    // so the chapter's list is empty), replacing an earlier one.
    void AddAdventureOccupationInfo(int chapter,
                                    const WebPacket::AdventureCrystalInfoRecords::Response* reply);
    // A chapter's occupation was stored from the chapter information answer.
    static inline eng::Hooks<> sm_OnAdventureOccupationAdded;
    // Files a chapter's records, replacing its list: the form in which occupation records are taken once
    // a source of them exists.
    void SetStageOccupationInfoArray(int chapter, OccupationList list);
    void ProcTempleRecoveryInfo() { m_ProcTempleRecoveryInfo = true; }
    void Clear() { m_StageOccupationMap.clear(); }

    bool m_ProcTempleRecoveryInfo = false;

private:
    std::map<int, OccupationList> m_StageOccupationMap;
};

ENG_OPERATIONS(NTempleInven)

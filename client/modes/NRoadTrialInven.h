#pragma once

#include "client/model/NTroopDic.h"
#include "engine/core/Component.h"

#include <memory>

// The road trial's opponent at the current gate: its defending heroes.
struct NRoadTrialMatchInfo {
    NTroopDic m_TroopDic;
};

// The road-trial state: the opponent of the gate being fought.
class NRoadTrialInven : public eng::Component {
    ENG_CLASS(NRoadTrialInven, eng::Component)
public:
    static inline eng::Ref<NRoadTrialInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // Forgets the gate's opponent, for the next account.
    void Clear() { RoadTrialMatchInfo.reset(); }

    // The current gate's opponent, or none.
    std::shared_ptr<NRoadTrialMatchInfo> RoadTrialMatchInfo;
};

ENG_OPERATIONS(NRoadTrialInven)

#pragma once

#include "client/battle/NTryGameData.h"
#include "client/net/NetStageInfo.h"
#include "engine/core/Component.h"

// The stage-attempt model: the current attempt and the account's stage progress counters.
class NStageInstance : public eng::Component {
    ENG_CLASS(NStageInstance, eng::Component)
public:
    static inline eng::Ref<NStageInstance> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    NTryGameData& TryGameData() { return m_TryGameData; }
    // The account's stage progress counters, replaced by each login.
    const NetStageInfo& BaseInfo() const { return m_BaseStageInfo; }
    void SetBaseInfo(NetStageInfo info) { m_BaseStageInfo = std::move(info); }
    // Drops the attempt.
    void Clear() { m_TryGameData = NTryGameData(); }

private:
    NetStageInfo m_BaseStageInfo;
    NTryGameData m_TryGameData;
};

ENG_OPERATIONS(NStageInstance)

#pragma once

#include "client/model/NCardInstance.h"
#include "client/model/NTroopDic.h"
#include "engine/core/Component.h"

#include <memory>

// The opponent of a player-versus-player match: the title hero and the defending heroes.
struct NPvpEnemyInfo {
    std::shared_ptr<NCardInstance> m_MasterCardInst;
    NTroopDic m_TroopDic;
};

// The player-versus-player league state: the opponent of the match being started.
class NChallengeInven : public eng::Component {
    ENG_CLASS(NChallengeInven, eng::Component)
public:
    static inline eng::Ref<NChallengeInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // Forgets the opponent, for the next account.
    void Clear() { m_PvpEnemyInfo.reset(); }

    // The current opponent, or none.
    std::shared_ptr<NPvpEnemyInfo> m_PvpEnemyInfo;
};

ENG_OPERATIONS(NChallengeInven)

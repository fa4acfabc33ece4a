#pragma once

#include "client/app/NManagerBase.h"

// The league scene's manager. The league screens come with the league modes' work.
class NChallengeManager : public NManagerBase {
    ENG_CLASS(NChallengeManager, NManagerBase)
public:
    static inline eng::Ref<NChallengeManager> sm_Instance;

    void ChangeToChallengeDeck();
    // The hero detail stage for the hero the league screen selected (it sets the session action first).
    void ChangeToDetail();

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NChallengeManager, ENG_OP(ChangeToChallengeDeck), ENG_OP(ChangeToDetail))

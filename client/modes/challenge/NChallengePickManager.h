#pragma once

#include "client/battle/realtime/input/NRtDeckPickManager.h"

// The league deck scene's picker: a tap on a hero model opens that hero's detail, which comes back to the
// league deck.
class NChallengePickManager : public NRtDeckPickManager {
    ENG_CLASS(NChallengePickManager, NRtDeckPickManager)
public:
    void ProcInputUp(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos) override;
};

ENG_OPERATIONS(NChallengePickManager)

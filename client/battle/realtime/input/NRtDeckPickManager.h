#pragma once

#include "client/battle/realtime/input/NPickManagerBase.h"

class NPlayer;

// The picker of the hero screen's deck display: a tap (press and release without a move) on a hero opens
// that hero's detail screen.
class NRtDeckPickManager : public NPickManagerBase {
    ENG_CLASS(NRtDeckPickManager, NPickManagerBase)
public:
    eng::Ref<NPlayer> m_PickPlayer;
    // 0 at first, 1 after a press on a hero, 2 once that touch moved.
    int m_ClickStep = 0;

    void ProcInputDown(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos) override;
    void ProcInputMove(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos,
                       const eng::Vector3& delta) override;
    void ProcInputUp(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos) override;
};

ENG_OPERATIONS(NRtDeckPickManager)

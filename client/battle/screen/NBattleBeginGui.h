#pragma once

#include "client/gui/NGuiBase.h"

// A panel that closes itself after its time of real time.
class NBattleBeginGui : public NGuiBase {
    ENG_CLASS(NBattleBeginGui, NGuiBase)
public:
    float m_CloseTime = 0.0f;
    float m_ProcTime = 0.0f;

    void Update() override;
    void UpdateWavePurposeGui() {}
};

ENG_OPERATIONS(NBattleBeginGui)

#pragma once

#include "client/gui/NPanelGuiBase.h"
#include "engine/core/Task.h"

// The stage's intro panel: its animation's end moves the battle on to the wave intro.
class NPanelStageIntroGui : public NPanelGuiBase {
    ENG_CLASS(NPanelStageIntroGui, NPanelGuiBase)
public:
    void OnEndOfAnimation();
    // A second of game time, then the wave intro.
    eng::Task SetGameState_IntroWave();
};

ENG_OPERATIONS(NPanelStageIntroGui, ENG_OP(OnEndOfAnimation))

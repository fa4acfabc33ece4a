#pragma once

#include "client/gui/NPanelGuiBase.h"
#include "engine/core/Task.h"

namespace eng {
class GuiLabel;
}

// The troop's intro panel of an invasion: names the troop's move, and once its animation ended and the
// player's units are ready, begins the battle.
class NPanelTroopIntroGui : public NPanelGuiBase {
    ENG_CLASS(NPanelTroopIntroGui, NPanelGuiBase)
public:
    eng::Ref<eng::GuiLabel> m_txTroopIntro;

    void UpdatePanelGuiText() override;
    void OnEndOfAnimation();
    // Polls the player's side every 0.5 s until its units are ready.
    eng::Task SetGameState_BattleBegin();
};

ENG_OPERATIONS(NPanelTroopIntroGui, ENG_OP(OnEndOfAnimation))

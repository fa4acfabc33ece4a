#pragma once

#include "client/gui/NGuiBase.h"
#include "client/data/NLevelOfDifficulty.h"
#include "client/model/NTroopSlots.h"

// The raid screen's root: the raid troop beside the boss list.
class NSceneRaidRootGui : public NGuiBase {
    ENG_CLASS(NSceneRaidRootGui, NGuiBase)
public:
    static inline eng::Ref<NSceneRaidRootGui> sm_Instance;

    NTroopSlots m_Troop;

    void Awake() override;
    void OnDestroy() override;

    // Shows the heroes of the mode's troop in use.
    void UpdateRaidCardInfo();

    // The start checks of the selected raid: its state, the raid troop, the difficulty's content lock, and
    // the question when the scales are full; then the game-ready dialog.
    void OnClick_StartRaidGame();
    void OpenDlg_StartRaidGame();
    void OnClick_ChangeRaidDeck();
};

ENG_OPERATIONS(NSceneRaidRootGui, ENG_OP(OpenDlg_StartRaidGame), ENG_OP(OnClick_ChangeRaidDeck))

#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
class GuiToggle;
}  // namespace eng

// The endless league run's set-up: the dagger cost of one battle and the stop conditions, read when the run
// starts; the run's first battle is started from here.
class NChallengeContinueDlg : public NGuiBase {
    ENG_CLASS(NChallengeContinueDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/challenge/NChallengeGameContinueDlgPreFab.prefab";

    eng::Ref<eng::GuiLabel> m_txCost;
    eng::Ref<eng::GuiToggle> m_checkLose;
    eng::Ref<eng::GuiToggle> m_checkRankUp;
    eng::Ref<eng::GuiToggle> m_checkRankDown;
    eng::Ref<eng::GuiToggle> m_checkHonorMax;

    void Start() override;
    // The start button: at the trophy cap the player is asked first.
    void ChanllengeContinue();
    // Sets the run up with its stop conditions, starts the first battle and closes the dialog.
    void StartGame();
    // The toggles are read only when the run starts.
    void OnToggle_Lose() {}
    void OnToggle_RankUp() {}
    void OnToggle_RankDown() {}
    // The answer "no" of the trophy question: the dialog stays.
    void OnNotify_Keep() {}
};

ENG_OPERATIONS(NChallengeContinueDlg, ENG_OP(ChanllengeContinue), ENG_OP(StartGame), ENG_OP(OnToggle_Lose),
               ENG_OP(OnToggle_RankUp), ENG_OP(OnToggle_RankDown), ENG_OP(OnNotify_Keep))

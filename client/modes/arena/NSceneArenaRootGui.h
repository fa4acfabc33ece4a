#pragma once

#include "client/gui/NSceneRootGuiBase.h"

// The arena screen: start, deck and back. The start opens the game-ready panel with the arena's titles when
// the arena troop has a hero; no arena battle follows.
class NSceneArenaRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneArenaRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneArenaRootGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    void OnClick_PreStage();
    void OnClick_StartArena();
    void OnNotifyNoDeckArenaGame();
    void OnClick_ChangeSurvivalDeck();
    void StartArenaGame();
};

ENG_OPERATIONS(NSceneArenaRootGui, ENG_OP(OnClick_PreStage), ENG_OP(OnClick_StartArena),
               ENG_OP(OnNotifyNoDeckArenaGame), ENG_OP(OnClick_ChangeSurvivalDeck))

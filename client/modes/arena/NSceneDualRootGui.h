#pragma once

#include "client/gui/NSceneRootGuiBase.h"

// The dual screen: the deck button asks for registration permission, the pick button leads on.
class NSceneDualRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneDualRootGui, NSceneRootGuiBase)
public:
    void OnClick_OpenDualDeck();
    void OnClick_ChangeDualPick();
    void OnClick_PreStage();
};

ENG_OPERATIONS(NSceneDualRootGui, ENG_OP(OnClick_OpenDualDeck), ENG_OP(OnClick_ChangeDualPick),
               ENG_OP(OnClick_PreStage))

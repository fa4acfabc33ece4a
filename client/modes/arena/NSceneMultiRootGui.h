#pragma once

#include "client/gui/NSceneRootGuiBase.h"

// The multi hub's screen; the league button leaves the hub like back.
class NSceneMultiRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneMultiRootGui, NSceneRootGuiBase)
public:
    void OnClick_PreSceneStage();
    void OnClick_Guild();
    void OnClick_Invade();
    void OnClick_Challenge();
};

ENG_OPERATIONS(NSceneMultiRootGui, ENG_OP(OnClick_PreSceneStage), ENG_OP(OnClick_Guild),
               ENG_OP(OnClick_Invade), ENG_OP(OnClick_Challenge))

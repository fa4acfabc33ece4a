#pragma once

#include "client/gui/NSceneRootGuiBase.h"

// The dual pick screen: back only.
class NSceneDualPickRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneDualPickRootGui, NSceneRootGuiBase)
public:
    void OnClick_PreStage();
};

ENG_OPERATIONS(NSceneDualPickRootGui, ENG_OP(OnClick_PreStage))

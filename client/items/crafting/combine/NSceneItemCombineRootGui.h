#pragma once

#include "client/gui/NSceneRootGuiBase.h"

// The older combine screen's root: back, and the combine button with its confirmation, which makes
// nothing here (the make screen makes items).
class NSceneItemCombineRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneItemCombineRootGui, NSceneRootGuiBase)
public:
    void ChangeToPreSceneStage();
    void OnClick_ItemCombine();
    // The confirmation's yes: hands the recipe the tree shows to the manager.
    void Notify_ItemCombine();
};

ENG_OPERATIONS(NSceneItemCombineRootGui, ENG_OP(ChangeToPreSceneStage), ENG_OP(OnClick_ItemCombine),
               ENG_OP(Notify_ItemCombine))

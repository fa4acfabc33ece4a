#pragma once

#include "client/gui/NGuiBase.h"

class NItemCombineResultDlg;

// The root of the item enhance presentation stage; it holds the make result dialog of its scene.
class NSceneItemEnhancePresentRootGui : public NGuiBase {
    ENG_CLASS(NSceneItemEnhancePresentRootGui, NGuiBase)
public:
    static inline eng::Ref<NSceneItemEnhancePresentRootGui> sm_Instance;

    eng::Ref<NItemCombineResultDlg> m_CombineResultDlg;

    void Awake() override;
    void OnDestroy() override;

    // After the wait: the make result over a make screen below, else back at once.
    void EndDirection();
    void ChangePreStage();
};

ENG_OPERATIONS(NSceneItemEnhancePresentRootGui, ENG_OP(EndDirection), ENG_OP(ChangePreStage))

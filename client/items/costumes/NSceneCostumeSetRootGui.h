#pragma once

#include "client/gui/NSceneRootGuiBase.h"

// The costume set screen: set products and their prices. The costume list answer redraws it.
class NSceneCostumeSetRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneCostumeSetRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneCostumeSetRootGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Redraws the set products against the costumes owned now.
    void UpdateGui();
    int Redraws() const { return m_Redraws; }

private:
    int m_Redraws = 0;
};

ENG_OPERATIONS(NSceneCostumeSetRootGui)

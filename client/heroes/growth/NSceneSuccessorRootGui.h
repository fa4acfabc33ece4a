#pragma once

#include "client/heroes/growth/NSceneGrowthRootGui.h"

// The successor stage's root screen: the material slots the successor reply empties and the points the
// presentation counts from. The roads, prices and the successor skill come with the successor screen's
// own work.
class NSceneSuccessorRootGui : public NSceneGrowthRootGui {
    ENG_CLASS(NSceneSuccessorRootGui, NSceneGrowthRootGui)
public:
    static inline eng::Ref<NSceneSuccessorRootGui> sm_Instance;

    // The points the presentation starts from; shown only for a points step.
    eng::Ref<eng::GuiLabel> m_lbPointPresent;

    void Awake() override;
    void OnDestroy() override;

    // The presentation starts: the points before the step.
    void DirectStart(bool isLevelUp);
};

ENG_OPERATIONS(NSceneSuccessorRootGui)

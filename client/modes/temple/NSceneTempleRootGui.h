#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <vector>

class NUpdateCardInstInfo;
namespace eng {
class GuiGrid;
}

// The temple scene's screen: four temples, the recovery buttons (not open yet) and the back button.
class NSceneTempleRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneTempleRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneTempleRootGui> sm_Instance;

    // The recovering heroes and their grid, which the scene's layout carries and nothing fills yet.
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_RecoveryHeros;
    eng::Ref<eng::GuiGrid> mGrid;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClick_Back();
    void OnClick_RecoverySpeedUp();
    void OnClick_RecoveryAll();
    void OnClick_SelectTemple_0() {}
    void OnClick_SelectTemple_1() {}
    void OnClick_SelectTemple_2() {}
    void OnClick_SelectTemple_3() {}
    void UpdateRecoveryChar() {}
};

ENG_OPERATIONS(NSceneTempleRootGui, ENG_OP(OnClick_Back), ENG_OP(OnClick_RecoverySpeedUp),
               ENG_OP(OnClick_RecoveryAll), ENG_OP(OnClick_SelectTemple_0), ENG_OP(OnClick_SelectTemple_1),
               ENG_OP(OnClick_SelectTemple_2), ENG_OP(OnClick_SelectTemple_3), ENG_OP(UpdateRecoveryChar))

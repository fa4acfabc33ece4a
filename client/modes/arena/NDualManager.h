#pragma once

#include "client/gui/NManagerBase.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

// The dual scene: its registration permission dialog and the way to the pick scene.
class NDualManager : public NManagerBase {
    ENG_CLASS(NDualManager, NManagerBase)
public:
    static inline eng::Ref<NDualManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/dual/sceneDual";
    static constexpr const char* kMainGuiPath = "bundle/gui/dual/NSceneDualRootGui.prefab";
    // The registration permission dialog, set in the scene.
    std::optional<NObjectTemplate> m_DualRegPermissionPreFab;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetMainGui() override { NManagerBase::SetMainGui(); }

    // Back by the stage history (Lobby without one); nothing during a fade.
    void ChangeToPreStage();
    // Nothing without the template.
    virtual void OpenDualRegPermissionDlg();
    // Even during a fade.
    void ChangeToDualPick();
};

ENG_OPERATIONS(NDualManager, ENG_OP(ChangeToPreStage), ENG_OP(OpenDualRegPermissionDlg),
               ENG_OP(ChangeToDualPick))

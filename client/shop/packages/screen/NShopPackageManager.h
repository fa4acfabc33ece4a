#pragma once

#include "client/gui/NManagerBase.h"

// The package shop scene's manager: registers its stage (and the first visit) and goes back a stage, never
// back into a battle.
class NShopPackageManager : public NManagerBase {
    ENG_CLASS(NShopPackageManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneShopPackage";
    static inline eng::Ref<NShopPackageManager> sm_Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Back a stage: a battle stage goes to the lobby through its loading stage; not during a fade.
    void ChangePreStage();

    static void RegisterScene();
};

ENG_OPERATIONS(NShopPackageManager, ENG_OP(ChangePreStage))

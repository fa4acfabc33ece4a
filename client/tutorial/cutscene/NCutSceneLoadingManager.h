#pragma once

#include "client/net/login/NLoadingBase.h"

#include <string>

// The loading stage of the cut-scene scene: it brings in the bundles and preloads of the attempt's cut-scene
// of its phase (base clip, step screens, clips and controllers) and then the cut-scene's own scene. The
// battle's resources stay loaded for the battle that follows.
class NCutSceneLoadingManager : public NLoadingBase {
    ENG_CLASS(NCutSceneLoadingManager, NLoadingBase)
public:
    static constexpr const char* kScenePath = "Resources/Scenes/sceneCutSceneLoading";

    static inline eng::Ref<NCutSceneLoadingManager> sm_Instance;

    std::string m_CutScenePath;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RegistLoad() override;
    void OnNotify_OnDownLoadBundle() override;
    bool CleanUpUnUsedResource() override { return false; }
};

ENG_OPERATIONS(NCutSceneLoadingManager)

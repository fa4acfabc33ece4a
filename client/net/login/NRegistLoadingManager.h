#pragma once

#include "client/net/login/NLoadingBase.h"

#include <map>
#include <string>

// The loading scene before registration: the prolog's clips are preloaded, then the registration scene.
class NRegistLoadingManager : public NLoadingBase {
    ENG_CLASS(NRegistLoadingManager, NLoadingBase)
public:
    static inline eng::Ref<NRegistLoadingManager> sm_Instance;

    int m_RegistCutSceneId = 0;
    std::map<std::string, bool> m_ModelPaths;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RegistLoad() override;
    void OnNotify_OnDownLoadBundle() override;
};

ENG_OPERATIONS(NRegistLoadingManager)

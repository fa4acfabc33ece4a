#pragma once

#include "engine/core/Component.h"

// The battle scene's cinematic settings: whether skill cinematics may move the camera or fade the scene,
// and the roots under which spawned effects (in view and out of view) live.
class NCineConfig : public eng::Component {
    ENG_CLASS(NCineConfig, eng::Component)
public:
    static inline eng::Ref<NCineConfig> sm_Instance;

    bool m_LockCameraFocus = false;
    bool m_LockFade = false;
    eng::Ref<eng::SceneObject> m_SpawnRoot;
    eng::Ref<eng::SceneObject> m_OutSpawnRoot;

    void Awake() override { sm_Instance = eng::Ref<NCineConfig>(this); }
    void OnDestroy() override {
        if (sm_Instance.Get() == this) {
            sm_Instance.Reset();
        }
    }

    // Where spawned effects go: the spawn root, or the out-of-view root when asked or when the spawn root is
    // not active; none when the chosen root is missing.
    eng::SceneObject* GetSpawnRoot(bool outSpawn) const;
    // Destroys the explosions placed directly under either root; other children stay.
    void ClearExplosion();
};

ENG_OPERATIONS(NCineConfig)

/*
 * Keeps its object alive across scene loads, lets the holder that woke last be found statically,
 * and logs the kit's start.
 */
#include "client/net/platform/NFacebookManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void NFacebookManager::Awake() {
    sm_Instance = eng::Ref<NFacebookManager>(this);
    Owner().DontDestroyOnLoad();
}

void NFacebookManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NFacebookManager::OnFaceBookInit() {
    eng::Log::Info("OnFaceBookInit");
}

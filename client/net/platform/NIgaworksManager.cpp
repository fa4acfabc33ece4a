/*
 * Starts the analytics service through the native bridge on waking, from an object that survives
 * scene loads. The tracker handlers keep nothing of what they receive.
 */
#include "client/net/platform/NIgaworksManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"

void NIgaworksManager::Awake() {
    sm_Instance = eng::Ref<NIgaworksManager>(this);
    Owner().DontDestroyOnLoad();
    eng::Platform::GetNativeBridge().CallStatic("Analytics", "init");
}

void NIgaworksManager::OnDestroy() {
    // Only the current holder clears the reference; a later one that took it over stays reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NIgaworksManager::HandleDidSaveConversionKey(std::string_view values) {
    eng::Log::Info("HandleDidSaveConversionKey {}", values);
}

void NIgaworksManager::HandleDidReceiveDeeplink(std::string_view link) {
    eng::Log::Info("HandleDidReceiveDeeplink {}", link);
}

void NIgaworksManager::mOnReceiveDeferredLink(std::string_view link) {
    eng::Log::Info("mOnReceiveDeferredLink {}", link);
}

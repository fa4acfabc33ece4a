/*
 * Publishes the billing component through sm_Instance from Awake until its own OnDestroy.
 */
#include "client/shop/NInAppBillingManager.h"

void NInAppBillingManager::Awake() {
    sm_Instance = eng::Ref<NInAppBillingManager>(this);
}

void NInAppBillingManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

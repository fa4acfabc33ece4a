#include "client/shop/purchase/Hubkit_StoreManager.h"

#include "client/net/platform/Hubkit_ActivityProxy.h"

Hubkit_StoreManager& Hubkit_StoreManager::Instance() {
    static Hubkit_StoreManager instance;
    return instance;
}

bool Hubkit_StoreManager::IsGuestLogin() const {
    return Hubkit_ActivityProxy::GetLoginType() == "ge";
}

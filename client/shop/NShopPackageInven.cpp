/*
 * Remembers the last currency found short until the session reset clears it.
 */
#include "client/shop/NShopPackageInven.h"

#include "client/net/NSessionStores.h"

NShopPackageInven& NShopPackageInven::Instance() {
    static NShopPackageInven instance;
    return instance;
}

void NShopPackageInven::Show_CRM_ShortOfWealth(WealthType wealth) {
    // None is ignored rather than stored, so it cannot erase an earlier offer; Clear does that.
    if (wealth == WealthType::None) {
        return;
    }
    m_ShortOfWealth = wealth;
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{20, "NShopPackageInven",
                                                [] { NShopPackageInven::Instance().Clear(); }};

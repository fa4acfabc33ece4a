#include "client/shop/NShopPackageInven.h"

NShopPackageInven& NShopPackageInven::Instance() {
    static NShopPackageInven instance;
    return instance;
}

void NShopPackageInven::Show_CRM_ShortOfWealth(WealthType wealth) {
    if (wealth == WealthType::None) {
        return;
    }
    m_ShortOfWealth = wealth;
}

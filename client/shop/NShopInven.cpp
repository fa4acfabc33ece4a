#include "client/shop/NShopInven.h"

NShopInven& NShopInven::Instance() {
    static NShopInven instance;
    return instance;
}

#pragma once

#include "client/data/NShopPage.h"

// The shop's model as far as other screens steer it: the page to open next and the marks that make the shop
// fetch its lists again.
class NShopInven {
public:
    static NShopInven& Instance();

    NShopPage TryShopPage = NShopPage::ShopPage_None;
    bool DirtyFlag = false;
    // A new day began: the day-bound products must be fetched again.
    bool DirtyDay = false;
};

#pragma once

#include "client/data/NShopPage.h"

// The shop's model as far as other screens steer it: the page to open next and the marks that make the shop
// fetch its lists again.
class NShopInven {
public:
    static NShopInven& Instance();
    // Forgets the page handed over between screens; the catalogue's own mark is the caller's to set.
    void Clear();

    NShopPage TryShopPage = NShopPage::ShopPage_None;
    bool DirtyFlag = false;
    // A new day began: the day-bound products must be fetched again.
    bool DirtyDay = false;
};

#pragma once

#include "client/data/NShopPage.h"
#include "client/shop/InLotteryForm.h"

// The shop's model as far as other screens steer it: the page to open next and the marks that make the shop
// fetch its lists again.
class NShopInven {
public:
    static NShopInven& Instance();
    // Forgets the page handed over between screens; the catalogue's own mark is the caller's to set.
    void Clear();

    NShopPage TryShopPage = NShopPage::ShopPage_None;
    // Where the last summon was started from; the lobby reopens that dialog and resets it.
    InLotteryForm LotteryFrom = InLotteryForm::None;
    bool DirtyFlag = false;
    // A new day began: the day-bound products must be fetched again.
    bool DirtyDay = false;
};

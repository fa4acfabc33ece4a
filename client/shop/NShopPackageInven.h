#pragma once

#include "client/shop/WealthType.h"

// The package shop's model as far as other screens steer it: the day marks and the offer for a short
// currency.
class NShopPackageInven {
public:
    static NShopPackageInven& Instance();
    // Forgets the short-of-wealth offer, for the next account.
    void Clear() { m_ShortOfWealth = WealthType::None; }

    // A new day began: the day-bound packages must be fetched again.
    bool DirtyDay = false;
    bool DirtyDay_7DayEvent = false;
    bool DirtyDay_7DayRuby = false;

    // A balance check found this currency short; the package screens offer what is configured for it.
    void Show_CRM_ShortOfWealth(WealthType wealth);
    WealthType ShortOfWealth() const { return m_ShortOfWealth; }

private:
    WealthType m_ShortOfWealth = WealthType::None;
};

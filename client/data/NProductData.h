#pragma once

#include "client/data/NGiveType.h"
#include "client/data/NProductKind.h"
#include "client/wire/NProductType.h"
#include "client/data/NSellingState.h"
#include "client/data/NShopPage.h"
#include "client/data/WealthType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct NRewardData;

// A shop product: its page and slot, purchase rules, prices, reward and sale state.
struct NProductData {
    int m_ProductIndex = 0;
    int m_productgroup = 0;
    NProductKind m_productkind = NProductKind::Normal;
    std::string m_ProductName;
    std::string m_ProductDesc;
    std::uint8_t m_ProductDetailDescType = 0;
    std::string m_ProductDetailDesc;
    std::shared_ptr<const NRewardData> m_RewardData;
    NShopPage m_ShopPage = NShopPage::ShopPage_None;
    int m_PageSlot = 0;
    NProductType m_ProductType = NProductType::Normal;
    int m_needGroup = 0;
    int m_needProduct = 0;
    int m_waitMin = 0;
    int m_maxBuy = 0;
    bool m_GiftAble = false;
    int m_GoldPrice = 0;
    int m_JewelPrice = 0;
    int m_MedalPrice = 0;
    int m_HonorPrice = 0;
    int m_DiamondPrice = 0;
    int m_FlagPrice = 0;
    int m_DragonScalePrice = 0;
    int m_DragonScale2Price = 0;
    int m_DragonScale3Price = 0;
    int m_TrophyPrice = 0;
    bool m_IsSaveMileage = false;
    WealthType m_wealthType = WealthType::None;
    NSellingState m_SellingState = NSellingState::None;
    float m_SerialSale = 0.0f;
    std::string m_ProductPrefabPath;
    std::vector<int> m_AchieveList;
    int m_Attendence = 0;
    int m_Costume = 0;
    std::vector<int> m_CostumeSet;
    bool m_ShowList = false;
    NGiveType m_GiveType = NGiveType::Normal;
    int m_FirstBuyReward = 0;

    // The price in each currency; with serialSale, less the serial-sale discount (the rate times the price,
    // the fraction dropped), never below 0 nor above the price.
    int GetGoldPrice(bool serialSale) const { return SalePrice(m_GoldPrice, serialSale); }
    int GetJewelPrice(bool serialSale) const { return SalePrice(m_JewelPrice, serialSale); }
    int GetMedalPrice(bool serialSale) const { return SalePrice(m_MedalPrice, serialSale); }
    int GetHonorPrice(bool serialSale) const { return SalePrice(m_HonorPrice, serialSale); }
    int GetDiamondPrice(bool serialSale) const { return SalePrice(m_DiamondPrice, serialSale); }
    int GetFlagPrice(bool serialSale) const { return SalePrice(m_FlagPrice, serialSale); }
    int GetDragonScalesPrice(bool serialSale) const { return SalePrice(m_DragonScalePrice, serialSale); }
    int GetDragonScales2Price(bool serialSale) const { return SalePrice(m_DragonScale2Price, serialSale); }
    int GetDragonScales3Price(bool serialSale) const { return SalePrice(m_DragonScale3Price, serialSale); }
    int GetTrophyPrice(bool serialSale) const { return SalePrice(m_TrophyPrice, serialSale); }

    // A product with no in-game price is paid in the store, except the few free products.
    bool IsCashProduct() const;
    bool IsSaveMileage() const { return m_IsSaveMileage; }
    std::string GetProductNameNS() const;
    std::string GetProductDescNS() const;
    // The detail text: the localised key, or for a built description one line per hero, item or currency
    // of the reward (its name and least count); entries whose row is missing add nothing.
    std::string GetProductDetailDescNS() const;

    static NShopPage StrToShopPage(std::string_view text);
    static NProductKind StrToProductKind(std::string_view text);
    static NGiveType StrToGiveType(std::string_view text);
    static NProductType StrToProductType(std::string_view text);
    static WealthType StrToWealthType(std::string_view text);

private:
    int SalePrice(int price, bool serialSale) const;
};

#include "client/data/NProductData.h"

#include "client/app/NUtil.h"
#include "client/data/NTableValue.h"

#include <algorithm>
#include <cmath>
#include <iterator>

NShopPage NProductData::StrToShopPage(std::string_view text) {
    return NTableValue::RowConverter<NShopPage>(text, "StrToShopPage");
}

NProductKind NProductData::StrToProductKind(std::string_view text) {
    return NTableValue::RowConverter<NProductKind>(text, "StrToProductKind");
}

NGiveType NProductData::StrToGiveType(std::string_view text) {
    return NTableValue::RowConverter<NGiveType>(text, "StrToGiveType");
}

NProductType NProductData::StrToProductType(std::string_view text) {
    return NTableValue::RowConverter<NProductType>(text, "StrToProductType");
}

WealthType NProductData::StrToWealthType(std::string_view text) {
    return NTableValue::RowConverter<WealthType>(text, "StrToWealthType");
}

int NProductData::SalePrice(int price, bool serialSale) const {
    if (!serialSale) {
        return price;
    }
    float discount = std::trunc(static_cast<float>(price) * m_SerialSale);
    float sale = static_cast<float>(price) - discount;
    if (!(sale > 0.0f)) {
        return 0;
    }
    return sale >= static_cast<float>(price) ? price : static_cast<int>(sale);
}

bool NProductData::IsCashProduct() const {
    const int prices[] = {m_JewelPrice,        m_GoldPrice,        m_MedalPrice, m_HonorPrice,
                          m_TrophyPrice,       m_DiamondPrice,     m_FlagPrice,  m_DragonScalePrice,
                          m_DragonScale2Price, m_DragonScale3Price};
    if (std::any_of(std::begin(prices), std::end(prices), [](int price) { return price >= 1; })) {
        return false;
    }
    // Products given free that carry no price either.
    constexpr int kFreeProducts[] = {10101, 10104, 10111, 10114};
    return std::find(std::begin(kFreeProducts), std::end(kFreeProducts), m_ProductIndex) ==
           std::end(kFreeProducts);
}

std::string NProductData::GetProductNameNS() const {
    return NUtil::Localize(m_ProductName);
}

std::string NProductData::GetProductDescNS() const {
    return NUtil::Localize(m_ProductDesc);
}

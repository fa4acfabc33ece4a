/*
 * Turns a product row's texts into enumerators, works out its sale price and whether it is sold
 * for cash, and builds the texts shown for it. The detail text is either one localised term or a
 * list made from the product's reward lines, whose names come from the card and item tables.
 */
#include "client/data/NProductData.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/data/NTableValue.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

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
    // The discount is cut to a whole number, so a fraction falls to the full price: 990 at a rate
    // of 0.25 gives 247.5, cut to 247, and the sale price is 743.
    float discount = std::trunc(static_cast<float>(price) * m_SerialSale);
    float sale = static_cast<float>(price) - discount;
    // Written as a negation so that a NaN rate also ends at 0, as does a discount of the whole
    // price or more.
    if (!(sale > 0.0f)) {
        return 0;
    }
    // Without a discount the integer itself is returned, since a float can't hold every int above
    // 16777216 and the largest would not fit back into one.
    return sale >= static_cast<float>(price) ? price : static_cast<int>(sale);
}

bool NProductData::IsCashProduct() const {
    const int prices[] = {m_JewelPrice,        m_GoldPrice,        m_MedalPrice, m_HonorPrice,
                          m_TrophyPrice,       m_DiamondPrice,     m_FlagPrice,  m_DragonScalePrice,
                          m_DragonScale2Price, m_DragonScale3Price};
    // One price of 1 or more in any of these currencies rules out cash.
    if (std::any_of(std::begin(prices), std::end(prices), [](int price) { return price >= 1; })) {
        return false;
    }
    // Products given free that carry no price either.
    constexpr int kFreeProducts[] = {10101, 10104, 10111, 10114};
    // With all ten prices at 0, index 10101 is free and gives false, while 10102 gives true.
    return std::find(std::begin(kFreeProducts), std::end(kFreeProducts), m_ProductIndex) ==
           std::end(kFreeProducts);
}

std::string NProductData::GetProductNameNS() const {
    return NUtil::Localize(m_ProductName);
}

std::string NProductData::GetProductDescNS() const {
    return NUtil::Localize(m_ProductDesc);
}

namespace {

// The null format tells the caller to skip the line. The explicit pair type gives both branches of
// each conditional below the same type.
std::pair<std::string, const char*> NoLine() {
    return {std::string(), nullptr};
}

// The name and count format of one reward line; no format for a store the description leaves out or a
// missing row.
std::pair<std::string, const char*> RewardLineName(NDataManager& data, const NRewardData::RewardInfo& line) {
    using R = NRewardReposit;
    switch (line.reposit) {
        case R::CardInven: {
            std::shared_ptr<const NCardData> card = data.FindCardData(line.index);
            return card ? std::pair(card->GetCardNameNS(), "Product_Desc_RewardCount_01") : NoLine();
        }
        // Gold is an item row but takes the count format of the cards, so it stands apart from the
        // stores below.
        case R::GoldInven: {
            std::shared_ptr<const NItemData> item = data.FindItemData(line.index);
            return item ? std::pair(item->GetItemNameNS(), "Product_Desc_RewardCount_01") : NoLine();
        }
        case R::ItemInven:
        case R::RubyInven:
        case R::FlagInven:
        case R::CrystalInven:
        case R::DiamondInven:
        case R::HonorInven:
        case R::DaggerInven:
        case R::LightKeyInven:
        case R::PortalInven:
        case R::SkullInven:
        case R::ScalesInven:
        case R::SealInven:
        case R::TrophyInven:
        case R::Scales2Inven:
        case R::Scales3Inven: {
            std::shared_ptr<const NItemData> item = data.FindItemData(line.index);
            return item ? std::pair(item->GetItemNameNS(), "Product_Desc_RewardCount_02") : NoLine();
        }
        // A store without a case here stays out of the description without any error.
        default:
            return NoLine();
    }
}

}  // namespace

std::string NProductData::GetProductDetailDescNS() const {
    // Type 0 uses the row's own term; any other type lists the rewards.
    if (m_ProductDetailDescType == 0) {
        return NUtil::Localize(m_ProductDetailDesc);
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data || !m_RewardData) {
        return {};
    }
    std::string text;
    for (const NRewardData::RewardInfo& line : m_RewardData->GetRewardAll()) {
        auto [name, format] = RewardLineName(*data, line);
        if (!format) {
            continue;
        }
        // The localised format gets the name first and the line's min, as money text, second.
        std::string shown = eng::TextFormat::Format(NUtil::Localize(format), name,
                                                    NUtil::GetMoneyString(std::to_string(line.min)));
        // The break goes in only between two lines, so skipped rewards leave no blank line and the
        // text doesn't end in one.
        text = text.empty() ? shown : eng::TextFormat::Format("{0}\n{1}", text, shown);
    }
    return text;
}

/*
 * Builds the shop's rules from the XML tables and answers lookups over them. Read loads the reward
 * rows first, then Product.xml, copying the matching rewards into each product, then Costume.xml;
 * a failure in one of the three gives no rules at all. ReadCashProducts adds the store products
 * from a JSON file to rules that already exist. The products map sorts by id while tableOrder
 * keeps the table's row order, which ChainOf needs. Find and FindCash return pointers into the
 * maps, so these are good only while the rules and that entry live.
 */
#include "testing/gameserver/ShopRules.h"

#include "client/data/NConstantsCS.h"
#include "client/shop/purchase/ProductRules.h"
#include "testing/gameserver/AdventureTables.h"
#include "testing/gameserver/TableFile.h"

#include "engine/text/NumberText.h"

#include "engine/codec/JsonCodec.h"
#include "engine/platform/Files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace testing_gameserver {

namespace {

// The price column of each wealth a product may be paid in.
const char* PriceColumn(WealthType wealth) {
    // Null marks a wealth without a price column. Read uses it twice: to skip reading the price
    // and to class the product as a cash one.
    switch (wealth) {
        case WealthType::Gold:
            return "goldPrice";
        case WealthType::Ruby:
            return "jewelPrice";
        case WealthType::Diamond:
            return "diamondPrice";
        case WealthType::Honor:
            return "honorPrice";
        default:
            return nullptr;
    }
}

// A missing cell gives an empty string, so callers handle an absent column like an empty one.
std::string TextOf(eng::XmlTable::Node row, std::string_view name) {
    const eng::XmlTable::Node cell = row.Child(name);
    return cell ? std::string(cell.Text()) : std::string();
}

// The product ids of a "1,2,3" cell; a piece that is no number is left out.
std::vector<std::uint32_t> IdsOf(const std::string& text) {
    std::vector<std::uint32_t> ids;
    std::stringstream pieces(text);
    std::string piece;
    while (std::getline(pieces, piece, ',')) {
        // Zero is dropped too, as it stands for no product: "4,0,x,7" gives 4 and 7.
        if (std::optional<std::uint32_t> id = eng::NumberText::ParseUInt32(piece); id && *id != 0) {
            ids.push_back(*id);
        }
    }
    return ids;
}

}  // namespace

// A gold price of 999 with a serialSale of 0.15 loses 149 (149.85 cut to whole units) and is
// listed at 850, whatever discountPercent says.
std::uint32_t ShopRules::Product::PriceOf(std::int32_t discountPercent) const {
    // As the client's product row computes it: the serial-sale rate is cut to whole units.
    const float sale = static_cast<float>(price) - std::trunc(static_cast<float>(price) * serialSale);
    // A rate above 1 would take the sale below zero; it is held at 0 so that the later cast to
    // unsigned cannot wrap.
    const int listed = sale > 0.0f ? static_cast<int>(sale) : 0;
    if (wealth != WealthType::Ruby && wealth != WealthType::Honor) {
        return static_cast<std::uint32_t>(listed);
    }
    return static_cast<std::uint32_t>(std::max(0, product_rules::Discounted(listed, discountPercent)));
}

std::optional<ShopRules> ShopRules::Read(const std::string& folder, std::string& error) {
    std::optional<std::map<std::uint32_t, std::vector<StageReward>>> rewards =
        AdventureTables::ReadRewardRows(folder, error);
    if (!rewards) {
        return std::nullopt;
    }
    ShopRules rules;
    // Without a birthday row in the reward table the gift list stays empty, which is no error.
    if (auto gift = rewards->find(static_cast<std::uint32_t>(NConstantsCS::Birthday::BIRTHDAY_REWARDID));
        gift != rewards->end()) {
        rules.birthdayRewards = gift->second;
    }
    const bool read = table::ForEachRow(folder + "/Product.xml", error, [&](eng::XmlTable::Node row) {
        Product product;
        product.id = table::Number(row, "id");
        product.kind = TextOf(row, "productKind");
        // An unknown wealth name becomes None, which has no price column, so the price is then
        // looked for in the loop below.
        product.wealth = eng::EnumParse<WealthType>(TextOf(row, "wealthType")).value_or(WealthType::None);
        if (const char* column = PriceColumn(product.wealth)) {
            product.price = table::Number(row, column);
        }
        // A row whose named wealth has no price is paid in the first wealth that has one, in the order the
        // client's dialog checks them (gold, ruby, honor, diamond): what the player saw asked is what is taken.
        for (WealthType paid : {WealthType::Gold, WealthType::Ruby, WealthType::Honor, WealthType::Diamond}) {
            if (product.price != 0) {
                break;
            }
            if (const std::uint32_t price = table::Number(row, PriceColumn(paid)); price != 0) {
                product.wealth = paid;
                product.price = price;
            }
        }
        product.serialSale = table::Real(row, "serialSale", 0.0f);
        product.selling = TextOf(row, "sellingState") == "Selling";
        // Tested after the fallback above: a row that named no payable wealth but has a goldPrice
        // is a gold product by now. The second test is left with rows that found no price in the
        // four columns.
        product.cash = TextOf(row, "ProductType") == "Cash" || !PriceColumn(product.wealth);
        product.maxBuy = table::Number(row, "maxBuy");
        product.saveMileage = TextOf(row, "saveMileage") == "true";
        product.costume = table::Number(row, "costume");
        product.costumeSet = IdsOf(TextOf(row, "costumeSet"));
        product.jewelPrice = table::Number(row, "jewelPrice");
        product.diamondPrice = table::Number(row, "diamondPrice");
        product.needGroup = static_cast<std::int32_t>(table::Number(row, "needGroup"));
        product.page = TextOf(row, "shopPage");
        product.attendence = table::Number(row, "attendence");
        product.achievements = IdsOf(TextOf(row, "achieve"));
        product.type = eng::EnumParse<NProductType>(TextOf(row, "ProductType")).value_or(NProductType::Normal);
        const std::string state = TextOf(row, "sellingState");
        product.listed = !state.empty() && state != "None";
        // A rewardId without a reward row leaves the product with an empty reward list; the
        // product itself is kept.
        if (auto found = rewards->find(table::Number(row, "rewardId")); found != rewards->end()) {
            product.rewards = found->second;
        }
        if (product.id != 0) {
            // For an id given twice the later row's data replaces the earlier, but its place in
            // tableOrder stays that of the first row.
            if (!rules.products.contains(product.id)) {
                rules.tableOrder.push_back(product.id);
            }
            // std::move is only a cast here, so product.id can still be read as the key; the
            // contents move in the assignment itself.
            rules.products[product.id] = std::move(product);
        }
    });
    // Costume.xml is not opened after a failed product table, so error keeps the first reason.
    const bool costumes = read && table::ForEachRow(folder + "/Costume.xml", error, [&](eng::XmlTable::Node row) {
        if (const std::uint32_t id = table::Number(row, "id"); id != 0) {
            rules.costumeGroups[id] = table::Number(row, "cardGroup");
        }
    });
    if (!costumes) {
        return std::nullopt;
    }
    return rules;
}

// Whole days are counted from the calendar's start, so two times on one date compare equal
// whatever the hour.
bool ShopRules::InSamePeriod(NProductType type, eng::DateTime bought, eng::DateTime now) {
    constexpr std::int64_t kDay = eng::TimeSpan::TicksPerDay;
    const std::int64_t boughtDay = bought.Ticks() / kDay;
    const std::int64_t today = now.Ticks() / kDay;
    switch (type) {
        case NProductType::LimitCountDay:
            return boughtDay == today;
        case NProductType::LimitCountWeek:
            // Day 0 of the calendar is a Monday.
            return boughtDay / 7 == today / 7;
        case NProductType::LimitCountMonth:
            // The year is compared as well, or a purchase of last January would count against this
            // January's limit.
            return bought.Year() == now.Year() && bought.Month() == now.Month();
        default:
            return true;
    }
}

std::optional<std::uint32_t> ShopRules::CostumeGroupOf(std::uint32_t costume) const {
    auto found = costumeGroups.find(costume);
    return found == costumeGroups.end() ? std::nullopt : std::optional<std::uint32_t>(found->second);
}

namespace {

struct CashProductsFile {
    std::vector<ShopRules::CashProduct> products;
    ENG_RECORD(CashProductsFile, ENG_FIELD(products))
};

}  // namespace

// A file that is absent counts as success and leaves cashProducts as it was.
bool ShopRules::ReadCashProducts(const std::string& file, std::string& error) {
    if (!std::filesystem::exists(file)) {
        return true;
    }
    const std::optional<std::string> text = eng::Files::ReadAll(file);
    CashProductsFile read;
    // Decoded into a local record, so text that does not read adds no products.
    if (!text || !eng::JsonCodec::Decode(*text, read)) {
        error = "the store product file " + file + " does not read";
        return false;
    }
    for (CashProduct& cash : read.products) {
        // Rows without a product id or a store id are passed over silently; of two rows with one
        // shop_index the later stays.
        if (cash.shop_index != 0 && !cash.market_productid.empty()) {
            cashProducts[cash.shop_index] = std::move(cash);
        }
    }
    return true;
}

const ShopRules::CashProduct* ShopRules::FindCash(std::uint32_t id) const {
    auto found = cashProducts.find(id);
    return found == cashProducts.end() ? nullptr : &found->second;
}

std::vector<std::uint32_t> ShopRules::ChainOf(std::uint32_t id) const {
    std::vector<std::uint32_t> chain;
    const Product* product = Find(id);
    if (!product) {
        return chain;
    }
    for (std::uint32_t other : tableOrder) {
        // Read enters an id in tableOrder and products together, so at() finds the row.
        const Product& row = products.at(other);
        const bool noPage = row.page.empty() || row.page == "ShopPage_None";
        // The product asked about is tested like the others, so it is missing from its own chain
        // when it is off sale or has a shop page. Group 0 is matched like another number.
        if (row.selling && noPage && row.needGroup == product->needGroup) {
            chain.push_back(other);
        }
    }
    return chain;
}

std::vector<std::uint32_t> ShopRules::SellersOf(std::uint32_t achievementId) const {
    std::vector<std::uint32_t> sellers;
    // The map is walked in key order, which gives the ids in ascending order.
    for (const auto& [id, product] : products) {
        if (std::ranges::find(product.achievements, achievementId) != product.achievements.end()) {
            sellers.push_back(id);
        }
    }
    return sellers;
}

const ShopRules::Product* ShopRules::Find(std::uint32_t id) const {
    auto found = products.find(id);
    return found == products.end() ? nullptr : &found->second;
}

}  // namespace testing_gameserver

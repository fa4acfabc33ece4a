#pragma once

#include "client/data/WealthType.h"
#include "client/wire/NProductType.h"
#include "engine/text/DateTime.h"
#include "engine/codec/Record.h"
#include "testing/gameserver/StageReward.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_gameserver {

// The shop's products as the stand-in sells them, from the product table and the reward rows it names: the
// price in one wealth (the serial-sale price and the repurchase discount taken off as the client asks them), whether it is on sale and
// paid in game currency, how often an account may buy it, and what it grants.
struct ShopRules {
    struct Product {
        std::uint32_t id = 0;
        std::string kind;
        WealthType wealth = WealthType::None;
        std::uint32_t price = 0;
        float serialSale = 0.0f;
        bool selling = false;
        bool cash = false;
        std::uint32_t maxBuy = 0;
        bool saveMileage = false;
        std::vector<StageReward> rewards{};
        // A costume product sells one costume; a costume set lists the costume products it is made of.
        std::uint32_t costume = 0;
        std::vector<std::uint32_t> costumeSet{};
        // The list prices a costume product and a costume set are paid in, rubies and diamonds together.
        std::uint32_t jewelPrice = 0;
        std::uint32_t diamondPrice = 0;
        // The products of one need group are bought in table order (the step packages of an event).
        std::int32_t needGroup = 0;
        std::string page;
        // How the product is limited (the table's ProductType), which sets the period its count runs in.
        NProductType type = NProductType::Normal;
        // Listed in the catalogue (a selling state other than None).
        bool listed = false;
        // The attendance board a package opens when bought (0: none).
        std::uint32_t attendence = 0;
        // The achievements whose rewards the product sells (an achievement package's rows).
        std::vector<std::uint32_t> achievements{};

        // The price as the client's purchase dialog asks it: the row's serial-sale price (every opener
        // shows that one), then, for ruby and honor, the repurchase discount of that many percent (rounded
        // half away from zero); gold and the other wealths pay the serial-sale price in a discount too.
        std::uint32_t PriceOf(std::int32_t discountPercent = 0) const;
        bool IsExclusiveLottery() const { return kind == "Lottery_Charm" || kind == "Lottery_Potential"; }
        bool IsCostume() const { return costume != 0 || !costumeSet.empty(); }
    };

    // A real-money product as the server sells it in the store: the store's product id and the price.
    struct CashProduct {
        std::uint32_t shop_index = 0;
        std::string market_productid;
        double price = 0.0;
        double price_kr = 0.0;
        // The sale rules sent with the catalogue: the limit kind and count, the product type and the sale and
        // display windows (an unset end is open).
        std::uint8_t sell_restrict = 0;
        std::uint32_t sell_restrict_cnt = 0;
        std::uint32_t product_type = 0;
        eng::DateTime start_date;
        eng::DateTime end_date;
        eng::DateTime show_start_date;
        eng::DateTime show_end_date;
        // The catalogue's band on the product: 1 new, 2 hot, 3 renewal; 0 none.
        std::uint8_t mark = 0;
        ENG_RECORD(CashProduct, ENG_FIELD(shop_index), ENG_FIELD(market_productid), ENG_FIELD(price),
                   ENG_FIELD(price_kr), ENG_FIELD(sell_restrict), ENG_FIELD(sell_restrict_cnt),
                   ENG_FIELD(product_type), ENG_FIELD(start_date), ENG_FIELD(end_date),
                   ENG_FIELD(show_start_date), ENG_FIELD(show_end_date), ENG_FIELD(mark))
    };

    std::map<std::uint32_t, Product> products;
    // Whether a purchase counted at `bought` still counts at `now`: the day, week (from Monday) and month
    // limits start again with their period; the other limits never do.
    static bool InSamePeriod(NProductType type, eng::DateTime bought, eng::DateTime now);

    // The product ids in the table's order.
    std::vector<std::uint32_t> tableOrder;
    // The store products, by product id.
    std::map<std::uint32_t, CashProduct> cashProducts;
    // What the birthday gift grants: the birthday reward row.
    std::vector<StageReward> birthdayRewards;
    // Each costume's hero group, from the costume table.
    std::map<std::uint32_t, std::uint32_t> costumeGroups;

    // The folder's Product.xml with the Reward.xml rows it names, and Costume.xml's groups; none, with the
    // reason in error, when a file does not read. A missing table sells nothing.
    static std::optional<ShopRules> Read(const std::string& folder, std::string& error);
    const Product* Find(std::uint32_t id) const;
    // The products whose rows list the achievement, in id order.
    std::vector<std::uint32_t> SellersOf(std::uint32_t achievementId) const;
    // The store products of a sample file ({"products":[...]}); false, with the reason, when it does not
    // read. A missing file sells nothing in the store.
    bool ReadCashProducts(const std::string& file, std::string& error);
    const CashProduct* FindCash(std::uint32_t id) const;
    // The packages of a step chain as the client lists them: the products on sale on no shop page with the
    // product's need group, in table order; empty for a product the table lacks.
    std::vector<std::uint32_t> ChainOf(std::uint32_t id) const;
    // The costume's hero group; none for a costume the table does not hold.
    std::optional<std::uint32_t> CostumeGroupOf(std::uint32_t costume) const;
};

}  // namespace testing_gameserver

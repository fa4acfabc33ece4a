#pragma once

#include "client/wire/NetShopInfo.h"
#include "engine/text/DateTime.h"

#include <memory>

struct NProductData;
struct NetCashProductInfo;

// One shop product as the shop screens and the purchase request see it: the server's record of the player's
// state of it, paired with its table row (looked up once; none when the table lacks the product).
class NProductInstance {
public:
    // A product the server holds no record of yet: its row and an empty record.
    explicit NProductInstance(std::shared_ptr<const NProductData> productData) : m_ProductData(std::move(productData)) {}
    // The server's record, with the row of its product (none when the table has no such row).
    explicit NProductInstance(NetShopInfo info);
    // The record's instance, none when its product has no row.
    static std::shared_ptr<NProductInstance> FromInfo(const NetShopInfo& info);

    const std::shared_ptr<const NProductData>& ProductData() const { return m_ProductData; }
    const NetShopInfo& BaseInfo() const { return m_BaseInfo; }
    NetShopInfo& BaseInfo() { return m_BaseInfo; }
    void SetBaseInfo(NetShopInfo info) { m_BaseInfo = std::move(info); }

    // The row's price in each wealth, less the repurchase discount when asked; -1 without a row.
    int GetJewelPrice(bool serialSale) const;
    int GetGoldPrice(bool serialSale) const;
    int GetMedalPrice(bool serialSale) const;
    int GetHonorPrice(bool serialSale) const;
    int GetTrophyPrice(bool serialSale) const;
    int GetDiamondPrice(bool serialSale) const;
    int GetFlagPrice(bool serialSale) const;
    int GetDragonScalesPrice(bool serialSale) const;
    int GetDragonScales2Price(bool serialSale) const;
    int GetDragonScales3Price(bool serialSale) const;
    // The row's own tests; false without a row.
    bool IsCashProduct() const;
    bool IsSaveMileage() const;
    // One of the mileage grades' reward products.
    bool IsMileageProduct() const;

    // Whether the real-money record's window is open on the server clock (the device clock without a
    // session), with its bounds: no record is always open; product type 5 joins the display window to the
    // sale window.
    static bool GetProductEnable(const NetCashProductInfo* net, eng::DateTime& start, eng::DateTime& end);
    // The same test on the sale window alone, for every product type.
    static bool GetProductPossibleBuy(const NetCashProductInfo* net, eng::DateTime& start, eng::DateTime& end);
    // The two tests at a given time.
    static bool GetProductEnable(const NetCashProductInfo* net, eng::DateTime now, eng::DateTime& start,
                                 eng::DateTime& end);
    static bool GetProductPossibleBuy(const NetCashProductInfo* net, eng::DateTime now, eng::DateTime& start,
                                      eng::DateTime& end);

    // The product type of a real-money record whose display window widens its sale window.
    static constexpr std::uint32_t kWideWindowProductType = 5;

private:
    template <class Price>
    int PriceOr(Price price, bool serialSale) const;

    std::shared_ptr<const NProductData> m_ProductData;
    NetShopInfo m_BaseInfo;
};

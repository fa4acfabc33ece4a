/*
 * Pairs the server's record of a shop product with its table row and answers price and category
 * questions from that row. The row is looked up once, at construction, and a product without one
 * still works: prices come back as -1 and the tests as false. The static window tests stand apart
 * from the instances; they take a real-money record, work out its opening bounds and compare them
 * with a time. The overloads without a time read the server clock and pass it to those that do the
 * work.
 */
#include "client/model/shop/NProductInstance.h"
#include "client/base/NUtil.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/wire/NetCashProductInfo.h"

#include <algorithm>

namespace {

// Gives null both when the data manager does not exist yet and when the table has no such product,
// so callers need only one check.
std::shared_ptr<const NProductData> RowOf(std::uint32_t productId) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? std::shared_ptr<const NProductData>(data->FindProductData(static_cast<int>(productId)))
                : nullptr;
}

// Both ends belong to the window: a sale ending at 12:00:00 is still open at exactly 12:00:00.
bool IsOpen(eng::DateTime start, eng::DateTime end, eng::DateTime now) {
    return start <= now && end >= now;
}

}  // namespace

// The row is fixed here by ProductId. A later SetBaseInfo swaps the record without a new lookup,
// so the new record must be for the same product.
NProductInstance::NProductInstance(NetShopInfo info)
    : m_ProductData(RowOf(info.ProductId)), m_BaseInfo(info) {}

// Builds the instance first and drops it when the lookup found no row, so a non-null result always
// has ProductData.
std::shared_ptr<NProductInstance> NProductInstance::FromInfo(const NetShopInfo& info) {
    auto instance = std::make_shared<NProductInstance>(info);
    return instance->ProductData() ? instance : nullptr;
}

// Takes a pointer to one of the row's price methods, so the missing-row rule lives in one place.
// The result -1 means no row and must not be taken for a price of 0.
template <class Price>
int NProductInstance::PriceOr(Price price, bool serialSale) const {
    return m_ProductData ? (m_ProductData.get()->*price)(serialSale) : -1;
}

int NProductInstance::GetJewelPrice(bool serialSale) const {
    return PriceOr(&NProductData::GetJewelPrice, serialSale);
}
int NProductInstance::GetGoldPrice(bool serialSale) const {
    return PriceOr(&NProductData::GetGoldPrice, serialSale);
}
int NProductInstance::GetMedalPrice(bool serialSale) const {
    return PriceOr(&NProductData::GetMedalPrice, serialSale);
}
int NProductInstance::GetHonorPrice(bool serialSale) const {
    return PriceOr(&NProductData::GetHonorPrice, serialSale);
}
int NProductInstance::GetTrophyPrice(bool serialSale) const {
    return PriceOr(&NProductData::GetTrophyPrice, serialSale);
}
int NProductInstance::GetDiamondPrice(bool serialSale) const {
    return PriceOr(&NProductData::GetDiamondPrice, serialSale);
}
int NProductInstance::GetFlagPrice(bool serialSale) const {
    return PriceOr(&NProductData::GetFlagPrice, serialSale);
}
int NProductInstance::GetDragonScalesPrice(bool serialSale) const {
    return PriceOr(&NProductData::GetDragonScalesPrice, serialSale);
}
int NProductInstance::GetDragonScales2Price(bool serialSale) const {
    return PriceOr(&NProductData::GetDragonScales2Price, serialSale);
}
int NProductInstance::GetDragonScales3Price(bool serialSale) const {
    return PriceOr(&NProductData::GetDragonScales3Price, serialSale);
}

bool NProductInstance::IsCashProduct() const {
    return m_ProductData && m_ProductData->IsCashProduct();
}

bool NProductInstance::IsSaveMileage() const {
    return m_ProductData && m_ProductData->IsSaveMileage();
}

// Goes by the row's own index, not the record's ProductId, and so needs the row as well.
bool NProductInstance::IsMileageProduct() const {
    return m_ProductData && NConstantsCS::Shop_Mileage::IsMileageProduct(m_ProductData->m_ProductIndex);
}

// The bounds are written whether or not the window is open, so a caller can show them for a closed
// product too.
bool NProductInstance::GetProductEnable(const NetCashProductInfo* net, eng::DateTime now,
                                        eng::DateTime& start, eng::DateTime& end) {
    // Without a record the bounds span all time, which makes the test below true for any now.
    if (!net) {
        start = eng::DateTime::MinValue();
        end = eng::DateTime::MaxValue();
    } else if (net->product_type != kWideWindowProductType) {
        start = net->start_date;
        end = net->end_date;
    } else {
        // Takes the earlier start and the later end. With a sale from the 10th to the 20th and a
        // display from the 5th to the 15th, the window runs from the 5th to the 20th. On the 7th
        // the product is enabled, while GetProductPossibleBuy still answers false.
        start = std::min(net->start_date, net->show_start_date);
        end = std::max(net->end_date, net->show_end_date);
    }
    return IsOpen(start, end, now);
}

bool NProductInstance::GetProductPossibleBuy(const NetCashProductInfo* net, eng::DateTime now,
                                             eng::DateTime& start, eng::DateTime& end) {
    start = net ? net->start_date : eng::DateTime::MinValue();
    end = net ? net->end_date : eng::DateTime::MaxValue();
    return IsOpen(start, end, now);
}

bool NProductInstance::GetProductEnable(const NetCashProductInfo* net, eng::DateTime& start,
                                        eng::DateTime& end) {
    return GetProductEnable(net, NUtil::ServerNow(), start, end);
}

bool NProductInstance::GetProductPossibleBuy(const NetCashProductInfo* net, eng::DateTime& start,
                                             eng::DateTime& end) {
    return GetProductPossibleBuy(net, NUtil::ServerNow(), start, end);
}

#pragma once

#include "client/wire/NProductType.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

struct NetCashProductInfo;
struct NetEventInfo;
class NProductInstance;

// The sale rules the purchase dialog and the shop's slots share: the repurchase discount, the sale and show
// windows of a real-money record, the catalogue's marks and the buy-limit line.
namespace product_rules {

// The price less p percent of it, the percentage rounded half away from zero (300 at 15 % is 255; 25 % of 10
// takes off 3).
int Discounted(int price, int percent);
// The repurchase discount of the event: the player's own when set, else the event's.
int DiscountPercent(const NetEventInfo& event);
// The running repurchase discount of the product in percent (its window still open), else 0.
int RunningDiscount(int productIndex);
// The price label's text: "[s]price[/s] discounted" while the product's repurchase window is open, else the
// plain price; empty when no discount event of the product is held (the label stays as it is).
std::string DiscountText(int productIndex, int price);

// The server's clock, or the device's without a session.
eng::DateTime Now();
// Within the record's sale window (start to end) or its show window.
bool InSaleWindow(const NetCashProductInfo& record, const eng::DateTime& now);
bool InShowWindow(const NetCashProductInfo& record, const eng::DateTime& now);
// A time-limited record (type 5) shown before its sale starts.
bool IsSaleWaiting(const NetCashProductInfo& record, const eng::DateTime& now);

// The catalogue's mark of the product (1 new, 2 hot, 3 renewal); none without a mark record.
std::optional<int> MarkOf(int productIndex);
// A product's band (BandHot, BandNew, BandSale, BandBonus, BandEvent, BandRenewal): a hidden object at (x, y)
// of the template's root that reads its word ("Hot", "New"...) when a rule shows it.
eng::Ref<eng::SceneObject> AddBand(eng::SceneObject& root, const char* name, float x, float y);
// The six bands of a product (hot, new, sale, bonus, event, renewal) at (x, y) of the template's root, into
// the shop slot's or the purchase dialog's band members of the same names.
template <class Bands>
void AddBands(eng::SceneObject& root, float x, float y, Bands& bands) {
    bands.m_ObjBandHot = AddBand(root, "BandHot", x, y);
    bands.m_ObjBandNew = AddBand(root, "BandNew", x, y);
    bands.m_ObjBandSale = AddBand(root, "BandSale", x, y);
    bands.m_ObjBandBonus = AddBand(root, "BandBonus", x, y);
    bands.m_ObjBandEvent = AddBand(root, "BandEvent", x, y);
    bands.m_ObjBandRenewal = AddBand(root, "BandRenewal", x, y);
}
// The player's purchases of the product as the catalogue counts them.
int BuyCountOf(int productIndex);

// The buy-limit line of a real-money record's limit kind (1 month, 2 week, 3 day, 4 account) with the count
// left and the limit; empty for other kinds.
std::string RestrictText(int sellRestrict, int remaining, int limit);
// The same by a row's product type (the month, week, day and account limits).
std::string LimitTypeText(NProductType type, int remaining, int limit);

}  // namespace product_rules

/*
 * Shared rules for how a product is priced, dated, marked and limited in the shop. The functions
 * keep no state of their own: they read the event and shop inventories at each call, or work on
 * the record and time passed in. The discount functions build on each other, from picking the
 * percent through rounding to the finished price text.
 */
#include "client/shop/purchase/ProductRules.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NEventInven.h"
#include "client/wire/NetCashProductInfo.h"
#include "client/wire/NetEventInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextFormat.h"

namespace product_rules {

// Rounds the amount taken off to the nearest unit, halves away from zero: 995 at 10 percent takes
// off 99.5, rounded to 100, and leaves 895. The 64-bit product keeps large prices from
// overflowing.
int Discounted(int price, int percent) {
    const std::int64_t scaled = static_cast<std::int64_t>(price) * percent;
    const std::int64_t off = scaled >= 0 ? (scaled + 50) / 100 : -((-scaled + 50) / 100);
    return static_cast<int>(price - off);
}

int DiscountPercent(const NetEventInfo& event) {
    // A non-zero UserData1 overrides Data1.
    return event.UserData1 != 0 ? event.UserData1 : event.Data1;
}

// 0 stands for no discount, whether the event inventory, the remaining time or the event itself is
// missing.
int RunningDiscount(int productIndex) {
    const NEventInven* events = NEventInven::sm_Instance.Get();
    if (!events || !events->IsRemainTimeEvent(NEventType::ShopRepurchaseDiscount, productIndex)) {
        return 0;
    }
    const NetEventInfo* event = events->GetEnableEvent(NEventType::ShopRepurchaseDiscount, productIndex);
    return event ? DiscountPercent(*event) : 0;
}

// Three results: empty without an event, so a caller can leave its label alone; the plain price
// once the event's time is up; otherwise the old price struck through before the new one, as 1000
// and 800 at 20 percent.
std::string DiscountText(int productIndex, int price) {
    const NEventInven* events = NEventInven::sm_Instance.Get();
    const NetEventInfo* event =
        events ? events->GetEnableEvent(NEventType::ShopRepurchaseDiscount, productIndex) : nullptr;
    if (!event) {
        return {};
    }
    const std::string plain = NUtil::GetMoneyString(std::to_string(price));
    if (events->GetRemainDateEvent(event).TotalSeconds() <= 0.0) {
        return plain;
    }
    const int discounted = Discounted(price, DiscountPercent(*event));
    return eng::TextFormat::Format("[s]{0}[/s] {1}", plain,
                                   NUtil::GetMoneyString(std::to_string(discounted)));
}

eng::DateTime Now() {
    return NUserInstance::GetNow();
}

bool InSaleWindow(const NetCashProductInfo& record, const eng::DateTime& now) {
    // Both end points count as inside the window.
    return record.start_date <= now && now <= record.end_date;
}

bool InShowWindow(const NetCashProductInfo& record, const eng::DateTime& now) {
    return record.show_start_date <= now && now <= record.show_end_date;
}

bool IsSaleWaiting(const NetCashProductInfo& record, const eng::DateTime& now) {
    // Strictly before the start, so at start_date itself the product stops waiting and
    // InSaleWindow takes over.
    return record.product_type == 5 && now < record.start_date && record.show_start_date <= now;
}

std::optional<int> MarkOf(int productIndex) {
    if (const NetCashProductMarkInfo* mark = NShopInven::Instance().FindProductMarkInfo(productIndex)) {
        return mark->mark;
    }
    // An empty result tells a product without a mark record from one whose mark is 0.
    return std::nullopt;
}

eng::Ref<eng::SceneObject> AddBand(eng::SceneObject& root, const char* name, float x, float y) {
    eng::SceneObject* band = NMessageBoxSlots::AddChild(root, name, x, y);
    // The name serves twice, as the child's name and as the end of the caption's term, so renaming
    // a band also changes the text it looks up.
    const std::string term = std::string("Shop_") + name;
    NMessageBoxSlots::AddCaptionAt(*band, term.c_str(), 0.0f, 0.0f, 100);
    // Bands start hidden; the caller switches on those that apply.
    band->SetActive(false);
    return eng::Ref<eng::SceneObject>(band);
}

int BuyCountOf(int productIndex) {
    const std::shared_ptr<NProductInstance> held = NShopInven::Instance().FindProductInst(productIndex);
    // A product the player's inventory does not hold counts as bought 0 times.
    return held ? held->BaseInfo().BuyCount : 0;
}

std::string RestrictText(int sellRestrict, int remaining, int limit) {
    return NShopInven::LimitLine(sellRestrict, remaining, limit);
}

std::string LimitTypeText(NProductType type, int remaining, int limit) {
    // Translates the product type to a limit kind first, so both texts come from the same line
    // builder.
    return NShopInven::LimitLine(NShopInven::LimitKindOf(type), remaining, limit);
}

}  // namespace product_rules

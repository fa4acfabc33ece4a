#pragma once

#include "client/wire/NTradeDayType.h"
#include "client/wire/NetTradeProductInfo.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct NItemData;
class NItemInstance;

// The market's rules as the client applies them before a request: the listing limits, the fee and the tax
// shown, the price typed, the pages and a listing's state.
namespace NItemTradeRules {

inline constexpr int kMaxMyListings = 10;
inline constexpr int kPageCount = 10;
// Longer texts are cut by the inputs; a longer price is refused as too high, a longer search finds nothing.
inline constexpr std::size_t kMaxPriceChars = 12;
inline constexpr std::size_t kMaxSearchChars = 40;

// 250 gold per item grade: grade x 100 x 2.5, truncated.
std::int64_t RegisterFee(int itemGrade);
// "3%", "5%" or "7%" for 1, 3 or 7 days.
std::string TaxLabel(NTradeDayType day);
NTradeDayType DayOfToggle(int toggle);
// The typed price: decimal digits with blanks around; 0 when empty or not a number; saturated above the
// 32-bit range (and for texts longer than kMaxPriceChars) so that a long number reads as too high, never as
// a small one.
std::int64_t ParsePrice(std::string_view text);
// The message key the register button stops with, in the order the checks run, or empty when the
// confirmation may open. Gold is checked by the caller after these.
std::string CheckRegister(int myListings, bool hasItem, std::int64_t price);

// Pages of kPageCount over the server's total; 0 for an empty market.
std::int64_t TotalPages(std::int64_t productCount);
// "1/1" without pages, else "page/pages".
std::string PageLabel(int page, std::int64_t productCount);

enum class RowState { OnSale, Sold, Expired };
// A sold listing stays to be collected whatever its expiry says; an unsold one is expired once less than a
// whole second remains.
RowState StateOf(const NetTradeProductInfo& listing, eng::DateTime now);
std::int64_t RemainingSeconds(const NetTradeProductInfo& listing, eng::DateTime now);

// What a row or the purchase dialog draws of a listing: a fresh record holding only the item index, the
// enhance point and the count (its low 16 bits), and the seq when asked; options and amplification are not
// shown.
std::shared_ptr<NItemInstance> DisplayItem(const NetTradeProductInfo& listing, bool withSeq);

// Characters as the player counts them (code points).
std::size_t CodePoints(std::string_view text);
// The name search over the item table: every row whose displayed name holds the text (ordinal,
// case-sensitive), in table order. The displayed names are localised once per table and language.
std::vector<std::shared_ptr<const NItemData>> SearchItemRows(std::string_view text);

}  // namespace NItemTradeRules

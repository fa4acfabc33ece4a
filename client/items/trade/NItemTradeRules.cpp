/*
 * Holds the trade screens' calculations and checks as free functions: what a listing costs, how a
 * typed price is read, which message stops a registration, how pages are counted and which item
 * names match a search. Apart from the search they keep nothing between calls. The search caches
 * the localised names of the item table and reads the table through NDataManager.
 */
#include "client/items/trade/NItemTradeRules.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "engine/i18n/TermStore.h"

#include <cctype>
#include <limits>

namespace NItemTradeRules {

std::int64_t RegisterFee(int itemGrade) {
    // Grade 3 gives 3 x 100 x 2.5 = 750. For whole grades the product is whole, so the cast drops
    // nothing.
    return static_cast<std::int64_t>(static_cast<double>(itemGrade) * 100.0 * 2.5);
}

std::string TaxLabel(NTradeDayType day) {
    switch (day) {
        case NTradeDayType::Day_7:
            return "7%";
        case NTradeDayType::Day_3:
            return "5%";
        default:
            return "3%";
    }
}

NTradeDayType DayOfToggle(int toggle) {
    // A number other than 1 or 2 means one day.
    return toggle == 2 ? NTradeDayType::Day_7 : toggle == 1 ? NTradeDayType::Day_3 : NTradeDayType::Day_1;
}

std::int64_t ParsePrice(std::string_view text) {
    constexpr std::int64_t kSaturated = std::numeric_limits<std::int32_t>::max();
    // The cast matters: std::isspace is undefined for a negative char, which bytes of non-ASCII
    // text can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return 0;
    }
    std::int64_t value = 0;
    for (char c : text) {
        // One character that is not a digit voids the whole text: "1,000" and "-5" both give 0.
        if (c < '0' || c > '9') {
            return 0;
        }
        // Growth stops once the limit is reached, so value stays below about 21.5 billion and
        // cannot overflow 64 bits. The loop still runs on to check the remaining characters.
        if (value < kSaturated) {
            value = value * 10 + (c - '0');
        }
    }
    return value > kSaturated || text.size() > kMaxPriceChars ? kSaturated : value;
}

std::string CheckRegister(int myListings, bool hasItem, std::int64_t price) {
    if (myListings >= kMaxMyListings) {
        return "Message_ItemTrade_0012";
    }
    if (!hasItem) {
        return "Message_ItemTrade_0005";
    }
    if (price < 1) {
        return "Message_ItemTrade_0004";
    }
    if (price > static_cast<std::int64_t>(NConstantsCS::Trade::PRODUCT_PRICE_MAX)) {
        return "Message_ItemTrade_0010";
    }
    return {};
}

std::int64_t TotalPages(std::int64_t productCount) {
    // Rounds up: 10 listings make 19 / 10 = 1 page, 11 make 20 / 10 = 2.
    return productCount <= 0 ? 0 : (productCount + kPageCount - 1) / kPageCount;
}

std::string PageLabel(int page, std::int64_t productCount) {
    const std::int64_t pages = TotalPages(productCount);
    // page counts from 0, so page 2 of 25 listings reads "3/3".
    return pages == 0 ? "1/1" : std::to_string(page + 1) + "/" + std::to_string(pages);
}

std::int64_t RemainingSeconds(const NetTradeProductInfo& listing, eng::DateTime now) {
    return static_cast<std::int64_t>((listing.ExpireDate - now).TotalSeconds());
}

RowState StateOf(const NetTradeProductInfo& listing, eng::DateTime now) {
    // Sold is tested first, or a sold listing past its expiry would be reported as expired.
    if (listing.SalesCompleted != 0) {
        return RowState::Sold;
    }
    return RemainingSeconds(listing, now) < 1 ? RowState::Expired : RowState::OnSale;
}

std::shared_ptr<NItemInstance> DisplayItem(const NetTradeProductInfo& listing, bool withSeq) {
    auto record = std::make_shared<NItemInfo>();
    record->item_index = listing.ItemInfo.item_index;
    record->item_enhance_point = listing.ItemInfo.item_enhance_point;
    // A count of 65537 is shown as 1.
    record->item_count = listing.ItemInfo.item_count & 0xFFFFu;
    if (withSeq) {
        record->item_seq = listing.ItemInfo.item_seq;
    }
    return std::make_shared<NItemInstance>(std::move(record));
}

namespace {

struct LocalisedNames {
    std::uint64_t revision = 0;
    std::string language;
    std::vector<std::pair<std::string, std::shared_ptr<const NItemData>>> rows;
};

const LocalisedNames& NamesOf(const NTableMap<int, NItemData>& table) {
    static LocalisedNames names;
    const std::string language = eng::TermStore::Get().CurrentLanguage();
    // A new table revision, another language or a different number of rows rebuilds the names. The
    // result is one shared static, so a reference to it shows the new contents after a rebuild.
    if (names.revision != table.Revision() || names.language != language ||
        names.rows.size() != table.Size()) {
        names.revision = table.Revision();
        names.language = language;
        names.rows.clear();
        names.rows.reserve(table.Size());
        for (const auto& [index, row] : table) {
            if (row) {
                names.rows.emplace_back(row->GetItemNameNS(), row);
            }
        }
    }
    return names;
}

}  // namespace

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte
        // character adds 1 through its first byte.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

std::vector<std::shared_ptr<const NItemData>> SearchItemRows(std::string_view text) {
    std::vector<std::shared_ptr<const NItemData>> found;
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::size_t chars = CodePoints(text);
    // Both limits count characters, not bytes; a text of 1 or 41 characters finds nothing.
    if (!data || chars < 2 || chars > kMaxSearchChars) {
        return found;
    }
    for (const auto& [name, row] : NamesOf(data->DATA_ITEM_MAP()).rows) {
        if (name.find(text) != std::string::npos) {
            found.push_back(row);
        }
    }
    return found;
}

}  // namespace NItemTradeRules

// NUtil's merge of reward records: the utilities are below the wire records (client/base), so it is defined
// here, with the records it merges.
#include "client/base/NUtil.h"
#include "client/wire/NetRewardData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

std::optional<std::vector<NetRewardData>> NUtil::BringTogether(const std::vector<NetRewardData>* list) {
    if (!list || list->empty()) {
        return std::nullopt;
    }
    std::vector<NetRewardData> merged;
    for (const NetRewardData& entry : *list) {
        if (entry.RewardReposit == NRewardReposit::CardInven) {
            merged.push_back(entry);
            continue;
        }
        auto same = std::find_if(merged.begin(), merged.end(), [&](const NetRewardData& kept) {
            return kept.RewardReposit == entry.RewardReposit && kept.RewardIndex == entry.RewardIndex;
        });
        if (same == merged.end()) {
            // The first of its kind gives the merged record every field, the bound hero included.
            merged.push_back(entry);
            continue;
        }
        // A sum past the counter's range stays at its top instead of wrapping to a small amount.
        constexpr std::uint64_t kTop = std::numeric_limits<std::uint32_t>::max();
        std::uint64_t sum = std::uint64_t{same->RewardCount} + entry.RewardCount;
        same->RewardCount = static_cast<std::uint32_t>(std::min(sum, kTop));
    }
    return merged;
}

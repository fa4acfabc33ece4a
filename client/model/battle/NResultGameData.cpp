/*
 * Answers from the stored battle result with copies of its reward lists and its gold sums, or with
 * nullopt and zeros when none is set.
 */
#include "client/model/battle/NResultGameData.h"

std::optional<std::vector<NetRewardData>> NResultGameData::result_reward_datas() const {
    if (!_baseInfo) {
        return std::nullopt;
    }
    // An empty list still gives a present, empty vector; nullopt means no result.
    return _baseInfo->reward_data_list;
}

std::optional<std::vector<NetRewardData>> NResultGameData::result_event_reward_datas() const {
    if (!_baseInfo) {
        return std::nullopt;
    }
    return _baseInfo->event_reward_data_list;
}

void NResultGameData::GetResultGold(std::int32_t& clear, std::int32_t& drop) const {
    clear = 0;
    drop = 0;
    if (!_baseInfo) {
        return;
    }
    const auto has = [](NRewardWay way, NRewardWay flag) {
        return (static_cast<std::uint32_t>(way) & static_cast<std::uint32_t>(flag)) != 0;
    };
    // Gold in the event reward list is not counted.
    for (const NetRewardData& reward : _baseInfo->reward_data_list) {
        if (reward.RewardReposit != NRewardReposit::GoldInven) {
            continue;
        }
        const auto count = static_cast<std::int32_t>(reward.RewardCount);
        // Clear is tested first, so 100 gold flagged both Clear and Drop adds 100 to clear and
        // nothing to drop.
        if (has(reward.RewardWay, NRewardWay::Clear)) {
            clear += count;
        } else if (has(reward.RewardWay, NRewardWay::Drop) || has(reward.RewardWay, NRewardWay::EpicDrop)) {
            drop += count;
        }
    }
}

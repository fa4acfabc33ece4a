/*
 * Holds the player's league standing and answers questions derived from it: tier, newcomer status,
 * running season and emblem names. Setting the points looks up tier and group in the data tables,
 * while the emblem helpers are static and work from the values passed in.
 */
#include "client/model/modes/NPvpInfo.h"
#include "client/base/NUtil.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/TierSprite.h"

// Overwrites a tier or group set directly before; one set afterwards holds until the next call.
void NPvpInfo::SetPvpPoint(std::uint32_t point) {
    m_PvpTier = NDataManager::FindPvpTierByLP(point);
    m_PvpTierGroup = NDataManager::FindPvpTierGroupByLP(point);
    m_PvpPoint = point;
}

bool NPvpInfo::IsNewbie() const {
    constexpr std::int32_t newbie = NConstantsCS::Pvp::NewbieDuelMaxCount;
    // The sign is checked first because a negative limit cast to unsigned would become huge and
    // make everyone a newcomer.
    return newbie >= 0 && TotlaGameCount() < static_cast<std::uint32_t>(newbie);
}

bool NPvpInfo::IsSeason() const {
    const eng::DateTime now = NUtil::ServerNow();
    return now >= m_SeasonStartTime && now <= m_SeasonEndTime;
}

void NPvpInfo::Clear() {
    m_SeasonRewardId = 0;
    m_SeasonJoin = false;
    m_PvpPoint = 0;
    // Set directly rather than through SetPvpPoint, so both end as None whatever the tables hold
    // for 0 points.
    m_PvpTier = Tier::None;
    m_PvpTierGroup = TierGroup::None;
    m_PvpOverallRank = 0;
    m_PvpTireRank = 0;
    m_WinCount = 0;
    m_LoseCount = 0;
    m_DrawCount = 0;
    m_SuccessiveWinCount = 0;
    m_SuccessiveLoseCount = 0;
    m_SeasonWinCount = 0;
    m_SeasonLoseCount = 0;
    m_SeasonStartTime = eng::DateTime();
    m_SeasonEndTime = eng::DateTime();
    m_CalculateEndTime = eng::DateTime();
}

void NPvpInfo::GetTierNames(TierGroup group, Tier tier, std::string& group_sprite, std::string& tier_sprite) {
    struct GroupRow {
        TierGroup group;
        const char* sprite;
        // The tier just below the group's lowest step; none for the single-step and unranked groups.
        int base;
    };
    static constexpr GroupRow kGroups[] = {
        {TierGroup::Brons, "challenge_bronze", 0},     {TierGroup::Silver, "challenge_silver", 5},
        {TierGroup::Gold, "challenge_gold", 10},       {TierGroup::Platinum, "challenge_platinum", 15},
        {TierGroup::Diamond, "challenge_diamond", 20}, {TierGroup::Champion, "challenge_challenge", -1},
    };
    // These defaults are what a group without a row in the table gets.
    group_sprite = "challenge_unRank";
    tier_sprite.clear();
    for (const GroupRow& row : kGroups) {
        if (row.group != group) {
            continue;
        }
        group_sprite = row.sprite;
        // Tier number 7 in Silver gives 7 - 5 = step 2. A tier that does not belong to the group
        // falls outside 1..5 and leaves the step name empty.
        const int step = static_cast<int>(tier) - row.base;
        if (row.base >= 0 && step >= 1 && step <= 5) {
            tier_sprite = std::string(eng::EnumName(static_cast<TierSprite>(step)));
        }
        return;
    }
}

std::int32_t NPvpInfo::ConvertTierNum(Tier tier) {
    const int value = static_cast<int>(tier);
    if (tier == Tier::Champion) {
        return 1;
    }
    if (value < 1 || value > 25) {
        // Tier numbers 1, 7 and 25 give 5, 4 and 1.
        return 0;
    }
    // Five steps per group, numbered 5 (lowest) down to 1.
    return 5 - (value - 1) % 5;
}

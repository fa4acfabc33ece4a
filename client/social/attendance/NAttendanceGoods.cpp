/*
 * Picks the single hero or item that stands for a milestone's reward, looking only at the first
 * entry of that day's step. A chance table settles the choice by its store; without one, heroes go
 * before items. At most one of the two outputs is set.
 */
#include "client/social/attendance/NAttendanceGoods.h"

#include "client/data/NAttendanceData.h"
#include "client/data/NCardData.h"
#include "client/data/NChanceTable.h"
#include "client/data/NConstants.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "engine/core/Random.h"

namespace {

// One of the rows at random, every one of them possible; none for none.
template <class Row>
std::shared_ptr<const Row> AnyOf(const std::vector<std::shared_ptr<const Row>>& rows) {
    // An empty list has no index to draw.
    if (rows.empty()) {
        return nullptr;
    }
    return rows[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(rows.size())))];
}

}  // namespace

bool NAttendanceGoods::Pick(const NAttendanceData& row, int index, std::shared_ptr<const NCardData>& hero,
                            std::shared_ptr<const NItemData>& item) {
    hero = nullptr;
    item = nullptr;
    if (index < 0) {
        return false;
    }
    // Milestones count from 0 and days from 1: with 7 days to a page, index 0 looks up day 7 and
    // index 3 day 28.
    const auto step =
        row.m_Step.find(static_cast<std::uint16_t>((index + 1) * NConstants::ATTENDANCE_PAGE_COUNT));
    if (step == row.m_Step.end() || !step->second.m_RewardData ||
        step->second.m_RewardData->m_Rewards.empty() || !step->second.m_RewardData->m_Rewards.front()) {
        return false;
    }
    const NRewardData::NRewardBase& first = *step->second.m_RewardData->m_Rewards.front();
    // Once a table exists the fixed branches below are skipped, even if its store matches neither
    // case or its list is empty.
    if (const auto table = first.GetChanceTable()) {
        if (table->m_RewardReposit == NRewardReposit::ItemInven) {
            item = AnyOf(first.GetItems());
        } else if (table->m_RewardReposit == NRewardReposit::CardInven) {
            hero = AnyOf(first.GetCards());
        }
    } else if (const NRewardData::CardRows cards = first.GetCards(); !cards.empty()) {
        hero = cards.front();
    } else if (const NRewardData::ItemRows items = first.GetItems(); !items.empty()) {
        item = items.front();
    }
    return hero || item;
}

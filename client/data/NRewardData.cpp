/*
 * Works out what a reward row can give: chance tables are expanded into item or hero rows, and the
 * entries are flattened into lines with a least and a greatest count. Entries answer through
 * virtual calls, so BuildLines needs only Reposit, then GetItems or GetCards, then GetCount.
 * GetRewardAll and GetRewards differ in the entries they hand to BuildLines and in whether repeats
 * add up. Items, heroes and the chance tables of items are looked up through the NDataManager
 * singleton at call time; without it those lookups give null or nothing.
 */
#include "client/data/NRewardData.h"

#include "client/data/NCardData.h"
#include "client/data/NChanceTable.h"
#include "client/data/NChanceTableData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NTableValue.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <limits>

namespace {

// The distinct rows of one kind that a chance table's groups name, in group order; chances do not matter.
template <class Row, class Find>
std::vector<std::shared_ptr<const Row>> ChanceRows(const std::shared_ptr<const NChanceTable>& table,
                                                   NRewardReposit wanted, Find find) {
    std::vector<std::shared_ptr<const Row>> rows;
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The store belongs to the whole table, so a table of another kind is turned away before its
    // groups are walked.
    if (!table || !data || table->m_RewardReposit != wanted) {
        return rows;
    }
    for (const auto& group : table->m_ChanceInfoList) {
        if (!group) {
            continue;
        }
        for (const auto& entry : group->m_ChanceInfoData) {
            if (!entry) {
                continue;
            }
            // The group entry holds no item or hero id itself: its m_DataId leads to a data row,
            // whose list carries the ids passed to find.
            std::shared_ptr<const NChanceTableData> tableData = data->FindChanceTableData(entry->m_DataId);
            if (!tableData) {
                continue;
            }
            for (const auto& info : tableData->m_DataList) {
                if (!info || info->m_DataID <= 0) {
                    continue;
                }
                std::shared_ptr<const Row> row = find(*data, info->m_DataID);
                // Rows are compared by pointer, not by id, so repeats are dropped only as long as
                // find returns the same object for the same id.
                if (row && std::find(rows.begin(), rows.end(), row) == rows.end()) {
                    rows.push_back(std::move(row));
                }
            }
        }
    }
    return rows;
}

std::shared_ptr<const NChanceTable> ChanceTableOfItem(int itemIndex) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return nullptr;
    }
    std::shared_ptr<const NItemData> item = data->FindItemData(itemIndex);
    return item ? data->FindChanceTable(item->m_ChanceId) : nullptr;
}

}  // namespace

// ---- entries ----

NRewardData::ItemRows NRewardData::NRewardBase::GetItems() const {
    // GetChanceTable is virtual, so this expands the table of the derived entry; the base's own
    // null gives an empty list.
    return ChanceRows<NItemData>(GetChanceTable(), NRewardReposit::ItemInven,
                                 [](NDataManager& data, int id) { return data.FindItemData(id); });
}

NRewardData::CardRows NRewardData::NRewardBase::GetCards() const {
    return ChanceRows<NCardData>(GetChanceTable(), NRewardReposit::CardInven,
                                 [](NDataManager& data, int id) { return data.FindCardData(id); });
}

int NRewardData::NRewardBaseItem::GetCount(CountType type) const {
    return DrawCount(type, m_CountMin, m_CountMax);
}

std::shared_ptr<const NChanceTable> NRewardData::NRewardBaseItem::GetChanceTable() const {
    return ChanceTableOfItem(m_RewardItem);
}

std::shared_ptr<const NItemData> NRewardData::NRewardBaseItem::RewardItem() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindItemData(m_RewardItem) : nullptr;
}

NRewardReposit NRewardData::NRewardChance::Reposit() const {
    // BuildLines makes no line for None, so an entry without a table disappears from the lists.
    return m_ChanceTable ? m_ChanceTable->m_RewardReposit : NRewardReposit::None;
}

int NRewardData::NRewardChance::GetCount(CountType type) const {
    return DrawCount(type, m_CountMin, m_CountMax);
}

std::shared_ptr<const NChanceTable> NRewardData::NRewardChanceItem::GetChanceTable() const {
    return ChanceTableOfItem(m_RewardChanceItem);
}

// Replaces the base's expansion: the item itself is the one row, and what its chance table could
// yield is not listed.
NRewardData::ItemRows NRewardData::NRewardChanceItem::GetItems() const {
    std::shared_ptr<const NItemData> item = RewardChanceItem();
    return item ? ItemRows{item} : ItemRows{};
}

std::shared_ptr<const NItemData> NRewardData::NRewardChanceItem::RewardChanceItem() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindItemData(m_RewardChanceItem) : nullptr;
}

int NRewardData::NRewardAmountInfo::GetCount(CountType type) const {
    return DrawCount(type, m_CountMin, m_CountMax);
}

int NRewardData::DrawCount(NRewardBase::CountType type, int countMin, int countMax) {
    switch (type) {
        case CountType::Max:
            return countMax;
        case CountType::Min:
            return countMin;
        case CountType::None:
            break;
    }
    // An empty or reversed range counts as fixed at its minimum: 5 to 0 gives 5.
    if (countMin >= countMax) {
        return countMin;
    }
    // A true range starting below 1 gives 0 without a draw, so 0 to 5 is 0. It also keeps countMin
    // - 1 below from going under 0.
    if (countMin < 1) {
        return 0;
    }
    // Every count of the range, the maximum included, can be drawn.
    if (countMax == std::numeric_limits<int>::max()) {
        // countMax + 1 would overflow here, so the range is drawn one lower and the result moved
        // back up.
        return eng::Random::Range(countMin - 1, countMax) + 1;
    }
    // The upper bound is exclusive: for 2 to 4 the call is Range(2, 5), which can give 2, 3 or 4.
    return eng::Random::Range(countMin, countMax + 1);
}

// ---- the row ----

const NRewardData::NRepositIndexCount* NRewardData::Representative() const {
    if (m_Representatives.empty()) {
        return nullptr;
    }
    const NRepositIndexCount& first = m_Representatives.front();
    // Later representatives are not tried when the first is unusable. The pointer refers into
    // m_Representatives and holds only until that vector changes.
    return first.reposit != NRewardReposit::None && first.index > 0 ? &first : nullptr;
}

// Lines follow the order of the entries, which must not be null. If two entries give item 7 with
// counts 1 to 2 and 3 to 3, merging makes one line of 4 to 5; otherwise the first line stays at 1
// to 2.
std::vector<NRewardData::RewardInfo> NRewardData::BuildLines(const std::vector<const NRewardBase*>& entries,
                                                             bool mergeCounts) const {
    std::vector<RewardInfo> lines;
    auto addRow = [&](const NRewardBase& entry, NRewardReposit reposit, int index) {
        auto found = std::find_if(lines.begin(), lines.end(), [&](const RewardInfo& line) {
            return line.reposit == reposit && line.index == index;
        });
        if (found == lines.end()) {
            // The line keeps the ways of the entry that opened it; a later entry for the same row
            // adds counts at most, not its own ways.
            lines.push_back({entry.m_RewardObtain, reposit, index, entry.GetCount(CountType::Min),
                             entry.GetCount(CountType::Max)});
        } else if (mergeCounts) {
            found->min += entry.GetCount(CountType::Min);
            found->max += entry.GetCount(CountType::Max);
        }
    };
    for (const NRewardBase* entry : entries) {
        NRewardReposit reposit = entry->Reposit();
        if (reposit == NRewardReposit::CardInven) {
            // Each hero the entry can yield gets a line with the entry's full count range,
            // although the heroes may be alternatives of one draw.
            for (const auto& card : entry->GetCards()) {
                if (card) {
                    addRow(*entry, reposit, card->m_CardIndex);
                }
            }
        } else if (reposit == NRewardReposit::ItemInven) {
            for (const auto& item : entry->GetItems()) {
                if (item) {
                    addRow(*entry, reposit, item->m_ItemIndex);
                }
            }
        } else if (IsWealthType(reposit)) {
            int index = NConstants::GetWealthDataIndex(reposit);
            // A currency without a positive item id gets no line.
            if (index >= 1) {
                lines.push_back({entry->m_RewardObtain, reposit, index, entry->GetCount(CountType::Min),
                                 entry->GetCount(CountType::Max)});
            }
        }
    }
    return lines;
}

// No filter on ways applies, so entries whose ways are None appear here, while GetRewards cannot
// match them.
std::vector<NRewardData::RewardInfo> NRewardData::GetRewardAll() const {
    std::vector<const NRewardBase*> entries;
    for (const auto& entry : m_Rewards) {
        if (entry) {
            entries.push_back(entry.get());
        }
    }
    return BuildLines(entries, true);
}

std::vector<NRewardData::RewardInfo> NRewardData::GetRewards(
    std::span<const NRewardWay> ways, const std::vector<NRewardReposit>* reposits) const {
    // An empty span leaves the mask at 0, which the overload below answers with an empty list.
    std::int32_t mask = 0;
    for (NRewardWay way : ways) {
        mask |= static_cast<std::int32_t>(way);
    }
    return GetRewards(static_cast<NRewardWay>(mask), reposits);
}

std::vector<NRewardData::RewardInfo> NRewardData::GetRewards(
    NRewardWay mask, const std::vector<NRewardReposit>* reposits) const {
    auto bits = static_cast<std::int32_t>(mask);
    if (bits == 0) {
        return {};
    }
    std::vector<const NRewardBase*> entries;
    for (const auto& entry : m_Rewards) {
        // One shared bit is enough: a mask of 0b011 accepts an entry with 0b010 but not one with
        // 0b100.
        if (!entry || (static_cast<std::int32_t>(entry->m_RewardObtain) & bits) == 0) {
            continue;
        }
        // A null list means no filter on stores, whereas an empty list rejects every entry.
        if (reposits && std::find(reposits->begin(), reposits->end(), entry->Reposit()) == reposits->end()) {
            continue;
        }
        entries.push_back(entry.get());
    }
    return BuildLines(entries, false);
}

// Follows the hero and item branches of BuildLines, so the two must change together; currencies
// answer false.
bool NRewardData::NRewardBase::Yields(NRewardReposit reposit, int index) const {
    if (reposit == NRewardReposit::CardInven) {
        const auto cards = GetCards();
        return std::any_of(cards.begin(), cards.end(),
                           [index](const auto& card) { return card && card->m_CardIndex == index; });
    }
    if (reposit == NRewardReposit::ItemInven) {
        const auto items = GetItems();
        return std::any_of(items.begin(), items.end(),
                           [index](const auto& item) { return item && item->m_ItemIndex == index; });
    }
    return false;
}

bool NRewardData::Gives(NRewardWay mask, NRewardReposit reposit, int index) const {
    const auto bits = static_cast<std::int32_t>(mask);
    // The way and store tests come first because Yields may have to walk a whole chance table.
    return bits != 0 && std::any_of(m_Rewards.begin(), m_Rewards.end(), [&](const auto& entry) {
               return entry && (static_cast<std::int32_t>(entry->m_RewardObtain) & bits) != 0 &&
                      entry->Reposit() == reposit && entry->Yields(reposit, index);
           });
}

std::shared_ptr<NRewardData::RewardInfo> NRewardData::GetReward(
    std::span<const NRewardWay> ways, const std::vector<NRewardReposit>* reposits) const {
    std::vector<RewardInfo> lines = GetRewards(ways, reposits);
    // The caller gets its own copy, since the list it came from ends with this call.
    return lines.empty() ? nullptr : std::make_shared<RewardInfo>(lines.front());
}

// BuildLines uses this test to recognise currencies: an entry whose store is neither listed here
// nor the hero or item store produces no line.
bool NRewardData::IsWealthType(NRewardReposit reposit) {
    switch (reposit) {
        case NRewardReposit::GoldInven:
        case NRewardReposit::RubyInven:
        case NRewardReposit::FlagInven:
        case NRewardReposit::CrystalInven:
        case NRewardReposit::DiamondInven:
        case NRewardReposit::HonorInven:
        case NRewardReposit::ScalesInven:
        case NRewardReposit::SealInven:
        case NRewardReposit::TrophyInven:
        case NRewardReposit::Scales2Inven:
        case NRewardReposit::Scales3Inven:
            return true;
        default:
            return false;
    }
}

// The two figures fall back separately: a stage row of 50 and 0 with reward rows of 30 and 20
// gives 50 and 20. A negative stage figure counts as not given.
NRewardData::ClearExp NRewardData::StageClearExp(ClearExp stageRow, ClearExp rewardRows) {
    return {stageRow.account > 0 ? stageRow.account : rewardRows.account,
            stageRow.card > 0 ? stageRow.card : rewardRows.card};
}

bool NRewardData::IsWealth(NRewardReposit reposit) {
    switch (reposit) {
        case NRewardReposit::DaggerInven:
        case NRewardReposit::LightKeyInven:
        case NRewardReposit::PortalInven:
        case NRewardReposit::SkullInven:
            // These four count as wealth here but not in IsWealthType, so BuildLines gives them no
            // line.
            return true;
        default:
            return IsWealthType(reposit);
    }
}

NRewardWay NRewardData::ToRewardObtain(std::string_view text) {
    // Trimming first lets text made only of blanks count as empty too, so it never reaches the
    // converter.
    if (NTableValue::Trim(text).empty()) {
        return NRewardWay::None;
    }
    return NTableValue::RowConverter<NRewardWay>(text, "RewardObtain");
}

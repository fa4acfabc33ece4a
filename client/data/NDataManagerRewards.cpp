/*
 * Picks the card or item that stands for a reward, builds its slot object under the UI camera, and
 * converts between ranking points and league tiers. CreateRewardGui asks GetRewardRepresentative
 * for a card or item row, then hands the new slot to a static hook that fills it. The tier half
 * runs four tables through one set of templates: RowsOf loads a table on first use, LinesOf keeps
 * its cut-lines sorted on the manager, and Reached searches them. The point-to-tier lookups go
 * through sm_Instance and fall back to a default without it, while the tier-to-point lookups read
 * the manager they are called on.
 */
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NChanceTable.h"
#include "client/data/NChanceTableData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NDeathTempleRankPointData.h"
#include "client/data/NGuildWarRankPointData.h"
#include "client/data/NInvadeRankPointData.h"
#include "client/data/NItemData.h"
#include "client/data/NPvpRankPointData.h"
#include "client/data/NRewardData.h"
#include "client/data/NSummonChanceInfoData.h"
#include "client/gui/NGuiBase.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/Camera.h"

#include <algorithm>
#include <iterator>

// ---- reward representatives ----

namespace {

using CountType = NRewardData::NRewardBase::CountType;

// Cards are the store this leaves out, so the item-only lookup below can skip card entries.
bool IsItemStore(NRewardReposit reposit) {
    return reposit == NRewardReposit::ItemInven || NRewardData::IsWealth(reposit);
}

// Gives 0 for an empty list or a null first row; CurrencyId then reads that 0 as a request for the
// store's currency.
int FirstItemId(const NRewardData::NRewardBase& entry) {
    NRewardData::ItemRows items = entry.GetItems();
    return !items.empty() && items.front() ? items.front()->m_ItemIndex : 0;
}

// An id below 1 stands for the store's currency; false when the store has none.
bool CurrencyId(NRewardReposit reposit, int& id) {
    // An id that is already set passes without a look at the store, so only ids below 1 can fail
    // here.
    if (id >= 1) {
        return true;
    }
    std::shared_ptr<const NItemData> currency = NConstants::GetWealthData(reposit);
    if (!currency) {
        return false;
    }
    id = currency->m_ItemIndex;
    return true;
}

}  // namespace

void NDataManager::GetRewardRepresentative(const NRewardData* reward, std::shared_ptr<const NCardData>& card,
                                           std::shared_ptr<const NItemData>& item, int& count) {
    // The outputs are reset before the first check, so each early return leaves no card, no item
    // and a count of 1.
    card = nullptr;
    item = nullptr;
    count = 1;
    NDataManager* data = sm_Instance.Get();
    if (!reward || !data) {
        return;
    }
    NRewardReposit reposit = NRewardReposit::None;
    int id = 0;
    int taken = 1;
    // An entry from Representative() wins over the reward rows. Without one, only the first reward
    // row is looked at, and a null first row leaves id 0 and store None.
    if (const NRewardData::NRepositIndexCount* first = reward->Representative()) {
        reposit = first->reposit;
        id = first->index;
        taken = first->count;
    } else if (!reward->m_Rewards.empty() && reward->m_Rewards.front()) {
        const NRewardData::NRewardBase& entry = *reward->m_Rewards.front();
        reposit = entry.Reposit();
        // A row's count may be a range; the lower end is the one shown.
        taken = entry.GetCount(CountType::Min);
        // Only the card and item stores name a row of their own. Any other store keeps id 0, which
        // CurrencyId turns into its currency item.
        if (reposit == NRewardReposit::CardInven) {
            NRewardData::CardRows cards = entry.GetCards();
            id = !cards.empty() && cards.front() ? cards.front()->m_CardIndex : 0;
        } else if (reposit == NRewardReposit::ItemInven) {
            id = FirstItemId(entry);
        }
    }
    if (!CurrencyId(reposit, id)) {
        return;
    }
    // At most one of the two outputs is set: every store but CardInven is looked up among the
    // items, currencies included.
    if (reposit == NRewardReposit::CardInven) {
        card = data->FindCardData(id);
    } else {
        item = data->FindItemData(id);
    }
    count = taken;
}

// The form for callers that can show items only. It searches both lists for the first item or
// wealth entry instead of judging the first entry alone. With a card as the sole representative
// and rewards of a card and then item 5 with a minimum count of 3, it gives item 5 and count 3,
// where the other form gives the card.
void NDataManager::GetRewardRepresentative(const NRewardData* reward, std::shared_ptr<const NItemData>& item,
                                           int& count) {
    item = nullptr;
    count = 1;
    NDataManager* data = sm_Instance.Get();
    if (!reward || !data) {
        return;
    }
    NRewardReposit reposit = NRewardReposit::None;
    int id = 0;
    int taken = 1;
    auto shown =
        std::find_if(reward->m_Representatives.begin(), reward->m_Representatives.end(),
                     [](const NRewardData::NRepositIndexCount& entry) { return IsItemStore(entry.reposit); });
    if (shown != reward->m_Representatives.end()) {
        reposit = shown->reposit;
        id = shown->index;
        taken = shown->count;
    } else {
        auto entry = std::find_if(
            reward->m_Rewards.begin(), reward->m_Rewards.end(),
            [](const auto& candidate) { return candidate && IsItemStore(candidate->Reposit()); });
        // A reward made of cards alone ends here with a null item and a count of 1.
        if (entry == reward->m_Rewards.end()) {
            return;
        }
        reposit = (*entry)->Reposit();
        taken = (*entry)->GetCount(CountType::Min);
        id = FirstItemId(**entry);
    }
    if (!CurrencyId(reposit, id)) {
        return;
    }
    item = data->FindItemData(id);
    count = taken;
}

// Returns the new slot, or null when there is no reward, no representative, no UI camera or no
// template for the kind that was found. A missing item template does not fall back to the card
// template.
eng::SceneObject* NDataManager::CreateRewardGui(const NRewardData* reward,
                                                const std::optional<NObjectTemplate>& cardTemplate,
                                                const std::optional<NObjectTemplate>& itemTemplate) {
    if (!reward) {
        return nullptr;
    }
    std::shared_ptr<const NCardData> card;
    std::shared_ptr<const NItemData> item;
    int count = 1;
    GetRewardRepresentative(reward, card, item, count);
    eng::Camera* camera = NUtil::GetUICamera();
    if (!camera) {
        return nullptr;
    }
    if (item) {
        if (!itemTemplate) {
            return nullptr;
        }
        eng::SceneObject* slot = NGuiBase::AddChild(&camera->Owner(), *itemTemplate, false);
        if (!slot) {
            return nullptr;
        }
        // The hook runs after the slot is attached to the camera's object. It gets the count for
        // an item; the card hook below gets the card alone.
        sm_OnRewardItemSlotMade.Run(*slot, item, count);
        return slot;
    }
    if (card) {
        if (!cardTemplate) {
            return nullptr;
        }
        eng::SceneObject* slot = NGuiBase::AddChild(&camera->Owner(), *cardTemplate, false);
        if (slot) {
            sm_OnRewardCardSlotMade.Run(*slot, card);
        }
        return slot;
    }
    return nullptr;
}

// ---- league tiers ----

namespace {

// A tier table: its load flag, its loader, its rows, the field that holds a row's cut-line and its sorted
// cut-lines.
template <class Row>
struct TierTable {
    // Member pointers let one set of templates serve each table. A Row type must also have m_Tier
    // and m_TierGroup, which LinesOf and CutLineOf read directly.
    bool NDataManager::*loaded;
    void (NDataManager::*load)();
    NTableMap<int, Row> NDataManager::*rows;
    int Row::*cutLine;
    NDataManager::TierLines NDataManager::*sorted;
};

constexpr TierTable<NPvpRankPointData> kPvpTiers{
    &NDataManager::m_PvpMMRPointDataLoad, &NDataManager::LoadPvpRankPointData,
    &NDataManager::m_PvpRankPointDataMap, &NPvpRankPointData::m_MMRP_CutLine, &NDataManager::m_PvpTierLines};
constexpr TierTable<NGuildWarRankPointData> kGuildWarTiers{
    &NDataManager::m_GuildWarRankPointDataLoad, &NDataManager::LoadGuildWarRankPointData,
    &NDataManager::m_GuildWarRankPointDataMap, &NGuildWarRankPointData::m_MMRP_CutLine,
    &NDataManager::m_GuildWarTierLines};
// The cut-line of this table is m_ConsumePoint, so the points given to the invade lookups are
// compared with that field.
constexpr TierTable<NInvadeRankPointData> kInvadeTiers{
    &NDataManager::m_InvadeConsumePointDataLoad, &NDataManager::LoadInvadeComsumePointData,
    &NDataManager::m_InvadeRankPointDataMap, &NInvadeRankPointData::m_ConsumePoint,
    &NDataManager::m_InvadeTierLines};
constexpr TierTable<NDeathTempleRankPointData> kDeathTempleTiers{
    &NDataManager::m_DeathTempleRankPointDataLoad, &NDataManager::LoadDeathTempleRankPointData,
    &NDataManager::m_DeathTempleRankPointDataMap, &NDeathTempleRankPointData::m_MmrPoint,
    &NDataManager::m_DeathTempleTierLines};

// The table's rows, read first when needed.
template <class Row>
const NTableMap<int, Row>& RowsOf(NDataManager& data, const TierTable<Row>& table) {
    data.EnsureLoaded(data.*table.loaded, table.load);
    return data.*table.rows;
}

// The table's cut-lines sorted, made again only when its rows changed.
template <class Row>
const std::vector<NDataManager::TierLine>& LinesOf(NDataManager& data, const TierTable<Row>& table) {
    // The rows are fetched before the revisions are compared, because this call may load the table
    // and so change its revision.
    const NTableMap<int, Row>& rows = RowsOf(data, table);
    NDataManager::TierLines& sorted = data.*table.sorted;
    if (sorted.revision != rows.Revision()) {
        sorted.lines.clear();
        for (const auto& [id, row] : rows) {
            // Widened to 64 bits so that a signed cut-line and the unsigned points compare without
            // a sign conversion.
            const std::int64_t line = (*row).*table.cutLine;
            if (line >= 0) {
                sorted.lines.push_back({line, row->m_Tier, row->m_TierGroup});
            }
        }
        // The sort must be stable: Reached takes the first of equal cut-lines and relies on it
        // being the first in table order.
        std::stable_sort(sorted.lines.begin(), sorted.lines.end(),
                         [](const auto& a, const auto& b) { return a.cutLine < b.cutLine; });
        sorted.revision = rows.Revision();
    }
    return sorted.lines;
}

// The line with the highest cut-line that the points reach; among equal cut-lines the first in table order
// wins, and a negative cut-line (always reached) is never chosen. Null when no line is reached or without a
// table manager.
template <class Row>
const NDataManager::TierLine* Reached(const TierTable<Row>& table, std::uint32_t point) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return nullptr;
    }
    const std::vector<NDataManager::TierLine>& lines = LinesOf(*data, table);
    const std::int64_t points = point;
    auto past = std::upper_bound(lines.begin(), lines.end(), points,
                                 [](std::int64_t p, const NDataManager::TierLine& line) { return p < line.cutLine; });
    if (past == lines.begin()) {
        return nullptr;
    }
    const std::int64_t line = std::prev(past)->cutLine;
    // The pointer leads into the cached vector and holds only until LinesOf rebuilds it, so
    // callers read it at once.
    return &*std::lower_bound(lines.begin(), past, line,
                              [](const NDataManager::TierLine& l, std::int64_t v) { return l.cutLine < v; });
}

// The way back from a tier to its points: the first row of that tier in table order gives its
// cut-line as stored, even a negative one that Reached would pass over. A tier without a row gives
// 0, which looks the same as a real cut-line of 0.
template <class Row>
int CutLineOf(NDataManager& data, const TierTable<Row>& table, Tier tier) {
    for (const auto& [id, row] : RowsOf(data, table)) {
        if (row->m_Tier == tier) {
            return (*row).*table.cutLine;
        }
    }
    return 0;
}

Tier TierOf(const NDataManager::TierLine* line) {
    return line ? line->tier : Tier::None;
}

// The group falls back to Brons, so unlike the tier it does not tell that no line was reached.
TierGroup GroupOf(const NDataManager::TierLine* line) {
    return line ? line->group : TierGroup::Brons;
}

}  // namespace

// Gives Tier::None below the lowest cut-line. The first call may load the table, as with the other
// point lookups below.
Tier NDataManager::FindPvpTierByLP(std::uint32_t point) {
    return TierOf(Reached(kPvpTiers, point));
}

TierGroup NDataManager::FindPvpTierGroupByLP(std::uint32_t point) {
    return GroupOf(Reached(kPvpTiers, point));
}

Tier NDataManager::FindGuildWarTierByLP(std::uint32_t point) {
    return TierOf(Reached(kGuildWarTiers, point));
}

TierGroup NDataManager::FindGuildWarTierGroupByLP(std::uint32_t point) {
    return GroupOf(Reached(kGuildWarTiers, point));
}

Tier NDataManager::FindInvadeTierByLP(std::uint32_t point) {
    return TierOf(Reached(kInvadeTiers, point));
}

TierGroup NDataManager::FindInvadeTierGroupByLP(std::uint32_t point) {
    return GroupOf(Reached(kInvadeTiers, point));
}

Tier NDataManager::FindDeathTempleTierByLP(std::uint32_t point) {
    return TierOf(Reached(kDeathTempleTiers, point));
}

TierGroup NDataManager::FindDeathTempleTierGroupByLP(std::uint32_t point) {
    return GroupOf(Reached(kDeathTempleTiers, point));
}

// Works on this manager and its own rows, not on sm_Instance.
int NDataManager::FindPvpLpPointForTier(Tier tier) {
    return CutLineOf(*this, kPvpTiers, tier);
}

int NDataManager::FindGuildWarLpPointForTier(Tier tier) {
    return CutLineOf(*this, kGuildWarTiers, tier);
}

int NDataManager::FindDeathTempleLpPointForTier(Tier tier) {
    return CutLineOf(*this, kDeathTempleTiers, tier);
}

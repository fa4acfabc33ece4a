/*
 * Combines an item's stored record with its data row and keeps the values worked out from them.
 * The constructors that take a record find or share the row first, then derive enhancement,
 * amplification and period length.
 */
#include "client/items/NItemInstance.h"

#include "client/app/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/net/NSession.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::uint32_t kIntMax = static_cast<std::uint32_t>(std::numeric_limits<int>::max());

}  // namespace

// The typed empty pointer selects the record constructor, which replaces it with a blank record;
// m_ItemBaseInfo is therefore set from the start.
NItemInstance::NItemInstance() : NItemInstance(std::shared_ptr<NItemInfo>()) {}

// A given record is shared, not copied, so later setters change the caller's record too.
NItemInstance::NItemInstance(std::shared_ptr<NItemInfo> baseInfo)
    : m_ItemBaseInfo(baseInfo ? std::move(baseInfo) : std::make_shared<NItemInfo>()) {
    // An index beyond the signed range names no row.
    if (NDataManager::sm_Instance && m_ItemBaseInfo->item_index <= kIntMax) {
        m_ItemData = NDataManager::sm_Instance->FindItemData(static_cast<int>(m_ItemBaseInfo->item_index));
    }
    Derive();
    SetPeriodTime(*m_ItemBaseInfo);
}

NItemInstance::NItemInstance(std::shared_ptr<const NItemData> itemData)
    : m_ItemData(std::move(itemData)), m_ItemBaseInfo(std::make_shared<NItemInfo>()) {}

// The copy shares the data row but owns its record, so changing its count leaves the source alone.
NItemInstance::NItemInstance(const NItemInstance& itemInst)
    : m_ItemData(itemInst.m_ItemData), m_ItemBaseInfo(std::make_shared<NItemInfo>(*itemInst.m_ItemBaseInfo)) {
    Derive();
    SetPeriodTime(*m_ItemBaseInfo);
}

// Goes through the copy constructor and moves the temporary in, which gives the target its own
// record as well.
NItemInstance& NItemInstance::operator=(const NItemInstance& itemInst) {
    if (this != &itemInst) {
        *this = NItemInstance(itemInst);
    }
    return *this;
}

// Devil crystals turn their points into a skill level, other types into an enhancement.
int NItemInstance::EnhanceOf(int grade, std::uint32_t enhancePoint) const {
    return GetItemType() == NItemType::DevilCrystal ? NDataManager::GetItemSkillLevel(grade, enhancePoint)
                                                    : NDataManager::GetItemEnhance(grade, enhancePoint);
}

// Changes the record and the derived level together; writing the points alone would leave
// m_Enhance stale.
void NItemInstance::SetEnchancePoint(int grade, int enhancePoint) {
    m_ItemBaseInfo->item_enhance_point = static_cast<std::uint32_t>(enhancePoint);
    m_Enhance = EnhanceOf(grade, m_ItemBaseInfo->item_enhance_point);
}

void NItemInstance::Derive() {
    // The enhancement needs the row's grade and is 0 without a row; the amplification depends on
    // the record alone.
    m_Enhance = m_ItemData ? EnhanceOf(m_ItemData->m_ItemGrade, m_ItemBaseInfo->item_enhance_point) : 0;
    const std::uint32_t ampPoint = m_ItemBaseInfo->item_amp_point;
    m_Amplify = ampPoint <= kIntMax ? NDataManager::GetItemAmplify(static_cast<int>(ampPoint)) : 0;
}

void NItemInstance::SetPeriodTime(const NItemInfo& record) {
    // An ended period keeps the length it had.
    m_PeriodType = PeriodTypeOf(record.expire_type);
    if (m_PeriodType == PeriodType::P_Progress) {
        // The whole length, not what is left: registered on the 1st and expiring on the 31st gives
        // 30 days.
        m_PeriodTotalTimeSpan = record.expire_date - record.reg_date;
    }
}

int NItemInstance::ItemCount() const {
    // A count beyond the signed range reads as the largest one rather than wrapping.
    return static_cast<int>(std::min(m_ItemBaseInfo->item_count, kIntMax));
}

void NItemInstance::SetItemCount(int count) {
    // A negative count is ignored and the old one stays.
    if (count >= 0) {
        m_ItemBaseInfo->item_count = static_cast<std::uint32_t>(count);
    }
}

bool NItemInstance::GetPeriodCheck() const {
    // An attendance item not yet in use has no period of its own.
    return PeriodTypeOf(m_ItemBaseInfo->expire_type) != PeriodType::P_NONE;
}

std::string NItemInstance::GetItemName() const {
    return m_ItemData ? NUtil::Localize(m_ItemData->m_ItemName) : "";
}

bool NItemInstance::GetPeriodEndCheck() const {
    return PeriodTypeOf(m_ItemBaseInfo->expire_type) == PeriodType::P_END;
}

// Measured against the server's clock. 0 also stands for no session or no running period, so use
// GetPeriodEndCheck to learn whether a period has ended.
double NItemInstance::GetPeriodSpareTimeSeconds() const {
    const NSession* session = NSession::Existing();
    if (!session || PeriodTypeOf(m_ItemBaseInfo->expire_type) != PeriodType::P_Progress) {
        return 0.0;
    }
    return std::max(0.0, (m_ItemBaseInfo->expire_date - session->GetServerTimeNow()).TotalSeconds());
}

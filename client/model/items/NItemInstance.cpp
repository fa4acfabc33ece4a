/*
 * Wraps a shared server record and its table row, and caches the enhance level, amplify level and
 * period state worked out from them. The constructors that start from an existing record fill
 * these caches through Derive and the private SetPeriodTime; the point and period setters write
 * the record first and then refresh their cache. Remaining-time queries compare the record's
 * expiry with the server clock, and the first one to find a running period out also rewrites the
 * record, so every holder of that record sees the ended kind.
 */
#include "client/model/items/NItemInstance.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"

#include <algorithm>
#include <limits>

namespace {

// Unsigned record fields are compared with this before a cast to int; 2147483648 would otherwise
// turn into a negative number.
constexpr std::uint32_t kIntMax = static_cast<std::uint32_t>(std::numeric_limits<int>::max());

}  // namespace

NItemInstance::NItemInstance() : NItemInstance(std::shared_ptr<NItemInfo>()) {}

NItemInstance::NItemInstance(std::shared_ptr<NItemInfo> baseInfo)
    : m_ItemBaseInfo(baseInfo ? std::move(baseInfo) : std::make_shared<NItemInfo>()) {
    // An index beyond the signed range names no row.
    if (NDataManager::sm_Instance && m_ItemBaseInfo->item_index <= kIntMax) {
        m_ItemData = NDataManager::sm_Instance->FindItemData(static_cast<int>(m_ItemBaseInfo->item_index));
    }
    // The row has to be looked up before this runs, because both the grade and the item type come
    // from it.
    Derive();
    SetPeriodTime(*m_ItemBaseInfo);
}

NItemInstance::NItemInstance(std::shared_ptr<const NItemData> itemData)
    : m_ItemData(std::move(itemData)), m_ItemBaseInfo(std::make_shared<NItemInfo>()) {}

NItemInstance::NItemInstance(const NItemInstance& itemInst)
    : m_ItemData(itemInst.m_ItemData), m_ItemBaseInfo(std::make_shared<NItemInfo>(*itemInst.m_ItemBaseInfo)) {
    // Levels are worked out anew from the copied record, so a level set only in the cache by the
    // one-argument SetEnchancePoint does not carry over.
    Derive();
    SetPeriodTime(*m_ItemBaseInfo);
}

NItemInstance& NItemInstance::operator=(const NItemInstance& itemInst) {
    // Without this test a self-assignment would swap the shared record for a private copy and
    // clear the new mark. The temporary below binds to the move assignment, so the operator does
    // not call itself.
    if (this != &itemInst) {
        *this = NItemInstance(itemInst);
    }
    return *this;
}

int NItemInstance::EnhanceOf(int grade, std::uint32_t enhancePoint) const {
    return GetItemType() == NItemType::DevilCrystal ? NDataManager::GetItemSkillLevel(grade, enhancePoint)
                                                    : NDataManager::GetItemEnhance(grade, enhancePoint);
}

// The grade serves this one calculation and is not stored; a later copy of the item derives its
// level with the row's grade.
void NItemInstance::SetEnchancePoint(int grade, int enhancePoint) {
    m_ItemBaseInfo->item_enhance_point = static_cast<std::uint32_t>(enhancePoint);
    m_Enhance = EnhanceOf(grade, m_ItemBaseInfo->item_enhance_point);
}

// The enhance level needs the row's grade, so it is 0 without a row; the amplify level depends on
// the points alone.
void NItemInstance::Derive() {
    m_Enhance = m_ItemData ? EnhanceOf(m_ItemData->m_ItemGrade, m_ItemBaseInfo->item_enhance_point) : 0;
    const std::uint32_t ampPoint = m_ItemBaseInfo->item_amp_point;
    m_Amplify = ampPoint <= kIntMax ? NDataManager::GetItemAmplify(static_cast<int>(ampPoint)) : 0;
}

void NItemInstance::SetPeriodTime(const NItemInfo& record) {
    // An ended period keeps the length it had.
    m_PeriodType = PeriodTypeOf(record.expire_type);
    if (m_PeriodType == PeriodType::P_Progress) {
        m_PeriodTotalTimeSpan = record.expire_date - record.reg_date;
    }
}

int NItemInstance::ItemCount() const {
    // A count beyond the signed range reads as the largest one rather than wrapping.
    return static_cast<int>(std::min(m_ItemBaseInfo->item_count, kIntMax));
}

void NItemInstance::SetItemCount(int count) {
    if (count >= 0) {
        m_ItemBaseInfo->item_count = static_cast<std::uint32_t>(count);
    }
}

bool NItemInstance::GetPeriodCheck() const {
    // An attendance item not yet in use has no period of its own.
    return PeriodTypeOf(m_ItemBaseInfo->expire_type) != PeriodType::P_NONE;
}

bool NItemInstance::GetPeriodEndCheck() const {
    // Reads the record rather than m_PeriodType, so a change made by EndPeriodType counts here
    // although the cached state stays as it was.
    return PeriodTypeOf(m_ItemBaseInfo->expire_type) == PeriodType::P_END;
}

double NItemInstance::GetPeriodSpareTimeSeconds() const {
    if (m_PeriodType != PeriodType::P_Progress) {
        return 0.0;
    }
    const double remaining = (m_ItemBaseInfo->expire_date - NUtil::ServerNow()).TotalSeconds();
    if (remaining > 0.0) {
        return remaining;
    }
    // Nothing is left at this point, so this call ends the period; later queries then stop at the
    // m_PeriodType test above without asking the clock.
    EndPeriodIfOver(remaining);
    return 0.0;
}

void NItemInstance::EndPeriodIfOver(double remaining) const {
    if (remaining > 0.0) {
        return;
    }
    m_PeriodType = PeriodType::P_END;
    // The constness of this method covers the pointer, not the record behind it, which is why the
    // record can be changed here.
    NItemInfo& record = *m_ItemBaseInfo;
    if (record.expire_type == NItemExpireType::PeriodEnable) {
        record.expire_type = NItemExpireType::PeriodDisable;
    } else if (record.expire_type == NItemExpireType::AttendenceEnable) {
        record.expire_type = NItemExpireType::AttendenceDisable;
    }
}

eng::TimeSpan NItemInstance::GetPeriodSpareTimeSpan() const {
    return eng::TimeSpan::FromSeconds(GetPeriodSpareTimeSeconds());
}

float NItemInstance::GetPeriodPercent() const {
    switch (m_PeriodType) {
        case PeriodType::P_END:
            return 1.0f;
        case PeriodType::P_Progress: {
            // This call may end the period while the P_Progress case is running. The remaining
            // time is then 0 and the result (total - 0) / total = 1, the same as for P_END. With a
            // total of 200 seconds and 50 left the result is 0.75.
            const double remaining = GetPeriodSpareTimeSeconds();
            const float total = static_cast<float>(m_PeriodTotalTimeSpan.TotalSeconds());
            // A period of no length has nothing left of it: it reads as used up, never as a division by 0.
            if (total <= 0.0f) {
                return 1.0f;
            }
            return (total - static_cast<float>(remaining)) / total;
        }
        default:
            return 0.0f;
    }
}

void NItemInstance::SetPeriodTime(NItemExpireType type, eng::DateTime expireDate) {
    NItemInfo& record = *m_ItemBaseInfo;
    // The start is moved to now so that the private overload measures a running period from this
    // moment: an expiry one hour ahead gives a total of 3600 seconds.
    record.reg_date = NUtil::ServerNow();
    record.expire_date = expireDate;
    record.expire_type = type;
    SetPeriodTime(record);
}

void NItemInstance::EndPeriodType(NItemExpireType type) {
    // The test is on the argument, not on the record's own kind; any other value leaves the record
    // alone.
    if (type == NItemExpireType::PeriodEnable) {
        m_ItemBaseInfo->expire_type = NItemExpireType::PeriodDisable;
    } else if (type == NItemExpireType::AttendenceEnable) {
        m_ItemBaseInfo->expire_type = NItemExpireType::AttendenceDisable;
    }
}

float NItemInstance::GetRandAmp() const {
    // A stored -250 reads as 2.5, the same as 250.
    const int amp = m_ItemBaseInfo->item_rand_amp;
    return static_cast<float>(amp < 0 ? -amp : amp) * 0.01f;
}

std::string NItemInstance::m_EquipCardGuid() const {
    return m_ItemBaseInfo->card_seq == 0 ? std::string() : std::to_string(m_ItemBaseInfo->card_seq);
}

int NItemInstance::m_ItemIndex() const {
    const std::uint32_t index = m_ItemBaseInfo->item_index;
    return index <= kIntMax ? static_cast<int>(index) : 0;
}

int NItemInstance::AwakenCount() const {
    return m_ItemBaseInfo->buffs ? static_cast<int>(m_ItemBaseInfo->buffs->size()) : 0;
}

bool NItemInstance::HasAmplifyToReset(std::uint32_t ampPoint,
                                      const std::optional<std::vector<NetItemBuffInfo>>& buffs) {
    return ampPoint != 0 || (buffs && !buffs->empty());
}

std::int64_t NItemInstance::GetSellPrice(int cnt) const {
    // The count is widened before the multiplication: 3000 pieces at 1000000 make 3000000000,
    // which a 32-bit int cannot hold.
    return m_ItemData ? static_cast<std::int64_t>(cnt) * m_ItemData->m_Price : 0;
}

std::int64_t NItemInstance::GetTotalSellPrice() const {
    if (!m_ItemData) {
        return 0;
    }
    return IsCountItem() ? GetSellPrice(ItemCount()) : m_ItemData->m_Price;
}

bool NItemInstance::IsCountItem() const {
    const NItemUseType use = GetItemUseType();
    return use == NItemUseType::Count || use == NItemUseType::Instant;
}

bool NItemInstance::IsLottery() const {
    // The test uses the numeric values of NItemType, so renumbering that enum changes which items
    // pass.
    const int type = static_cast<int>(GetItemType());
    return (type >= 8 && type <= 13) || type == 19 || type == 20 || type == 23;
}

// The mask wraps instead of clamping: 300 is stored as 44, and -1 as 255.
void NItemInstance::SetAmplifyPoint(int amplifyPoint) {
    // The record holds one byte; the level follows what is held, so a re-derivation agrees with it.
    m_ItemBaseInfo->item_amp_point = static_cast<std::uint32_t>(amplifyPoint) & 0xFFu;
    m_Amplify = NDataManager::GetItemAmplify(static_cast<int>(m_ItemBaseInfo->item_amp_point));
}

std::string NItemInstance::GetItemName() const {
    return m_ItemData ? NUtil::Localize(m_ItemData->m_ItemName) : "";
}

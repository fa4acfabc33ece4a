#pragma once

#include "client/data/NItemData.h"

#include <cstdint>
#include <memory>
#include <string>

// An item the player owns, named by its guid (a decimal text) in screens and requests; or an item made from
// a table row alone (previews, rewards), with a record of its own and no server identity.
class NItemInstance {
public:
    NItemInstance() = default;
    explicit NItemInstance(std::string itemGuid) : m_ItemGuid(std::move(itemGuid)) {}
    explicit NItemInstance(std::shared_ptr<const NItemData> baseInfo) : m_BaseInfo(std::move(baseInfo)) {}

    std::string m_ItemGuid;
    std::shared_ptr<const NItemData> m_BaseInfo;
    std::uint32_t m_ItemCount = 0;
    // The bound hero's id; 0 for none.
    std::uint32_t m_ExclusiveCard = 0;

    // The server's sequence number of the item; 0 for an item made from a row alone.
    std::uint64_t m_ItemSeq = 0;
    // Locked by the player: kept out of sales and of material choices that exclude locked items.
    bool m_IsLock = false;
    // The enhance points the server holds for the item.
    std::uint32_t m_EnhancePoint = 0;
    // The item lasts for a period.
    bool m_PeriodCheck = false;

    std::uint64_t ItemSeq() const { return m_ItemSeq; }
    bool IsLock() const { return m_IsLock; }
    bool GetPeriodCheck() const { return m_PeriodCheck; }
    // The id of the item's row; 0 without a row.
    int ItemIndex() const { return m_BaseInfo ? m_BaseInfo->m_ItemIndex : 0; }
    // The grade of the item's row; 0 without a row.
    std::uint8_t GetItemGrade() const { return m_BaseInfo ? m_BaseInfo->m_ItemGrade : 0; }
    // The enhance level of the points; a devil crystal's points give its skill level instead.
    int GetItemEnhance() const;

    // The display name of the item's row; empty without a row.
    std::string GetItemName() const;
    // The kind of the item's row; None without a row.
    NItemType GetItemType() const { return m_BaseInfo ? m_BaseInfo->m_ItemType : NItemType::None; }
};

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

    // The display name of the item's row; empty without a row.
    std::string GetItemName() const;
    // The kind of the item's row; None without a row.
    NItemType GetItemType() const { return m_BaseInfo ? m_BaseInfo->m_ItemType : NItemType::None; }
};

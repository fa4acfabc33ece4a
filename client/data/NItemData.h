#pragma once

#include "client/data/NItemType.h"
#include "client/data/NItemUseType.h"

#include <string>

// An item's table row. So far its id, its use type, its kind and the term of its name.
struct NItemData {
    int m_ItemIndex = 0;
    NItemUseType m_ItemUseType = NItemUseType::None;
    std::string m_ItemName;
    NItemType m_ItemType = NItemType::None;

    // Stacks by count (Count or Instant).
    bool IsCountItem() const {
        return m_ItemUseType == NItemUseType::Count || m_ItemUseType == NItemUseType::Instant;
    }
};

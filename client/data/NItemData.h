#pragma once

#include "client/data/NItemUseType.h"

#include <string>

// An item's table row. So far its id, its use type and the term of its name.
struct NItemData {
    int m_ItemIndex = 0;
    NItemUseType m_ItemUseType = NItemUseType::None;
    std::string m_ItemName;

    // Stacks by count (Count or Instant).
    bool IsCountItem() const {
        return m_ItemUseType == NItemUseType::Count || m_ItemUseType == NItemUseType::Instant;
    }
};

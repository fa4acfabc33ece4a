#pragma once

#include "client/data/NItemGroup.h"
#include "client/data/NItemTrade.h"
#include "client/data/NItemType.h"
#include "client/data/NItemUseType.h"
#include "client/data/NJobType.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An item's table row: equipment, lotteries, currencies, materials and tickets. Read-only once loaded.
struct NItemData {
    int m_ItemIndex = 0;
    int m_SortIndex = 0;
    // The key by which combine recipes name this item as a material; 0 for none.
    int m_MaterialKey = 0;
    int m_Price = 0;
    std::string m_ItemName;
    std::string m_ItemDesc;
    int m_ItemCount = 0;
    int m_ItemCountMax = 0;
    float m_EnhanceAmp = 0.0f;
    int m_AccountExp = 0;
    bool m_bShow = false;
    NItemType m_ItemType = NItemType::None;
    NItemUseType m_ItemUseType = NItemUseType::None;
    NJobType m_JobType = NJobType::None;
    NItemTrade m_Trade = NItemTrade::Disable;
    int m_SetId = 0;
    std::uint8_t m_ItemGrade = 0;
    NItemGroup m_ItemGroup = NItemGroup::None;
    int m_ChanceId = 0;
    std::string m_MountName;
    // Resolved through the string table; none when the row's element was empty.
    std::optional<std::string> m_ItemImagePath;
    int m_SkillDataId = 0;
    // None until the row names a buff.
    std::optional<std::vector<int>> m_Buffs;
    std::string m_IconSpriteName;
    std::optional<std::string> m_IconAtlasPath;
    // Not filled by the table.
    int m_ItemCombineIndex = 0;

    // Stacks by count (Count or Instant).
    bool IsCountItem() const {
        return m_ItemUseType == NItemUseType::Count || m_ItemUseType == NItemUseType::Instant;
    }

    static NItemGroup StrToItemGroup(std::string_view text);
    static NItemType StrToItemType(std::string_view text);
    static NItemUseType StrToItemUseType(std::string_view text);
    static NItemTrade StrToTradeType(std::string_view text);

    ENG_RECORD(NItemData, ENG_FIELD(m_ItemIndex), ENG_FIELD(m_SortIndex), ENG_FIELD(m_MaterialKey),
               ENG_FIELD(m_Price), ENG_FIELD(m_ItemName), ENG_FIELD(m_ItemDesc), ENG_FIELD(m_ItemCount),
               ENG_FIELD(m_ItemCountMax), ENG_FIELD(m_EnhanceAmp), ENG_FIELD(m_AccountExp),
               ENG_FIELD(m_bShow), ENG_FIELD(m_ItemType), ENG_FIELD(m_ItemUseType), ENG_FIELD(m_JobType),
               ENG_FIELD(m_Trade), ENG_FIELD(m_SetId), ENG_FIELD(m_ItemGrade), ENG_FIELD(m_ItemGroup),
               ENG_FIELD(m_ChanceId), ENG_FIELD(m_MountName), ENG_FIELD(m_ItemImagePath),
               ENG_FIELD(m_SkillDataId), ENG_FIELD(m_Buffs), ENG_FIELD(m_IconSpriteName),
               ENG_FIELD(m_IconAtlasPath), ENG_FIELD(m_ItemCombineIndex))
};

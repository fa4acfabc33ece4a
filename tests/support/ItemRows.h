#pragma once

#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetItemInfo.h"
#include "testing/gameserver/ItemKinds.h"
#include "tests/support/TableRows.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace testsupport {

// Buff rows of one stat kind (filed under one buff type row of that index), each an index and a value.
inline void SetStatBuffRows(NDataManager& data, int typeIndex, NBuffType kind,
                            const std::vector<std::pair<int, float>>& buffs) {
    NBuffTypeData type;
    type.m_BuffTypeIndex = typeIndex;
    type.m_BuffType = kind;
    SetTableRows(data.m_BuffTypeDataLoad, data.m_BuffTypeDataMap, {type}, &NBuffTypeData::m_BuffTypeIndex);
    std::vector<NBuffData> rows;
    for (const auto& [index, value] : buffs) {
        NBuffData& row = rows.emplace_back();
        row.m_BuffIndex = index;
        row.m_BuffTypeDataId = typeIndex;
        row.m_BuffValue = value;
    }
    SetTableRows(data.m_BuffDataLoad, data.m_BuffDataMap, std::move(rows), &NBuffData::m_BuffIndex);
}

// An item row as the item tests file them: its index, type, use and stack size (0: none in the row).
inline NItemData ItemRow(std::uint32_t index, NItemType type, NItemUseType use, int countMax = 0) {
    NItemData row;
    row.m_ItemIndex = static_cast<int>(index);
    row.m_ItemType = type;
    row.m_ItemUseType = use;
    row.m_ItemCountMax = countMax;
    return row;
}

// The data manager's item table holds these rows, as if its loader had read them.
inline void SetItemRows(NDataManager& data, std::vector<NItemData> rows) {
    SetTableRows(data.m_ItemDataLoad, data.m_ItemDataMap, std::move(rows), &NItemData::m_ItemIndex);
}

// What the stand-in knows of the same rows: kind, grade, price, use, family and enhance amplification, as
// the client reads them.
inline testing_gameserver::ItemKinds ServerKinds(const std::vector<NItemData>& rows) {
    testing_gameserver::ItemKinds kinds;
    for (const NItemData& row : rows) {
        testing_gameserver::ItemKinds::Kind kind;
        kind.type = row.m_ItemType;
        kind.grade = row.m_ItemGrade;
        kind.price = static_cast<std::uint32_t>(row.m_Price);
        kind.useType = row.m_ItemUseType;
        kind.materialKey = static_cast<std::uint32_t>(row.m_MaterialKey);
        kind.enhanceAmp = row.m_EnhanceAmp;
        kind.job = row.m_JobType;
        kind.group = row.m_ItemGroup;
        kind.accountExp = static_cast<std::uint32_t>(row.m_AccountExp);
        // A row that names no maximum (0 in a test's row) holds no cap.
        kind.countMax = row.m_ItemCountMax > 0 ? row.m_ItemCountMax : -1;
        kinds.Add(static_cast<std::uint32_t>(row.m_ItemIndex), kind);
    }
    return kinds;
}

// A held stack as the server's item list names it: its seq, item index and count.
inline NetItemInfo ItemRecord(std::uint64_t seq, std::uint32_t index, std::uint32_t count) {
    NetItemInfo item;
    item.item_seq = seq;
    item.item_index = index;
    item.item_count = count;
    return item;
}

// A hero's record wearing that item (its record then names the hero).
inline NetCardInfo HeroWearing(std::uint64_t heroSeq, NetItemInfo worn) {
    NetCardInfo hero;
    hero.card_seq = heroSeq;
    worn.card_seq = heroSeq;
    hero.equip_items = std::vector<NetItemInfo>{worn};
    return hero;
}

// The hero filed in the collection with its worn items built.
inline void FileHero(const NetCardInfo& hero) {
    auto held = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(hero));
    held->BuildEquipItem();
    NCardTroopInven::TroopDic().TroopJoin(held);
}

}  // namespace testsupport

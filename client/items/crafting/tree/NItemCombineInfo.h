#pragma once

#include "client/battle/slots/NUpdateItemInfo.h"

#include <memory>

struct NItemCombineData;

// A recipe entry of the combine screen's grid: the recipe's item; a tap shows its tree.
class NItemCombineInfo : public NUpdateItemInfo {
    ENG_CLASS(NItemCombineInfo, NUpdateItemInfo)
public:
    const std::shared_ptr<const NItemCombineData>& ItemCombineData() const { return m_ItemCombineData; }
    void SetItemCombineData(std::shared_ptr<const NItemCombineData> recipe) {
        m_ItemCombineData = std::move(recipe);
    }
    // With the tree alive: its slot shows the entry's item and the tree the entry's recipe (not rebuilt
    // when it already shows it; the scroll view returns to its start either way).
    void OnClick_OpenItemCombineTable();

private:
    std::shared_ptr<const NItemCombineData> m_ItemCombineData;
};

ENG_OPERATIONS(NItemCombineInfo, ENG_OP(OnClick_OpenItemCombineTable))

#pragma once

#include "client/gui/NAddScrollViewItem.h"

#include <memory>
#include <vector>

struct NItemCombineData;

// The older combine screen's list of every recipe, active or not: higher grade first, then lower item type,
// then lower job; a recipe without an item row last. A tapped entry shows its tree.
class NItemCombineDataListGui : public NAddScrollViewItem {
    ENG_CLASS(NItemCombineDataListGui, NAddScrollViewItem)
public:
    void OnEnable() override { UpdateGui(); }
    void UpdateGui();
    // The list's order: a stable sort, so that equal recipes keep the table's order.
    static void SortRecipes(std::vector<std::shared_ptr<const NItemCombineData>>& recipes);
};

ENG_OPERATIONS(NItemCombineDataListGui, ENG_OP(UpdateGui))

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <memory>

struct NItemCombineData;
class NItemCombineMtrlInfo;

// The fixed-layout recipe table: the top slot shows the recipe's item, each slot below the material of its
// position, a material made by a recipe filled from that recipe down (no deeper than the tree's cut).
class NItemCombineTable : public eng::Component {
    ENG_CLASS(NItemCombineTable, eng::Component)
public:
    eng::Ref<NItemCombineMtrlInfo> m_ItemCombineMtrlInfoRoot;

    const std::shared_ptr<const NItemCombineData>& ItemCombineData() const { return m_ItemCombineData; }
    // Stores the recipe and, while the table is active, fills it from a task.
    void SetItemCombineData(std::shared_ptr<const NItemCombineData> recipe);
    void UpdateItemCombineTable();
    static void UpdateItemCombineMatrlRecursive(NItemCombineMtrlInfo* slot,
                                                const std::shared_ptr<const NItemCombineData>& recipe,
                                                int depth = 0);

private:
    eng::Task UpdateCo();
    std::shared_ptr<const NItemCombineData> m_ItemCombineData;
};

ENG_OPERATIONS(NItemCombineTable, ENG_OP(UpdateItemCombineTable))

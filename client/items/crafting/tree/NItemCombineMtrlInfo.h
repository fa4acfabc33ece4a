#pragma once

#include "client/items/crafting/tree/NItemCombineInfo.h"

#include <vector>

namespace eng {
class GuiSprite;
}  // namespace eng

// One slot of the fixed-layout recipe table: the slot above, one slot below per material position (laid
// out by the template) and plain counts. Every make condition holds here: the table only shows recipes.
class NItemCombineMtrlInfo : public NItemCombineInfo {
    ENG_CLASS(NItemCombineMtrlInfo, NItemCombineInfo)
public:
    eng::Ref<NItemCombineMtrlInfo> m_ParentCombineMtrlInfo;
    std::vector<eng::Ref<NItemCombineMtrlInfo>> m_ChildCombineMtrlInfoList;
    int m_FilterItemEnhance = 0;
    eng::Ref<eng::GuiSprite> m_spNotice;
    int m_ItemCnt = 0;
    int m_ItemNeedCnt = 0;

    void OnClick_OpenItemCombineDlg() {}
    bool GetCanCombineCondition() const { return true; }
    bool GetCanCombineConditionRecurcive(const NItemCombineMtrlInfo* /*info*/) const { return true; }
};

ENG_OPERATIONS(NItemCombineMtrlInfo, ENG_OP(OnClick_OpenItemCombineDlg))

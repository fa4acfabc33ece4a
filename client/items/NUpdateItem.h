#pragma once

#include "client/data/WealthType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>
#include <vector>

class NItemInstance;
struct NItemData;
namespace eng {
class GuiGrid;
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The lean item slot: icon, name, grade, enhance and amplify levels and the sale price, without the full
// slot's option lines, period or click handling. The awakening screen's slot derives from it.
class NUpdateItem : public eng::Component {
    ENG_CLASS(NUpdateItem, eng::Component)
public:
    bool m_UseWealthOverride = false;
    int m_WealthAtalsIndex = 0;
    std::vector<std::string> m_WealthOverrideSprite;
    int m_ItemSpriteWidth = 140;
    eng::Ref<eng::GuiLabel> TxName;
    eng::Ref<eng::GuiLabel> TxEnchant;
    eng::Ref<eng::GuiLabel> TxAmplify;
    eng::Ref<eng::GuiLabel> TxSellPrice;
    eng::Ref<eng::GuiLabel> TxGrad;
    eng::Ref<eng::GuiSprite> SpIcon;
    eng::Ref<eng::GuiGrid> GrGrad;

    const std::shared_ptr<NItemInstance>& Item_Inst() const { return mItemInst; }
    // Stores and redraws; no instance keeps the row.
    void SetItem_Inst(std::shared_ptr<NItemInstance> item);
    const std::shared_ptr<const NItemData>& Item_Data() const { return mItemData; }
    void SetItem_Data(std::shared_ptr<const NItemData> row);

    // Forgets the instance and the row.
    virtual void ClearItemInfo();
    // Empties the icon and the labels and hides the grade marks; the redraw does not call it.
    virtual void InitItemInfo();
    virtual void UpdateByItemInst();
    virtual std::string GetItemName();
    void ReflashItem() { UpdateByItemInst(); }
    eng::Task UpdateByItemInstCo();
    // The wealth pictures of this slot, by wealth number; empty for the others.
    static std::string GetWealthSprite(int index);

protected:
    std::shared_ptr<const NItemData> mItemData;
    std::shared_ptr<NItemInstance> mItemInst;
};

ENG_OPERATIONS(NUpdateItem)

#pragma once

#include "client/battle/ability/NBuffCompare.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>
#include <vector>

class NManagerBase;
class NUpdateItemInfo;
namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class GuiSprite;
class GuiTable;
}  // namespace eng

// Puts a candidate item beside the one the selected hero wears in that slot and lists how each stat would
// change; replacing goes through the base's checks.
class NPanelItemInfoComparisonDlgGui : public NPanelItemInfoBaseGui {
    ENG_CLASS(NPanelItemInfoComparisonDlgGui, NPanelItemInfoBaseGui)
public:
    static constexpr const char* kPath = "bundle/gui/item/NCompareItemInfoDlgGuiPrefab.prefab";
    // One stat line (`m_BuffDetail`).
    static constexpr const char* kCompareLinePath = "bundle/gui/item/NCompareBuffObjGui.prefab";
    static inline eng::Ref<NPanelItemInfoComparisonDlgGui> sm_NPanelItemInfoComparisonDlgGui;

    std::shared_ptr<NItemInstance> m_Item_Equip;
    std::shared_ptr<NItemInstance> m_Item_Comp;
    std::optional<NObjectTemplate> m_SlotTemplate;
    eng::Ref<eng::GuiGrid> m_UIGrid;
    eng::Ref<eng::SceneObject> m_EquipRoot, m_CompRoot;
    eng::Ref<eng::SceneObject> m_Parent_Equip, m_Parent_Comp;
    eng::Ref<NUpdateItemInfo> m_UpdateItemInfo_Equip, m_UpdateItemInfo_Comp;
    eng::Ref<eng::GuiTable> m_TableOption_Equip, m_TableOption_Comp;
    eng::Ref<eng::GuiScrollView> m_ScrollViewOption_Equip, m_ScrollViewOption_Comp;
    std::optional<NObjectTemplate> m_OptionTemplate_Equip, m_OptionTemplate_Comp;
    eng::Ref<eng::GuiLabel> m_Name_Equip, m_Name_Comp;
    eng::Ref<eng::GuiLabel> m_SellPrice_Equip, m_SellPrice_Comp;
    eng::Ref<eng::GuiLabel> m_Desc_Equip, m_Desc_Comp;
    eng::Ref<eng::GuiSprite> m_Lock_Equip, m_UnLock_Equip, m_Lock_Comp, m_UnLock_Comp;
    eng::Ref<eng::SceneObject> m_LockUnlockEffect;
    eng::Ref<eng::GuiLabel> m_PriodTimer_Equip, m_PriodTimer_Comp;
    eng::Ref<eng::SceneObject> m_PriodCover_Equip, m_PriodFrame_Equip, m_PriodCover_Comp, m_PriodFrame_Comp;
    eng::Ref<eng::GuiButton> m_btnCombine, m_btnEnhance, m_btnAwaken, m_btnSell, m_btnEquip, m_btnUnEquip,
        m_btnCollect;
    eng::Ref<eng::GuiGrid> m_CompareGrid1, m_CompareGrid2;
    eng::Ref<eng::GuiScrollView> m_CompareScrollView1, m_CompareScrollView2;
    std::optional<NObjectTemplate> m_BuffDetail;
    std::vector<eng::Ref<eng::SceneObject>> m_ForumObjs;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateItemLock() override;
    void UpdatePriodTime() override;
    void Try_ItemSwap(std::shared_ptr<NItemInstance> item_inst) override;

    // The one way every screen opens the comparison for an item not worn: the item action dialog open before
    // closes, the comparison goes on that manager's dialog stack and shows the item beside what the selected
    // hero wears of its type. Null without a manager or a comparison template.
    static NPanelItemInfoComparisonDlgGui* Open(std::shared_ptr<NItemInstance> item, NManagerBase* manager);
    void UpdateGui(std::shared_ptr<NItemInstance> inst);
    void RefreshPriodTime();
    static std::vector<NBuffCompare> GetBuffCompare(const NItemInstance* itemInst);
    void UpdateCompareInfo();

    // The period-ended frame of the left (worn) or right item: its period unlock.
    void OnClick_PeriodUnLock_Equip() { Try_PeriodUnLock(m_Item_Equip); }
    void OnClick_PeriodUnLock_Comp() { Try_PeriodUnLock(m_Item_Comp); }
    void OnClick_SellEquip() { SellHalf(m_Item_Equip, "Try_Sell_Equip"); }
    void OnClick_SellComp() { SellHalf(m_Item_Comp, "Try_Sell_Comp"); }
    void Try_Sell_Equip() { Try_Sell(m_Item_Equip); }
    void Try_Sell_Comp() { Try_Sell(m_Item_Comp); }
    void OnClick_Equip() { Try_Equip(m_Item_Comp ? m_Item_Comp : m_Item_Equip); }
    void Onclick_ItemSwap() { Try_ItemSwap(m_Item_Comp); }

private:
    void SellHalf(const std::shared_ptr<NItemInstance>& item, const char* yes);
    void SetButtons(const NItemInstance& left);
};

ENG_OPERATIONS(NPanelItemInfoComparisonDlgGui, ENG_OP(OnClick_SellEquip), ENG_OP(OnClick_SellComp),
               ENG_OP(Try_Sell_Equip), ENG_OP(Try_Sell_Comp), ENG_OP(OnClick_Equip), ENG_OP(Onclick_ItemSwap),
               ENG_OP(RefreshPriodTime), ENG_OP(OnClick_PeriodUnLock_Equip), ENG_OP(OnClick_PeriodUnLock_Comp))

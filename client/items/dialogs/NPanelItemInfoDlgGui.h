#pragma once

#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Hooks.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>

class NUpdateItemInfo;
namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class GuiSprite;
class GuiTable;
}  // namespace eng

// Shows one item in full, or a bare item row, and offers the actions the item allows on this screen; the
// base checks and sends them.
class NPanelItemInfoDlgGui : public NPanelItemInfoBaseGui {
    ENG_CLASS(NPanelItemInfoDlgGui, NPanelItemInfoBaseGui)
public:
    static constexpr const char* kPath = "bundle/gui/item/NPanelItemInfoDlgGuiPrefab.prefab";
    static constexpr const char* kSimplePath = "bundle/gui/item/NPanelSimpleItemInfoDlgGuiPrefab.prefab";
    static constexpr const char* kFriendPath = "bundle/gui/item/NPanelFriendItemInfoDlg.prefab";
    static inline eng::Ref<NPanelItemInfoDlgGui> sm_NPanelItemInfoDlgGui;
    // The item's way to get or to make it is about to open: a stage's drop list above gives way (the
    // adventure map's, filled by client/content).
    static inline eng::Hooks<> sm_OnWayToGetOpening;

    std::shared_ptr<NItemInstance> m_ItemInst;
    std::shared_ptr<const NItemData> m_ItemData;
    eng::Ref<NUpdateItemInfo> mNUpdateItemInfo;
    eng::Ref<eng::SceneObject> m_wgInfoBase;
    std::optional<NObjectTemplate> m_SlotTemplate;
    eng::Ref<eng::GuiTable> m_TableOption;
    eng::Ref<eng::GuiScrollView> m_ScrollViewOption;
    std::optional<NObjectTemplate> m_OptionTemplate;
    eng::Ref<eng::GuiGrid> m_btnGrid;
    eng::Ref<eng::GuiButton> m_btnCombine, m_btnEnhance, m_btnAwaken, m_btnSell, m_btnEquip, m_btnUnEquip,
        m_btnCollect, m_btnLock, m_btnDecomposition;
    eng::Ref<eng::GuiSprite> m_spLock, m_spUnLock;
    bool m_HideButton = false;
    eng::Ref<eng::GuiLabel> m_TxItemName;
    eng::Ref<eng::SceneObject> m_RootSellPrice;
    eng::Ref<eng::GuiLabel> m_TxItemSell;
    bool isEbutton = false;
    bool isMbutton = false;
    eng::Ref<eng::SceneObject> m_objPeriodFrame;
    eng::Ref<eng::SceneObject> m_objPeriodTime;
    eng::Ref<eng::GuiLabel> m_lbPeriodTime;
    bool m_bPeriod = false;
    double m_PeriodTime = 0.0;
    eng::Ref<eng::SceneObject> m_objItemBoxUse;
    eng::Ref<eng::SceneObject> m_ItemCoolObj;
    eng::Ref<eng::GuiLabel> m_TxItemCool;
    eng::Ref<eng::GuiLabel> m_ItemDesc;
    eng::Ref<eng::SceneObject> m_DevilDesc;
    eng::Ref<eng::SceneObject> m_ForumObj;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnNotify_Close() override;
    void Close() override;
    void UpdateItemLock() override;
    void UpdatePriodTime() override;
    virtual void UpdatePanelItemInfoDlg(std::shared_ptr<NItemInstance> itemInst);
    void UpdatePanelItemInfoDlg(std::shared_ptr<const NItemData> itemData);

    eng::Task UpdatePanelItemInfoDlgCo(std::shared_ptr<NItemInstance> itemInst);
    eng::Task UpdateItemDataCo(std::shared_ptr<const NItemData> itemData);
    void HideButton(bool hide);
    void SetPeriodBox(bool isShow);

    void OnClick_Enhance() { Try_Enhance(m_ItemInst); }
    void OnClick_Awaken() { Try_Awaken(m_ItemInst); }
    void OnClick_Combine() { Try_Combine(m_ItemInst); }
    void OnClick_CombineByData();
    // What the slot's item is made of, in the make information dialog.
    void OnClick_ItemMakeInfo();
    void OnClick_Equip() { Try_Equip(m_ItemInst); }
    void OnClick_UnEquip() { Try_UnEquip(m_ItemInst); }
    void OnClick_Sell();
    void OnItemSell();
    // A locked item is refused; otherwise the choice of gold or ruby opens for it.
    void OnClick_Decomposition();
    void OnItemDecomposition();
    void OnClick_ItemBoxUse() { Try_ItemUse(m_ItemInst); }
    void Onclick_ItemSwap() { Try_ItemSwap(m_ItemInst); }
    void OnClick_ItemLock() { Try_ItemLock(m_ItemInst); }
    void OnClick_Use() {}
    // Where to get the slot's item row; the dialog gives way to the where-to-get dialog when it opens.
    void OnClick_ItemGetInfo();
    // The forum page of the shown row, else of the slot widget's row.
    void OnClick_OpenForum();

private:
    void InitPeriod();
    void UpdateUseBtn();
    void WriteDescription(const NItemData* row, int skillLevel);
    void RelayButtons();
};

ENG_OPERATIONS(NPanelItemInfoDlgGui, ENG_OP(OnClick_Equip), ENG_OP(OnClick_UnEquip), ENG_OP(OnClick_Sell),
               ENG_OP(OnItemSell), ENG_OP(OnClick_ItemBoxUse), ENG_OP(Onclick_ItemSwap),
               ENG_OP(OnClick_ItemLock), ENG_OP(OnClick_Use), ENG_OP(OnClick_Decomposition),
               ENG_OP(OnItemDecomposition), ENG_OP(OnClick_Enhance), ENG_OP(OnClick_Awaken),
               ENG_OP(OnClick_Combine), ENG_OP(OnClick_CombineByData), ENG_OP(OnClick_ItemMakeInfo),
               ENG_OP(OnClick_ItemGetInfo), ENG_OP(OnClick_OpenForum))

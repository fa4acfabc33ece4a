#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <memory>

struct NItemCombineData;
struct NItemData;
class NUpdateItemInfo;
namespace eng {
class GuiButton;
class GuiLabel;
class SceneObject;
}  // namespace eng

// The older combine screen's dialog for one item: its slot, the combine button (grade 2 and up) and the
// where-to-get button (enabled when an adventure stage gives the item).
class NItemCombineDlg : public NGuiBase {
    ENG_CLASS(NItemCombineDlg, NGuiBase)
public:
    static inline eng::Ref<NItemCombineDlg> sm_Instance;

    eng::Ref<NUpdateItemInfo> m_UpdateItemInfo;
    eng::Ref<eng::GuiButton> m_btnCombine;
    eng::Ref<eng::GuiButton> m_btnCollect;
    eng::Ref<eng::GuiLabel> m_txGold;
    eng::Ref<eng::GuiLabel> m_txCombineNotice;
    eng::Ref<eng::GuiLabel> m_txCollectNotice;
    eng::Ref<eng::SceneObject> m_GoldPriceObj;
    bool m_CombineCondition = false;
    bool m_CanItemCombine = false;
    std::shared_ptr<const NItemCombineData> m_ItemCombineData;

    void Awake() override;
    void OnDestroy() override;

    const std::shared_ptr<const NItemData>& ItemData() const { return m_ItemData; }
    // Stores the item and, while the dialog is active, redraws it from a task.
    void SetItemData(std::shared_ptr<const NItemData> item);
    virtual void UpdateItemCombineDlg();
    void OnClick_Combine();
    // The confirmation's yes: selects the recipe for the make screen and says that items are made there; no
    // presentation of an item that was never made.
    void OnChange_CombineStage();
    void OnClick_Collect();
    // Whether an opened adventure stage's rewards give the item.
    bool CanAdventureForItemData() const;

private:
    eng::Task UpdateCo();
    std::shared_ptr<const NItemData> m_ItemData;
};

ENG_OPERATIONS(NItemCombineDlg, ENG_OP(OnClick_Combine), ENG_OP(OnChange_CombineStage), ENG_OP(OnClick_Collect))

#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>
#include <vector>

class NAddScrollViewItem;
class NPackageAdvantureConditionGui;
struct NProductData;
namespace eng {
class GuiButton;
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The page of one adventure or level package: its achievements as rows, each paying its reward once done,
// opened scrolled to the first that waits to be taken.
class NPackageAdvantureGui : public NGuiBase {
    ENG_CLASS(NPackageAdvantureGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shopPackage/NPackageAdvantureGui.prefab";

    int m_Index = 0;
    eng::Ref<NAddScrollViewItem> m_FrameReward;
    std::vector<eng::Ref<NPackageAdvantureConditionGui>> m_ConditionGuiList;
    eng::Ref<eng::GuiLabel> m_TxName, m_TxAdvDesc, m_TxAdvDesc_Detail, m_TxLvDesc, m_TxLvDesc_Detail,
        m_TxPolicy;
    eng::Ref<eng::GuiButton> m_BtnBuy_Advanture, m_BtnBuy_Level;
    eng::Ref<eng::GuiLabel> m_TxPrice_Advanture, m_TxPrice_Level;
    eng::Ref<eng::GuiSprite> m_spJewel_Advanture, m_spJewel_Level;
    eng::Ref<eng::SceneObject> m_ObjAdvanture, m_ObjLevel;
    eng::Ref<eng::SceneObject> m_PrefabProductContainer, m_ObjProductIcon;
    std::shared_ptr<const NProductData> m_ProductData;
    // The row brought into view by the last Init; null when none waited.
    eng::Ref<eng::SceneObject> m_FocusedRow;

    void OnDestroy() override;

    void Init(int index);
    void UpdateProduct(const std::shared_ptr<const NProductData>& productData);
    void UpdateGui() {}
    void OnClick_Buy();
    int Index() const { return m_Index; }

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPackageAdvantureGui, ENG_OP(OnClick_Buy))

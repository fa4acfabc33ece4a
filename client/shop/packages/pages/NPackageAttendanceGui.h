#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>
#include <optional>
#include <vector>

class NAddScrollViewItem;
class NPackageAttendanceConditionGui;
struct NProductData;
namespace eng {
class GuiButton;
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The seven-day ruby package's page: bought with rubies, it pays one reward a step, each claimed on its own
// row on the day it falls due. Hosted by the seven-day ruby dialog, and by the package shop when one of its
// pages carries it.
class NPackageAttendanceGui : public NGuiBase {
    ENG_CLASS(NPackageAttendanceGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shopPackage/NPackageAttendanceGui.prefab";

    int m_Index = 0;
    eng::Ref<NAddScrollViewItem> m_FrameReward;
    std::vector<eng::Ref<NPackageAttendanceConditionGui>> m_ConditionGuiList;
    eng::Ref<eng::GuiLabel> m_TxName, m_TxDesc, m_TxDesc_Detail, m_TxPolicy;
    eng::Ref<eng::GuiButton> m_BtnBuy_7Day;
    eng::Ref<eng::GuiLabel> m_TxPrice_7Day;
    eng::Ref<eng::GuiSprite> m_spPriceIcon_7Day;
    eng::Ref<eng::SceneObject> m_Obj7Day;
    eng::Ref<eng::SceneObject> m_PrefabProductContainer, m_ObjProductIcon;
    std::shared_ptr<const NProductData> m_ProductData;
    float m_LastUpdateTime = 0.0f;

    void OnDestroy() override;
    void Update() override;

    // Builds the rows of the seven-day ruby board for that product index.
    void Init(int index);
    void InitGui(const std::shared_ptr<const NProductData>& productData);
    // The product's buttons and every row's state afresh.
    void UpdateGui();
    void UpdateProduct(const std::shared_ptr<const NProductData>& productData);
    // The day check: a new server day asks once for the boards.
    void UpdateDay();
    void OnClick_Buy();
    int Index() const { return m_Index; }

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPackageAttendanceGui, ENG_OP(OnClick_Buy))

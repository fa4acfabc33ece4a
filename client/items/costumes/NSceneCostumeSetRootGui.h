#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>
#include <vector>

class NCostumeObjGui;
class NUpdateCardInstInfo;
struct NCostumeData;
struct NProductData;

namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class GuiWidget;
}  // namespace eng

// The costume set screen: the set's costumes as slots, the selected one previewed on a hero of its group,
// and the set's prices (list, discounted, deduction for owned costumes, final). The costume list answer and
// every purchase answer redraw it.
class NSceneCostumeSetRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneCostumeSetRootGui, NSceneRootGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/costume/NSceneCostumeSetRootGui";
    static inline eng::Ref<NSceneCostumeSetRootGui> sm_Instance;

    eng::Ref<NUpdateCardInstInfo> m_CardInfo;
    eng::Ref<eng::GuiWidget> m_WgCamCenter;
    eng::Ref<NCostumeObjGui> m_SelectCostume;
    eng::Ref<eng::GuiLabel> m_SetName;
    eng::Ref<eng::GuiScrollView> m_UIScrollView;
    eng::Ref<eng::GuiGrid> m_UIGrid;
    std::optional<NObjectTemplate> m_Prefab;
    eng::Ref<eng::SceneObject> m_NoneSaleObject;
    eng::Ref<eng::SceneObject> m_SaleObject;
    std::vector<eng::Ref<eng::GuiLabel>> m_lbPricePerUnitRuby;
    std::vector<eng::Ref<eng::GuiLabel>> m_lbPricePerUnitDia;
    eng::Ref<eng::GuiLabel> m_lbCutPriceRuby;
    eng::Ref<eng::GuiLabel> m_lbCutPriceDia;
    eng::Ref<eng::GuiLabel> m_lbCutPercent;
    std::vector<eng::Ref<eng::GuiLabel>> m_lbExistDeductionPriceRuby;
    std::vector<eng::Ref<eng::GuiLabel>> m_lbExistDeductionPriceDia;
    eng::Ref<eng::GuiLabel> m_lbFinalPriceRuby;
    eng::Ref<eng::GuiLabel> m_lbFinalPriceDia;
    std::shared_ptr<const NProductData> m_CostumeSetProductData;
    std::vector<std::shared_ptr<const NProductData>> m_CostumeProductdatas;
    std::vector<eng::Ref<NCostumeObjGui>> m_NCostumeObjGuis;
    eng::Ref<eng::GuiButton> m_BuyButton;
    int m_SelectCostumeIndex = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Redraws the slots and the prices against the costumes owned now.
    void UpdateGui();
    int Redraws() const { return m_Redraws; }
    // Previews the costume at that position of the set; a position the set does not have selects nothing.
    void SetSelectIndex(int index);
    void SetSelectCostumData(const NCostumeData* data);
    static void SetPriceString(int price, const std::vector<eng::Ref<eng::GuiLabel>>& lbs);
    void OnClick_Back();
    // Buys the whole set through the shop's purchase dialog, unless the set is not on sale or the player
    // has bought it as often as it may be bought.
    void OnClick_Purchase();

private:
    // The selection mark on the slot at the selected position only.
    void MarkSelected();

    int m_Redraws = 0;
};

ENG_OPERATIONS(NSceneCostumeSetRootGui, ENG_OP(OnClick_Back), ENG_OP(OnClick_Purchase))

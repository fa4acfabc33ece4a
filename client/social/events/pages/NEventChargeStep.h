#pragma once

#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventPage.h"

#include <memory>
#include <optional>
#include <vector>

namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
class GuiToggle;
}  // namespace eng

class NProductInstance;
struct NProductData;

// The step package event's page: a chain of cash packages bought in order, one step page and toggle per
// package. Every step can be viewed; only the package after the last one bought can be bought.
class NEventChargeStep : public NEventPage {
    ENG_CLASS(NEventChargeStep, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventChargeStep.prefab";

    std::optional<NObjectTemplate> m_StepTogglePrefab;
    eng::Ref<eng::GuiGrid> m_GridToggle;
    std::vector<eng::Ref<eng::GuiLabel>> m_TxNameList;
    std::vector<eng::Ref<eng::SceneObject>> m_StepPageList;
    std::vector<eng::Ref<eng::GuiToggle>> m_StepToggleList;
    eng::Ref<eng::GuiButton> m_BtnBuy;
    eng::Ref<eng::GuiLabel> m_TxPrice;
    eng::Ref<eng::GuiLabel> m_TxPolicy;
    // The product index of the package shown, and of the last one bought (0: none).
    int m_Step = 0;
    int m_LastStep = 0;
    eng::Ref<eng::SceneObject> m_PrefabContainer;
    eng::Ref<eng::SceneObject> m_ObjProduct;
    std::vector<std::shared_ptr<const NProductData>> m_ProductList;

    void Start() override;
    void Init();
    void UpdateGui() override;
    void UpdateStep(int stepIndex);
    // A new instance of the product's row when it is on sale; none otherwise.
    static std::shared_ptr<NProductInstance> FindProduct(int productIndex);
    // The package after that one in the chain (the first after none); -1 past the last.
    int GetNextStep(int step) const;
    int GetStepToIndex(int step) const;
    int GetIndexToStep(int index) const;
    void OnClick_Step(int index);
    void OnClick_Buy();
    void OnClick_Policy();

    static void RegisterTemplates();
    // The step pages of the built-in template.
    static constexpr int kStepPages = 4;

private:
    void ShowStepPage(int index);
};

ENG_OPERATIONS(NEventChargeStep, ENG_OP(UpdateGui), ENG_OP(OnClick_Buy), ENG_OP(OnClick_Policy))

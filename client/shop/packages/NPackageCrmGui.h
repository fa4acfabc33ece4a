#pragma once

#include "client/data/NCRMProductData.h"
#include "engine/core/Component.h"

#include <memory>

class NPriceGroupGui;
class NProductInstance;

namespace eng {
class GuiLabel;
class GuiToggle;
}  // namespace eng

// The offer popup's product widget: the offered product's name and prices, its buy button and the
// do-not-show-today toggle, whose state is written as the offer's marks when the widget goes away.
class NPackageCrmGui : public eng::Component {
    ENG_CLASS(NPackageCrmGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/shopPackage/NPackageCrmGui.prefab";

    eng::Ref<eng::GuiLabel> m_ProductName;
    eng::Ref<NPriceGroupGui> m_PriceGroup;
    eng::Ref<eng::GuiToggle> m_ToggleNotViewToDay;

    // What the widget shows; each write redraws it in its next frame.
    const std::shared_ptr<const NCRMProductData>& CRMProductData() const { return m_CRMProductData; }
    void SetCRMProductData(std::shared_ptr<const NCRMProductData> data);
    const std::shared_ptr<const NCRMProductData::NCRMProductDetail>& CRMProductDetail() const {
        return m_CRMProductDetail;
    }
    void SetCRMProductDetail(std::shared_ptr<const NCRMProductData::NCRMProductDetail> detail);
    const std::shared_ptr<NProductInstance>& ProductInst() const { return m_ProductInst; }
    void SetProductInst(std::shared_ptr<NProductInstance> product);
    // Removed without the player's decision: no marks are written.
    void SetForceClose(bool force) { m_ForceClose = force; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    virtual void UpdateGui();
    // Game currency goes to the server as it is (it judges the balance); a real-money product takes the
    // store road, a guest hears the warning first.
    void OnClick_Buy();
    void OnClick_Policy();

    static void RegisterTemplate();

protected:
    // The parts every offer widget's template has: name, prices, toggle and the two buttons.
    static void BuildParts(eng::SceneObject& root, NPackageCrmGui& widget);

    std::shared_ptr<const NCRMProductData> m_CRMProductData;
    std::shared_ptr<const NCRMProductData::NCRMProductDetail> m_CRMProductDetail;
    std::shared_ptr<NProductInstance> m_ProductInst;
    bool m_ForceClose = false;
    bool m_NeedUpdate = false;
};

ENG_OPERATIONS(NPackageCrmGui, ENG_OP(OnClick_Buy), ENG_OP(OnClick_Policy))

#pragma once

#include "client/resources/NObjectTemplate.h"
#include "client/shop/packages/NPackageCrmGui.h"

#include <optional>
#include <vector>

class NPackageProductLimit;

namespace eng {
class GuiGrid;
class GuiScrollView;
}  // namespace eng

// The limited-time variant of the offer widget: the period of the running limited-time purchase event and
// one buy row per such event.
class NPackageLimitCrmGui : public NPackageCrmGui {
    ENG_CLASS(NPackageLimitCrmGui, NPackageCrmGui)
public:
    static constexpr const char* kLimitPath = "bundle/gui/shopPackage/NPackageLimitCrmGui.prefab";

    eng::Ref<eng::GuiLabel> m_TxPackageLimitTime;
    eng::Ref<eng::GuiScrollView> m_UIScrollView;
    eng::Ref<eng::GuiGrid> m_UIGrid;
    std::optional<NObjectTemplate> m_Child;
    std::vector<eng::Ref<NPackageProductLimit>> m_ProductLimitList;

    // The data writes of one frame build the rows once.
    void Update() override;
    void UpdateGui() override;
    void UpdateProductLimit();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPackageLimitCrmGui)

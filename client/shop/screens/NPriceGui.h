#pragma once

#include "client/data/WealthType.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class GuiLabel;
class GuiTable;
class SceneObject;
}  // namespace eng

// One price of a price group: its wealth's icon and the amount (or a fixed text such as a store price),
// redrawn in the frame after it changes.
class NPriceGui : public eng::Component {
    ENG_CLASS(NPriceGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/shop/NPriceGui.prefab";

    eng::Ref<eng::GuiTable> m_UITable;
    // One icon per wealth, indexed by the wealth's value.
    std::vector<eng::Ref<eng::SceneObject>> m_WealthIcons;
    eng::Ref<eng::GuiLabel> m_lbPrice;
    WealthType m_Wealth = WealthType::None;
    std::uint32_t m_Price = 0;
    // Shown instead of the amount when not empty.
    std::string m_Fix;
    bool m_NeedUpdate = false;

    void Update() override;
    // Keeps the three values; the entry redraws in its next frame.
    void SetGui(WealthType wealth, std::uint32_t price, std::string fix);

    static void RegisterTemplate();

private:
    void UpdateGui();
};

ENG_OPERATIONS(NPriceGui)

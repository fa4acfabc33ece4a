#pragma once

#include "client/model/modes/NMercenaryInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace eng {
class GuiGrid;
class GuiScrollView;
}  // namespace eng
class NMercenaryCardGui;

// The hire list: one pooled row (an NMercenaryCardGui) per listed mercenary of the mercenary store whose
// hero has a table row, in the store's order.
class NMercenaryDeckInvenGui : public eng::Component {
    ENG_CLASS(NMercenaryDeckInvenGui, eng::Component)
public:
    static constexpr const char* kRowPath = "bundle/gui/mercenary/NMercenaryCardGui.prefab";

    eng::Ref<eng::GuiScrollView> m_ScrollView;
    eng::Ref<eng::GuiGrid> m_Grid;
    std::optional<NObjectTemplate> m_Prefab;
    std::vector<eng::Ref<NMercenaryCardGui>> m_NMercenaryCardGuis;

    void UpdateGui();
    // Marks the row of info's owner (none for no info).
    void SetSelect(const NMercenaryInven::NMercenaryInfo* info);
};

ENG_OPERATIONS(NMercenaryDeckInvenGui)

#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace eng {
class GuiGrid;
class GuiScrollView;
}  // namespace eng
class NMercenaryRankGui;

// The mercenary ranking: one pooled row (an NMercenaryRankGui) per ranked mercenary whose hero has a table
// row; a left-out entry still takes its rank number.
class NMercenaryRankInvenGui : public eng::Component {
    ENG_CLASS(NMercenaryRankInvenGui, eng::Component)
public:
    static constexpr const char* kRowPath = "bundle/gui/mercenary/NMercenaryRankGui.prefab";

    eng::Ref<eng::GuiScrollView> m_ScrollView;
    eng::Ref<eng::GuiGrid> m_Grid;
    std::optional<NObjectTemplate> m_Prefab;
    std::vector<eng::Ref<NMercenaryRankGui>> m_NMercenaryRankGuis;

    void UpdateGui();
};

ENG_OPERATIONS(NMercenaryRankInvenGui)

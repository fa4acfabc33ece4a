#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <vector>

namespace eng {
class GuiLabel;
}  // namespace eng

// The information panel of the invasion screen: the base's state with its time left, the mine's level, the
// stored and total gathered ore, the gathers left, the ore per hour and the time to the next production.
// When the mine produces (and the storage has room) it asks the information again.
class NInvadeInfoGui : public eng::Component {
    ENG_CLASS(NInvadeInfoGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_lbGatherLevel, m_lbTotalGatherGoldOreCount, m_lbNextGatheringTime, m_lbGoldOreCount,
        m_lbMiningCount, m_lbMiningCountPerHour, m_lbState, m_lbStateTime;
    // By state: 0 Peace, 1 Invade, 2 Shield.
    std::vector<eng::Color> m_StateColors;
    bool m_DoShieldTime = true;
    float m_ProcShieldTime = 0.0f;
    bool m_DoNextGatherTime = true;
    float m_ProcNextGatherTime = 0.0f;

    void Start() override;
    void Update() override { UpdateTime(); }
    void UpdateGui();
    void UpdateTime();
    eng::Color GetColor(int index) const;
};

ENG_OPERATIONS(NInvadeInfoGui)

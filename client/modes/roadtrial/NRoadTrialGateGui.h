#pragma once

#include "engine/core/Component.h"

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// One gate marker of the road: open, in hand or closed by the run's progress; a tap opens the gate.
class NRoadTrialGateGui : public eng::Component {
    ENG_CLASS(NRoadTrialGateGui, eng::Component)
public:
    eng::Ref<eng::SceneObject> m_OpenObj;
    eng::Ref<eng::SceneObject> m_CloseObj;
    eng::Ref<eng::SceneObject> m_PortalObj;
    eng::Ref<eng::GuiLabel> m_TxGateName;
    int m_Gate = 0;

    int Gate() const { return m_Gate; }
    // Draws the marker of slot gateDepth (from 0): passed, in hand or ahead.
    void UpdateRoadTrialGateGui(int gateDepth);
    void OnClick_GateInfo();
};

ENG_OPERATIONS(NRoadTrialGateGui, ENG_OP(OnClick_GateInfo))

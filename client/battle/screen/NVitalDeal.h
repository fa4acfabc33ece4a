#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GuiLabel;
}

// A floating label that waits, then rises; its template's timeline ends it.
class NVitalDeal : public eng::Component {
    ENG_CLASS(NVitalDeal, eng::Component)
public:
    // World units per second, and the seconds before rising.
    float m_UpSpeed = 0.0f;
    float m_UpWaitTime = 0.0f;
    eng::Ref<eng::GuiLabel> m_Label;

    void Update() override;
    void DestroySelf();
};

ENG_OPERATIONS(NVitalDeal, ENG_OP(DestroySelf))

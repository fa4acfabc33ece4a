#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"

namespace eng {
class GuiTweenRotation;
}

// One reel of the slot: its rotation tween turns it onto a face, then it rocks once forward and back.
class NCoinRoller : public eng::Component {
    ENG_CLASS(NCoinRoller, eng::Component)
public:
    eng::Ref<eng::GuiTweenRotation> m_TwRot;
    int m_TurnAniStep = 0;
    eng::Quaternion m_CurRot;
    float m_ProcRatio = 0.0f;

    bool IsRolling() const;
    void OnNotify_EndOfRolling();
    void Update() override;
};

ENG_OPERATIONS(NCoinRoller, ENG_OP(OnNotify_EndOfRolling))

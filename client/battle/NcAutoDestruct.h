#pragma once

#include "engine/core/Component.h"

// An effect's self-destruct: after its life time (game time) the object fades for the smooth destroy time and
// is then destroyed. A life time of 0 or less keeps the object.
class NcAutoDestruct : public eng::Component {
    ENG_CLASS(NcAutoDestruct, eng::Component)
public:
    float m_fLifeTime = 0.0f;
    float m_fSmoothDestroyTime = 0.0f;

    void Update() override;
    // Game time since the object's first update.
    float ProcTime() const { return m_ProcTime; }

private:
    float m_ProcTime = 0.0f;
};

ENG_OPERATIONS(NcAutoDestruct)

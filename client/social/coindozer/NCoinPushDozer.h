#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

// The pusher: it slides between where it was made and its destination, ping-pong, while active, and stands
// where it is otherwise, to go on later from the same phase.
class NCoinPushDozer : public eng::Component {
    ENG_CLASS(NCoinPushDozer, eng::Component)
public:
    eng::Vector3 m_DestinationPos{0.0f};
    bool m_Activate = true;
    float m_MoveSpeed = 0.5f;
    eng::Vector3 m_OriginalPosition{0.0f};
    float m_Tracker = 0.0f;

    void Awake() override;
    void Update() override;
};

ENG_OPERATIONS(NCoinPushDozer)

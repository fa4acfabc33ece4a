#pragma once

#include "client/battle/screen/tactical/NEndPointType.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

// The line a command drag draws from a unit to its goal, with a marker at the goal once it has arrived.
// The line is data (its two points and the marker's kind and scale); nothing is drawn headless.
class NTargetConnect : public eng::Component {
    ENG_CLASS(NTargetConnect, eng::Component)
public:
    void InitTargetConnect(const eng::Vector3& stPos, const eng::Vector3& edPos, const eng::Vector3& endScale,
                           NEndPointType endPointType, const eng::Vector3& spawnPos);
    // The line reached its end: the end marker appears there.
    void Arrived();
    void UpdatePoint(const eng::Vector3& newStartPoint, const eng::Vector3& newEndPoint);
    void UpdateEnd(NEndPointType endPointType);

    const eng::Vector3& StartPos() const { return m_StartPos; }
    const eng::Vector3& EndPos() const { return m_EndPos; }
    NEndPointType EndPointType() const { return m_EndPointType; }
    bool IsArrived() const { return m_Arrived; }
    // The end marker, none before the line arrived.
    eng::SceneObject* EndPointdObj() const { return m_EndPointObj.Get(); }

private:
    eng::Vector3 m_StartPos{0.0f};
    eng::Vector3 m_EndPos{0.0f};
    eng::Vector3 m_EndScale{1.0f};
    NEndPointType m_EndPointType = NEndPointType::Move;
    bool m_Arrived = false;
    eng::Ref<eng::SceneObject> m_EndPointObj;
};

ENG_OPERATIONS(NTargetConnect)

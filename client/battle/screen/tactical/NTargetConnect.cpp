#include "client/battle/screen/tactical/NTargetConnect.h"

#include "engine/core/SceneObject.h"

void NTargetConnect::InitTargetConnect(const eng::Vector3& stPos, const eng::Vector3& edPos,
                                       const eng::Vector3& endScale, NEndPointType endPointType,
                                       const eng::Vector3& spawnPos) {
    m_StartPos = stPos;
    m_EndPos = edPos;
    m_EndScale = endScale;
    m_EndPointType = endPointType;
    m_Arrived = false;
    Owner().SetPosition(spawnPos);
}

void NTargetConnect::Arrived() {
    m_Arrived = true;
    if (!m_EndPointObj) {
        m_EndPointObj = eng::SceneObject::Create("EndPoint", &Owner());
    }
    m_EndPointObj->SetPosition(m_EndPos);
    m_EndPointObj->SetLocalScale(m_EndScale);
}

void NTargetConnect::UpdatePoint(const eng::Vector3& newStartPoint, const eng::Vector3& newEndPoint) {
    m_StartPos = newStartPoint;
    m_EndPos = newEndPoint;
    if (eng::SceneObject* end = m_EndPointObj.Get()) {
        end->SetPosition(m_EndPos);
    }
}

void NTargetConnect::UpdateEnd(NEndPointType endPointType) {
    m_EndPointType = endPointType;
}

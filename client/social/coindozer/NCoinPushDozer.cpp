/*
 * Slides a kinematic body back and forth between its starting place and m_DestinationPos, with
 * m_Tracker as the running phase.
 */
#include "client/social/coindozer/NCoinPushDozer.h"

#include "client/base/NUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

void NCoinPushDozer::Awake() {
    m_OriginalPosition = Owner().Position();
}

void NCoinPushDozer::Update() {
    if (!m_Activate) {
        return;
    }
    eng::Rigidbody* body = Owner().GetComponent<eng::Rigidbody>();
    if (!body) {
        return;
    }
    const float phase = eng::Mathf::PingPong(m_Tracker, 1.0f);
    body->MovePosition(m_OriginalPosition + (m_DestinationPos - m_OriginalPosition) * phase);
    m_Tracker += m_MoveSpeed * eng::Time::DeltaTime();
    // Resets the growing tracker only with the body back at its start, where phase zero belongs;
    // elsewhere the pusher would jump.
    if (NUtil::IsVecZero(body->Position() - m_OriginalPosition, 0.001f) && m_Tracker > 10.0f) {
        m_Tracker = 0.0f;
    }
}

#include "client/app/NMainCameraShaker.h"

#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"

// Fires once; without a main camera at that moment the shake is lost, never retried.
void NMainCameraShaker::Update() {
    const float dt = NUtil::GameDeltaTime();
    if (!(m_CamShakeDelayTime > m_ProcTime) && m_CamShakeFlag) {
        m_CamShakeFlag = false;
        if (NMainCamera* camera = NUtil::GetMainCameraSystem()) {
            camera->AddCameraShake(m_CamShakeDuration, m_CamShakeFalloff, m_CamShakeFrequency,
                                   m_CamShakeAmplitude);
        }
    }
    m_ProcTime += dt;
}

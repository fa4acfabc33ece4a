#include "client/app/NMainCameraRadialBlur.h"

#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"

// Fires once; without a main camera at that moment the blur is lost, never retried.
void NMainCameraRadialBlur::Update() {
    const float dt = NUtil::GameDeltaTime();
    if (!(m_CamRBlurDelayTime > m_ProcTime) && m_CamRBlurFlag) {
        m_CamRBlurFlag = false;
        if (NMainCamera* camera = NUtil::GetMainCameraSystem()) {
            camera->AddCameraRaialBlur(m_CamRBlurDuration, m_CamRBlurIn, m_CamRBlurOut, m_CamRBlurDist,
                                       m_CamRBlurStrength);
        }
    }
    m_ProcTime += dt;
}

#include "client/battle/screen/NVitalGauge.h"

#include "client/battle/NPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiTweener.h"

void NVitalGauge::SetAttachPlayer(NPlayer* nPlayer) {
    if (!nPlayer) {
        return;
    }
    m_AttachPlayer = eng::Ref<NPlayer>(nPlayer);
    m_AttachObj = eng::Ref<eng::SceneObject>(&nPlayer->Owner());
}

void NVitalGauge::ShowVitalGauge(bool show) {
    m_ShowVitalGauge = show;
    if (eng::SceneObject* frame = m_Frame.Get()) {
        frame->SetActive(show);
    }
    if (eng::GuiTweener* tween = m_FrameTween.Get()) {
        tween->ResetToBeginning();
        tween->Play(show);
    }
}

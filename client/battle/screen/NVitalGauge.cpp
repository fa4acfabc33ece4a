#include "client/battle/screen/NVitalGauge.h"

#include "client/battle/NPlayer.h"
#include "engine/gui/GuiTweener.h"

void NVitalGauge::SetAttachPlayer(NPlayer* nPlayer) {
    if (!nPlayer) {
        return;
    }
    m_AttachPlayer = eng::Ref<NPlayer>(nPlayer);
}

void NVitalGauge::ShowVitalGauge(bool show) {
    m_ShowVitalGauge = show;
    if (eng::GuiTweener* tween = m_FrameTween.Get()) {
        tween->ResetToBeginning();
        tween->Play(show);
    }
}

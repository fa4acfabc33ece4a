#pragma once

#include "engine/core/Component.h"

namespace eng {
class GuiTweener;
}
class NPlayer;

// The head-up HP gauge that floats over a unit on the battle field. So far what the battle sides need of
// it: the unit it is bound to and the fade of its frame.
class NVitalGauge : public eng::Component {
    ENG_CLASS(NVitalGauge, eng::Component)
public:
    // The alpha tween of the gauge's frame, set in the gauge template; none for a gauge without a frame.
    eng::Ref<eng::GuiTweener> m_FrameTween;

    // Binds the gauge to the unit; nothing for none.
    virtual void SetAttachPlayer(NPlayer* nPlayer);
    NPlayer* AttachPlayer() const { return m_AttachPlayer.Get(); }
    // Fades the frame in or out, restarting its tween, when the gauge has one.
    virtual void ShowVitalGauge(bool show);
    // What the last ShowVitalGauge asked for (the gauge starts shown).
    bool IsShowVitalGauge() const { return m_ShowVitalGauge; }

private:
    eng::Ref<NPlayer> m_AttachPlayer;
    bool m_ShowVitalGauge = true;
};

ENG_OPERATIONS(NVitalGauge)

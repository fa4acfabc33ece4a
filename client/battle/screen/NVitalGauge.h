#pragma once

#include "client/gui/NGuiAttachment.h"

namespace eng {
class GuiLabel;
class GuiTweener;
}  // namespace eng
class NPlayer;

// The head-up HP gauge that floats over a unit on the battle field. So far what the battle sides need of
// it: the unit it is bound to (and follows), its level and the showing of its frame.
class NVitalGauge : public NGuiAttachment {
    ENG_CLASS(NVitalGauge, NGuiAttachment)
public:
    static constexpr const char* kEnemyPath = "bundle/gui/ingame/NEnemyVitalGaugePreFab.prefab";
    // The enemy units' gauge: a frame with the HP bar that fades in and out.
    static void RegisterTemplates();

    // The gauge's frame object and the alpha tween that fades it, set in the gauge template; either may be
    // missing.
    eng::Ref<eng::SceneObject> m_Frame;
    eng::Ref<eng::GuiTweener> m_FrameTween;

    // Binds the gauge to the unit and follows its object; nothing for none.
    virtual void SetAttachPlayer(NPlayer* nPlayer);
    NPlayer* AttachPlayer() const { return m_AttachPlayer.Get(); }
    // Shows or hides the frame and fades it, restarting its tween, as far as the gauge has them.
    virtual void ShowVitalGauge(bool show);
    // What the last ShowVitalGauge asked for (the gauge starts shown).
    bool IsShowVitalGauge() const { return m_ShowVitalGauge; }
    // Redraws the level: the bound unit's hero level plus the bonus (0 when no hero is bound).
    void UpdateLevel(int levelBonus);
    int Level() const { return m_Level; }
    // The level label, set in the gauge template; may be missing.
    eng::Ref<eng::GuiLabel> m_TxLevel;

protected:
    eng::Ref<NPlayer> m_AttachPlayer;
    int m_Level = 0;
    bool m_ShowVitalGauge = true;
};

ENG_OPERATIONS(NVitalGauge)

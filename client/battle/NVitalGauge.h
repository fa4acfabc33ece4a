#pragma once

#include "client/gui/NGuiAttachment.h"

class NPlayer;

// A unit's head-up gauge. So far the binding to its unit and the frame's visibility.
class NVitalGauge : public NGuiAttachment {
    ENG_CLASS(NVitalGauge, NGuiAttachment)
public:
    eng::Ref<eng::SceneObject> m_Frame;

    // Binds the gauge to the unit and follows its object; nothing for none.
    virtual void SetAttachPlayer(NPlayer* player);
    NPlayer* AttachPlayer() const { return m_AttachPlayer.Get(); }
    // Shows or hides the gauge's frame, when it has one.
    void ShowVitalGauge(bool show);
    void UpdateLevel(int level) { m_Level = level; }
    int Level() const { return m_Level; }

protected:
    eng::Ref<NPlayer> m_AttachPlayer;
    int m_Level = 0;
};

ENG_OPERATIONS(NVitalGauge)

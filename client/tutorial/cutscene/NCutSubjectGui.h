#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
}

// The cut-scene's title, spawned by an effect of the clip.
class NCutSubjectGui : public NGuiBase {
    ENG_CLASS(NCutSubjectGui, NGuiBase)
public:
    eng::Ref<eng::GuiLabel> m_Subject;

    void OnSpawnGui(NPlayer* nPlayer, float duration, float smoothDestroyTime) override;
};

ENG_OPERATIONS(NCutSubjectGui)

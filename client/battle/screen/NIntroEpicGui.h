#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
}

// The name panel of an epic enemy.
class NIntroEpicGui : public NGuiBase {
    ENG_CLASS(NIntroEpicGui, NGuiBase)
public:
    eng::Ref<eng::GuiLabel> m_CardName;

    void OnSpawnGui(NPlayer* nPlayer, float duration, float smoothDestroyTime) override;
};

ENG_OPERATIONS(NIntroEpicGui)

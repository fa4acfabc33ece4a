#pragma once

#include "client/gui/NPanelGuiBase.h"

namespace eng {
class GuiLabel;
}

// The name panel of a boss: its hero's name and the boss title.
class NIntroBossGui : public NPanelGuiBase {
    ENG_CLASS(NIntroBossGui, NPanelGuiBase)
public:
    eng::Ref<eng::GuiLabel> m_CardName;

    void OnSpawnGui(NPlayer* nPlayer, float duration, float smoothDestroyTime) override;
    void UpdatePanelGuiText() override;
};

ENG_OPERATIONS(NIntroBossGui)

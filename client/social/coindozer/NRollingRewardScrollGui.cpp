/*
 * Shows one won result by turning the enum value's own name into an icon name.
 */
#include "client/social/coindozer/NRollingRewardScrollGui.h"

#include "engine/gui/GuiSprite.h"

#include <string>

void NRollingRewardScrollGui::Start() {
    NGuiBase::Start();
}

void NRollingRewardGui::SetRollingReward(NRollingReward reward) {
    m_RollingReward = reward;
    if (eng::GuiSprite* icon = m_SpIcon.Get()) {
        // Renaming an enum value changes the sprite looked up here.
        icon->SetSpriteName("icRoll_" + eng::EnumToString(reward));
    }
}

/*
 * Opens the tactical mode for the card's hero on a tap, provided that unit is enabled and the
 * tactical screen exists.
 */
#include "client/battle/screen/tactical/NTacticalDeckInfoGui.h"

#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/units/NPlayer.h"

void NTacticalDeckInfoGui::OnClick_SelectPlayer() {
    NPlayer* unit = AttachPlayer();
    NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
    if (unit && unit->m_PlayerState == NPlayer::NPlayerState::Enable && tactical) {
        tactical->OpenTacticalModeForPlayer(unit);
    }
}

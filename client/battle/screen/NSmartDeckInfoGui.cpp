/*
 * Closes the skill info popup on release; the press itself does nothing.
 */
#include "client/battle/screen/NSmartDeckInfoGui.h"

#include "client/battle/screen/NInGameSkillInfoPopup.h"

void NSmartDeckInfoGui::OnPress(bool isPressed) {
    if (!isPressed) {
        NInGameSkillInfoPopup::CloseInGameSkillInfoPopup();
    }
}

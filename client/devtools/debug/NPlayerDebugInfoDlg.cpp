/*
 * Writes the card name of the watched unit to a label, keeping the old text when the unit has no
 * card, and destroys the panel's own scene object on close.
 */
#include "client/devtools/debug/NPlayerDebugInfoDlg.h"

#include "client/battle/units/NPlayer.h"
#include "client/model/NCardInstance.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"

void NPlayerDebugInfoDlg::UpdateNPlayerDebugInfoDlg() {
    NPlayer* player = m_Player.Get();
    eng::GuiLabel* name = m_txName.Get();
    if (!player || !name) {
        return;
    }
    if (const NCardInstance* card = player->CardInst()) {
        name->SetText(card->GetCardName());
    }
}

void NPlayerDebugInfoDlg::OnClick_Close() {
    eng::World::Destroy(&Owner());
}

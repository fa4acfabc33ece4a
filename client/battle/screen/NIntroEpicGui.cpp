/*
 * Writes the enemy's card name on the label when the panel spawns; a missing unit, hero card, card
 * row or label leaves the text as it was.
 */
#include "client/battle/screen/NIntroEpicGui.h"

#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/model/NCardInstance.h"
#include "engine/gui/GuiLabel.h"

void NIntroEpicGui::OnSpawnGui(NPlayer* nPlayer, float /*duration*/, float /*smoothDestroyTime*/) {
    const NCardInstance* hero = nPlayer ? nPlayer->CardInst() : nullptr;
    const NCardData* row = hero ? hero->CardData().get() : nullptr;
    if (eng::GuiLabel* label = m_CardName.Get(); label && row) {
        label->SetText(row->GetCardNameNS());
    }
}

/*
 * Fills a boss's name label from the hero card its unit carries. Spawning writes the plain name of
 * the unit handed in; the text refresh looks the boss up in the running battle by class 7 and adds
 * the boss title after the name.
 */
#include "client/battle/screen/NIntroBossGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/model/NCardInstance.h"
#include "engine/gui/GuiLabel.h"

namespace {

// The wave troop's class of a boss.
constexpr int kBossClass = 7;

const NCardData* RowOf(const NPlayer* unit) {
    const NCardInstance* hero = unit ? unit->CardInst() : nullptr;
    return hero ? hero->CardData().get() : nullptr;
}

}  // namespace

void NIntroBossGui::OnSpawnGui(NPlayer* nPlayer, float /*duration*/, float /*smoothDestroyTime*/) {
    if (eng::GuiLabel* label = m_CardName.Get()) {
        if (const NCardData* row = RowOf(nPlayer)) {
            label->SetText(row->GetCardNameNS());
        }
    }
}

void NIntroBossGui::UpdatePanelGuiText() {
    eng::GuiLabel* label = m_CardName.Get();
    if (!label) {
        return;
    }
    // Emptied first, so with no battle, boss or card row the label ends blank instead of keeping
    // an earlier name.
    label->SetText("");
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    if (const NCardData* row = RowOf(manager ? manager->GetPlayerByClass(kBossClass) : nullptr)) {
        label->SetText(row->GetCardNameNS() + " - " + NUtil::Localize("ID_BOSS"));
    }
}

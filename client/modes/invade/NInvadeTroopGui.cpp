/*
 * Keeps one troop's places in step with the troop data. A redraw removes the cards of the last
 * one, gathers the heroes and up to two defence tools, and puts each at the anchor of its deck
 * position. m_CardGuiList remembers the widgets for the next redraw to remove, and the screen's
 * hero list is told about cards that leave or arrive. The redraw also sets m_TroopsNo, which the
 * two dialog buttons use.
 */
#include "client/modes/invade/NInvadeTroopGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstants.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NTroopDic.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/modes/invade/NInvadeManager.h"
#include "client/modes/invade/NPanelInvadeDefenceToolDlg.h"
#include "client/modes/invade/NSceneInvadeRootGui.h"
#include "client/resources/GameLoad.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"

// Both branches fall back to FormationType_32: for the opponent when no target is found, for the
// player when the stored formation is None.
NFormationType NInvadeTroopGui::FormationOf(int troopsNo, bool matchTarget) {
    // The opponent's troop stands in its own formation, not in the player's.
    if (matchTarget) {
        const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
        const NInvadeInfoInstance* target = invade ? invade->FindInvadeInfo() : nullptr;
        return target ? target->GetFormation(troopsNo) : NFormationType::FormationType_32;
    }
    const NFormationType own =
        NCardTroopInven::GetCampFormation(TroopType::Troop_Invade, static_cast<NTroopsNo>(troopsNo), 0);
    return own == NFormationType::FormationType_None ? NFormationType::FormationType_32 : own;
}

void NInvadeTroopGui::UpdateInvadeTroopGui(const NTroopDic& troopDic, int troopsNo, bool matchTarget) {
    m_TroopsNo = static_cast<NTroopsNo>(troopsNo);
    if (eng::GuiLabel* label = m_TxFormation.Get()) {
        label->SetText(NConstants::GetCampName(FormationOf(troopsNo, matchTarget)));
    }
    NSceneInvadeRootGui* screen = NSceneInvadeRootGui::sm_Instance.Get();
    for (const eng::Ref<NUpdateCardInstInfo>& shown : m_CardGuiList) {
        if (NUpdateCardInstInfo* live = shown.Get()) {
            if (screen) {
                // The card is read from the widget, so the hero list has to be told before the
                // widget is destroyed.
                screen->UpdateHeroDeckInvenGui(live->Card_Inst());
            }
            // Immediate removal clears the anchors before new cards are attached to them below.
            eng::World::DestroyImmediate(&live->Owner());
        }
    }
    m_CardGuiList.clear();

    std::vector<std::shared_ptr<NCardInstance>> cards = troopDic.GetDeckCardList(TroopType::Troop_Invade, m_TroopsNo);
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    for (int slot = 1; slot <= 2 && invade; ++slot) {
        std::shared_ptr<NCardInstance> tool;
        if (matchTarget) {
            // Without a target the tool places stay empty; the player's own tools are not used
            // instead.
            if (const NInvadeInfoInstance* target = invade->FindInvadeInfo()) {
                tool = target->CreateDefenceToolCardInstance(troopsNo, slot);
            }
        } else {
            tool = invade->CreateDefenceToolCardInstance(troopsNo, slot);
        }
        if (tool) {
            // The placing loop reads the position from the card itself, so the tool needs one:
            // slot 1 becomes position 4 and slot 2 position 5.
            tool->SetDeckSlotPos(TroopType::Troop_Invade, m_TroopsNo, static_cast<std::uint8_t>(slot + 3));
            cards.push_back(std::move(tool));
        }
    }
    for (const std::shared_ptr<NCardInstance>& card : cards) {
        const std::uint8_t position = card ? card->GetDeckSlotPos(TroopType::Troop_Invade, m_TroopsNo) : 0;
        // Zero covers a null card as well as one without a place in this troop. With five anchors,
        // position 6 is skipped, which keeps the index in range.
        if (position == 0 || position > m_DeckParentList.size()) {
            continue;
        }
        eng::SceneObject* anchor = m_DeckParentList[position - 1].Get();
        if (!anchor) {
            continue;
        }
        const std::optional<NObjectTemplate>& prefab = position > 3 ? m_DefenceToolPrefab : m_CardPrefab;
        eng::SceneObject* object = prefab ? prefab->Instantiate(anchor) : nullptr;
        auto* info = object ? object->GetComponent<NUpdateCardInstInfo>() : nullptr;
        // An object without the card widget could not be tracked in m_CardGuiList, so it is
        // removed at once.
        if (!info) {
            if (object) {
                eng::World::DestroyImmediate(object);
            }
            continue;
        }
        object->SetName(position > 3 ? "DefenceTool" : "Card");
        info->SetCard_Inst(card);
        // The troop's places are small: the card shows its picture, not its name.
        if (eng::GuiLabel* name = info->TxName.Get()) {
            name->Owner().SetActive(false);
        }
        m_CardGuiList.emplace_back(info);
        if (screen) {
            screen->UpdateHeroDeckInvenGui(card);
        }
    }
}

void NInvadeTroopGui::OnClick_Formation() {
    NInvadeManager* manager = NInvadeManager::sm_Instance.Get();
    if (!manager) {
        return;
    }
    // The selection is set before the dialog is pushed, so it is already in place when the dialog
    // opens.
    NCardTroopInven::SetSelectedTroopsNo(static_cast<int>(m_TroopsNo));
    manager->PushDialog(kFormationDlgPath, GameLoad::CachingType::Mortality_LoadStep);
}

void NInvadeTroopGui::OnClick_DefenceTool() {
    NInvadeManager* manager = NInvadeManager::sm_Instance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(NConstants::NPanelInvadeDefenceToolDlg_Path, GameLoad::CachingType::Mortality_LoadStep)
                : nullptr;
    // Here the troop number is handed over after the push, because it goes to the dialog's own
    // component. With no manager, object or component, nothing is set.
    if (auto* dialog = object ? object->GetComponent<NPanelInvadeDefenceToolDlg>() : nullptr) {
        dialog->SetSelectTroopsNo(m_TroopsNo);
    }
}

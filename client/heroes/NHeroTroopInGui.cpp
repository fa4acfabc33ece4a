#include "client/heroes/NHeroTroopInGui.h"

#include "client/app/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NTroopPlacement.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/NSession.h"

#include <optional>
#include <string>

void NHeroTroopInGui::OnClick_TroopIn() {
    m_SendCardInst = NCardTroopInven::FindSelectCardInst();
    if (!m_SendCardInst || !m_SendCardInst->CardData()) {
        Refuse(NUtil::Localize("NotExistCard"));
        return;
    }
    // The troop type belongs to the screen that opened the hero scene; the troop is the one standing in it.
    NSession* session = NSession::Existing();
    m_SendTroopType = session ? session->GetPreStageTroopType(0) : TroopType::Troop_Base;
    m_SelectTroopsNo = m_TroopsNo;
    if (const NHeroManager* heroScene = NHeroManager::sm_Instance.Get()) {
        m_SelectTroopsNo = heroScene->m_SpawnTroopsNo;
    }
    if (const std::string refusal =
            NTroopPlacement::Refusal(*m_SendCardInst, m_SendTroopType, m_SelectTroopsNo, m_DeckSlot);
        !refusal.empty()) {
        Refuse(refusal);
        return;
    }
    const std::string_view warning =
        NTroopPlacement::Warning(*m_SendCardInst, m_SendTroopType, m_SelectTroopsNo, m_DeckSlot);
    if (!warning.empty()) {
        // The markers stay while the question stands and after a no.
        NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize(warning),
                                              NMessageBoxSlots::MakeRecord(this, "_SendTroopsCardChange"),
                                              std::nullopt);
        return;
    }
    _SendTroopsCardChange();
}

void NHeroTroopInGui::_SendTroopsCardChange() {
    if (NSession* session = NSession::Existing(); session && m_SendCardInst) {
        session->StartTask(session->Process_TroopsCardChange(m_SendCardInst, m_SendTroopType, m_SelectTroopsNo,
                                                             m_DeckSlot, true),
                           "Process_TroopsCardChange");
    }
}

void NHeroTroopInGui::ClearTroopInGuiList() {
    if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
        deck->ClearTroopInGuiList();
    }
    if (NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get()) {
        deckScene->SetActivePlayerSelectGui(true);
    }
}

void NHeroTroopInGui::Refuse(std::string_view text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, this, "ClearTroopInGuiList");
}

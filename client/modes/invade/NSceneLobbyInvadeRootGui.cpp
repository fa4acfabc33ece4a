/*
 * Drives the screen over a found opponent's base. A troop toggle that comes on shows that troop's
 * object, updates the empty troop warning and then tells the lobby through sm_OnTroopShown. The
 * paid search and the start each open a box first and do their work in the matching _Yes method,
 * which the box calls by name. The lobby is reached only through the static hooks and the query.
 */
#include "client/modes/invade/NSceneLobbyInvadeRootGui.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/modes/invade/NInvadeGuiParts.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>

void NSceneLobbyInvadeRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneLobbyInvadeRootGui>(this);
}

void NSceneLobbyInvadeRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneLobbyInvadeRootGui::SetInvadeDeckToggles(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_InvadeDeckToggles.size()) {
        return;
    }
    const eng::GuiToggle* toggle = m_InvadeDeckToggles[static_cast<std::size_t>(index)].Get();
    // A toggle switching off runs its change too: only the one switched on acts.
    if (!toggle || !toggle->Value()) {
        return;
    }
    // The toggle index counts from 0 and the troop from 1: index 1 shows troop 2. The screen is
    // updated before the hook runs.
    UpdateSceneLobbyInvadeRootGui(index + 1);
    sm_OnTroopShown.Run(index + 1);
}

void NSceneLobbyInvadeRootGui::UpdateSceneLobbyInvadeRootGui(int deckNum) {
    // 0 becomes 1 and 5 becomes 3, so the number used below names one of the three troops.
    const int troop = std::clamp(deckNum, 1, 3);
    for (std::size_t i = 0; i < m_TroopList.size(); ++i) {
        NInvadeGuiParts::Show(m_TroopList[i], static_cast<int>(i) + 1 == troop);
    }
    if (!m_DeckWarnObj.Get()) {
        return;
    }
    // Stays false without a session, a match or a target, so the warning also shows when nothing
    // is known about the opponent.
    bool anyHero = false;
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (NSession::sm_Session() && invade && invade->InvadeTargetInfo) {
        const NTroopDic::CardList cards = invade->InvadeTargetInfo->m_TroopDic.GetDeckCardArray(
            TroopType::Troop_Invade, static_cast<NTroopsNo>(troop));
        anyHero = std::any_of(cards.begin(), cards.end(), [](const NTroopDic::CardPtr& card) {
            // An empty position or a card without a table row is no hero; the null check has to
            // stand first.
            return card && NCardInstance::FindCardRow(card->CardIndex()) != nullptr;
        });
    }
    NInvadeGuiParts::Show(m_DeckWarnObj, !anyHero);
}

void NSceneLobbyInvadeRootGui::OnClick_NextInvade() {
    // An unset query counts as no lobby; calling an empty std::function would throw.
    if (!sm_LobbyOpenQuery || !sm_LobbyOpenQuery()) {
        return;
    }
    eng::SceneObject* object = NMessageBoxSlots::Push(NConstants::NOkPriceDlg_Path);
    if (NOkPriceDlg* price = object ? object->GetComponent<NOkPriceDlg>() : nullptr) {
        price->SetEvent(this, "OnClick_NextInvade_Yes");
        price->m_strCaption = NUtil::Localize(kNextCaptionKey);
        price->m_strBtnDesc = NUtil::Localize(kNextButtonKey);
        price->m_strContent = NUtil::Localize(kNextContentKey);
        price->AddPrice(WealthType::Gold, kNextInvadePrice);
    }
}

void NSceneLobbyInvadeRootGui::OnClick_NextInvade_Yes() {
    if (NInvadeInven* invade = NInvadeInven::sm_Instance.Get()) {
        // The old opponent is emptied before the request for the next one goes out.
        invade->TargetOf(false).Clear();
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_InvadeFindMatch(false), "Process_InvadeFindMatch");
    }
}

void NSceneLobbyInvadeRootGui::OnClick_StartInvade() {
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(kStartConfirmKey), this,
                                  "OnClick_StartInvade_Yes", nullptr, "");
}

void NSceneLobbyInvadeRootGui::OnClick_StartInvade_Yes() {
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartInvadeGame();
    }
}

void NSceneLobbyInvadeRootGui::OnClick_ChangePreStage() {
    sm_OnBack.Run();
}

void NSceneLobbyInvadeRootGui::UpdateInvateUserInfo() {
    // The opponent's panel keeps what the scene gave it.
}

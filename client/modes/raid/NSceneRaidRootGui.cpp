/*
 * Runs the raid's root screen: it draws the raid troop and takes the player from the selected boss
 * to the battle. The start button's handler checks the raid's state, the troop, the difficulty's
 * lock and the player's scales, then opens the ready dialog. StartRaidGame is the later step that
 * hands the stage data to the stage instance and sends the request. The selected raid is looked up
 * afresh in both steps through the raid inventory's m_SelectRaidSeq.
 */
#include "client/modes/raid/NSceneRaidRootGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NRaidInfoData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NTroopDic.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NRaidInven.h"
#include "client/modes/raid/NRaidManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"

void NSceneRaidRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneRaidRootGui>(this);
}

void NSceneRaidRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // Cleared only if it is still this screen, so a successor that has already registered itself
    // stays reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneRaidRootGui::Start() {
    NSceneRootGuiBase::Start();
    if (eng::SceneObject* parent = m_objIcon.Get()) {
        for (const NObjectTemplate& icon : m_wgtIcon) {
            eng::SceneObject* child = NGuiBase::AddChild(parent, icon, false);
            if (!child) {
                continue;
            }
            // References are collected in the order of the templates, which later stands for the
            // deck slot. The icons are switched off again here and appear once a hero is found for
            // them.
            if (NUpdateCardInstInfo* card = child->GetComponent<NUpdateCardInstInfo>()) {
                m_RaidCardInfo.emplace_back(card);
            }
            child->SetActive(false);
        }
    }
    // The raid troop is drawn now unless its answer is still to come (which draws it).
    if (!NCardTroopInven::Request_TroopsInfo(TroopType::Troop_Raid)) {
        UpdateRaidCardInfo();
    }
}

void NSceneRaidRootGui::UpdateRaidCardInfo() {
    m_Troop.Fill(TroopType::Troop_Raid);
    const NTroopDic::CardList heroes = NCardTroopInven::TroopDic().GetDeckCardList(TroopType::Troop_Raid,
                                                                                   NTroopsNo::TroopsNo_1);
    // Deck slots count from 1 and the icon list from 0, so the hero in slot 3 is drawn by
    // m_RaidCardInfo[2]. The first hero that reports the slot is taken, and heroes in slots beyond
    // the number of icons are not drawn.
    for (std::size_t slot = 1; slot <= m_RaidCardInfo.size(); ++slot) {
        for (const auto& hero : heroes) {
            if (!hero || hero->GetDeckSlotPos(TroopType::Troop_Raid, NTroopsNo::TroopsNo_1) != slot) {
                continue;
            }
            if (NUpdateCardInstInfo* icon = m_RaidCardInfo[slot - 1].Get()) {
                icon->SetCard_Inst(hero);
                icon->Owner().SetActive(true);
            }
            break;
        }
    }
}

void NSceneRaidRootGui::OnClick_PreStage() {
    if (NRaidManager* manager = NRaidManager::sm_Instance.Get()) {
        manager->ChangeToPreStage();
    }
}

void NSceneRaidRootGui::OnClick_StartRaidGame() {
    NRaidInven* raids = NRaidInven::sm_Instance.Get();
    NRaidInstance* raid = raids ? raids->FindToIndex(raids->m_SelectRaidSeq) : nullptr;
    if (!raid || !raid->RaidData()) {
        return;
    }
    // Only a raid in progress goes on to the checks below. Ended and not yet opened raids tell the
    // player why, and any other state returns without a message.
    switch (raid->RaidData()->IsProgress) {
        case RaidProgress::End:
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Raid"), NUtil::Localize("Message_Raid_State_End"),
                                          nullptr, "");
            return;
        case RaidProgress::Ready:
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Raid"),
                                          NUtil::Localize("Message_Raid_State_Ready"), nullptr, "");
            return;
        case RaidProgress::Progress:
            break;
        default:
            return;
    }
    // The box is given this screen and a handler name, so answering it leads on to the deck
    // screen.
    if (NCardTroopInven::TroopDic().EmptyTroop(TroopType::Troop_Raid)) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("NeedToSetRaidDeck"),
                                      this, "OnClick_ChangeRaidDeck");
        return;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Every difficulty above Easy is locked behind its stage, on the full-scales road too.
    if (const NRowRef<NRaidInfoData> row = raid->RaidInfoData(); row && user) {
        const NLevelOfDifficulty difficulty = row->GetLevelOfDifficulty();
        // A stage of 0 means the difficulty has no lock. Otherwise UserLevelMessage decides, and a
        // true result ends the start here. Locked difficulties other than Normal share the Hard
        // caption.
        if (const int stage = NRaidInfoData::RaidLockStage(difficulty); stage != 0) {
            const char* content = difficulty == NLevelOfDifficulty::Normal ? "Label_BattleMenu_Raid_Normal"
                                                                            : "Label_BattleMenu_Raid_Hard";
            if (user->UserLevelMessage(NUtil::Localize(content), stage)) {
                return;
            }
        }
    }
    // This question comes last because a yes goes straight to OpenDlg_StartRaidGame and repeats
    // none of the checks above. The empty second record means that a no does nothing further.
    if (user && user->Scales() >= NConstantsCS::WealthDefine::SCALES_CNT_MAX) {
        NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Label_Raid"),
                                              NUtil::Localize("Message_Raid_Max_Scales"),
                                              NMessageBoxSlots::MakeRecord(this, "OpenDlg_StartRaidGame"),
                                              NMessageBoxSlots::Record{});
        return;
    }
    OpenDlg_StartRaidGame();
}

void NSceneRaidRootGui::OpenDlg_StartRaidGame() {
    // The titles are static fields of the dialog's class, so they are set before the dialog is
    // pushed and are in place when it is built.
    NPanelGameReadyGui::sm_titleName = NUtil::Localize("Label_Raid_Ready");
    NPanelGameReadyGui::sm_troopName = NUtil::Localize("Label_Raid");
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (manager && m_StartGameReadyDlgPrefab) {
        manager->PushDialog(m_StartGameReadyDlgPrefab);
    }
}

void NSceneRaidRootGui::StartRaidGame() {
    NRaidInven* raids = NRaidInven::sm_Instance.Get();
    NRaidInstance* raid = raids ? raids->FindToIndex(raids->m_SelectRaidSeq) : nullptr;
    if (!raid || !raid->RaidData()) {
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NRowRef<NRaidInfoData> row =
        data ? data->FindRaidInfoData(static_cast<int>(raid->RaidData()->RaidIdx)) : NRowRef<NRaidInfoData>();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // A raid whose data row is unknown, or a missing stage instance, stops here with an error box
    // and nothing is sent.
    if (!row || !stage) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("ERROR_RAID_GAME_START_DB"), nullptr, "");
        return;
    }
    // A row can only have come from the data manager, so data is not null at this point. The stage
    // data is set before the request goes out.
    stage->TryGameData().SetTryStageData(data->FindStageData(row->m_StageIdx));
    stage->SendStartRaidGame();
}

void NSceneRaidRootGui::OnClick_ChangeRaidDeck() {
    // The raid manager, when there is one, makes the change itself.
    if (NRaidManager* manager = NRaidManager::sm_Instance.Get()) {
        manager->ChangeToRaidDeck();
        return;
    }
    NSession* session = NSession::sm_Session();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (session && manager) {
        // LoadToSceneStage takes no target, so the session has to be given the raid deck stage
        // first.
        session->SetToSceneStage(NSceneStage::SceneStage_RaidDeck);
        manager->LoadToSceneStage();
    }
}

#include "client/modes/raid/NSceneRaidRootGui.h"

#include "client/app/NManagerBase.h"
#include "client/app/NUtil.h"
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NRaidInfoData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NRaidInven.h"
#include "client/net/session/NSession.h"

void NSceneRaidRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneRaidRootGui>(this);
}

void NSceneRaidRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneRaidRootGui::UpdateRaidCardInfo() {
    m_Troop.Fill(TroopType::Troop_Raid);
}

void NSceneRaidRootGui::OnClick_StartRaidGame() {
    NRaidInven* raids = NRaidInven::sm_Instance.Get();
    NRaidInstance* raid = raids ? raids->FindToIndex(raids->m_SelectRaidSeq) : nullptr;
    if (!raid || !raid->RaidData()) {
        return;
    }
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
    if (NCardTroopInven::TroopDic().EmptyTroop(TroopType::Troop_Raid)) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("NeedToSetRaidDeck"),
                                      this, "OnClick_ChangeRaidDeck");
        return;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Every difficulty above Easy is locked behind its stage, on the full-scales road too.
    if (const NRowRef<NRaidInfoData> row = raid->RaidInfoData(); row && user) {
        const NLevelOfDifficulty difficulty = row->GetLevelOfDifficulty();
        if (const int stage = NRaidInfoData::RaidLockStage(difficulty); stage != 0) {
            const char* content = difficulty == NLevelOfDifficulty::Normal ? "Label_BattleMenu_Raid_Normal"
                                                                            : "Label_BattleMenu_Raid_Hard";
            if (user->UserLevelMessage(NUtil::Localize(content), stage)) {
                return;
            }
        }
    }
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
    NPanelGameReadyGui::sm_titleName = NUtil::Localize("Label_Raid_Ready");
    NPanelGameReadyGui::sm_troopName = NUtil::Localize("Label_Raid");
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NPanelGameReadyGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneRaidRootGui::OnClick_ChangeRaidDeck() {
    NSession* session = NSession::sm_Session();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (session && manager) {
        session->SetToSceneStage(NSceneStage::SceneStage_RaidDeck);
        manager->LoadToSceneStage();
    }
}

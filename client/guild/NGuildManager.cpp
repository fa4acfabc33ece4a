#include "client/guild/NGuildManager.h"

#include "client/app/NSceneStage.h"
#include "client/app/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"

void NGuildManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NGuildManager>(this);
}

void NGuildManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildManager::ChangeToDetail() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Detail);
    }
    LoadToSceneStage();
}

void NGuildManager::OpenGuildMemberDeportation() {
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (!guild || !guild->ExistGuild()) {
        return;
    }
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("Message_Guild_Kick_System"),
                                  this, "OnConfirmGuildMemberDeportation");
}

void NGuildManager::OnConfirmGuildMemberDeportation() {
    if (NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
        guild->Clear();
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStageOr(NSceneStage::SceneStage_Lobby));
    }
    LoadToSceneStage();
}

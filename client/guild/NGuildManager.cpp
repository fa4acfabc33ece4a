/*
 * Runs the guild scene from entry to exit. Start records the guild stage in the session, and the
 * scene changes set a target stage there before calling LoadToSceneStage. Guild state is read from
 * NGuildInven, and changes to the join requests are passed on to the screens that are open.
 * Session, guild store and screens may each be absent, and the step that needs them is then
 * skipped.
 */
#include "client/guild/NGuildManager.h"

#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/lobby/NGuildInfoGui.h"
#include "client/guild/lobby/NGuildRecommendFrameGui.h"
#include "client/guild/lobby/NGuildRequestFrameGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/base/TroopType.h"

void NGuildManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NGuildManager>(this);
}

void NGuildManager::Start() {
    sm_Instance = eng::Ref<NGuildManager>(this);
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    const bool member = guild && guild->ExistGuild();
    // Set before NManagerBase::Start, so that the base start already finds the menu for a member
    // or a non-member.
    m_TopMenu = member ? NTopMenu::TopMenu_GuildGold_GF_G_R__C : NTopMenu::TopMenu_GF_G_R_D__C;
    NManagerBase::Start();
    if (NSession* session = NSession::Existing()) {
        session->SetCurrentStage(NSceneStage::SceneStage_Guild);
        // ChangeToPreSceneStage pops the stage stack, so the entry pushed here pairs with the way
        // out.
        session->PushSceneStage(NSceneStage::SceneStage_Guild);
    }
    // member is true only with a guild store, so the pointer needs no second check.
    if (member) {
        guild->Start_Request_GuildWarSimpleInfo(false);
    }
}

void NGuildManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // A later manager may already hold sm_Instance, which must then stay.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildManager::ChangeToPreSceneStage() {
    // Leaving pops the stage stack, so a second back press during the fade would drop one stage
    // too many.
    if (IsScreenFadePresent()) {
        return;
    }
    NSession* session = NSession::Existing();
    if (session) {
        session->SetToSceneStage(session->PopSceneStageOr(NSceneStage::SceneStage_Lobby));
    }
    // The own guild's record was current when the scene was left: no unforced ask for the next 10 minutes.
    if (NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
        guild->LastGuildInfoTime = NSession::ServerNow();
    }
    LoadToSceneStage();
}

// Nothing is popped here, unlike on the way back: this only names the next stage. ChangeToDetail
// and StartGuildInvadeGame work the same way.
void NGuildManager::ChangeToSendTroop() {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_GuildSendTroop);
    }
    LoadToSceneStage();
}

void NGuildManager::ChangeToDetail() {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Detail);
    }
    LoadToSceneStage();
}

void NGuildManager::StartGuildInvadeGame() {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_GameLoading);
    }
    LoadToSceneStage();
}

void NGuildManager::VisitUser(std::uint64_t user_seq, const std::string& nickName) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Without a user instance the comparison is skipped and the visit goes ahead.
    if (user && user_seq == user->UserSeq()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("ERROR_VISIT_MYSELF"), nullptr, "");
        return;
    }
    if (NSession* session = NSession::Existing()) {
        // The task is started on the session, not on a guild manager, which lets this static
        // method work outside the guild scene.
        session->StartTask(session->Process_Visit(user_seq, nickName, TroopType::Troop_Base));
    }
}

void NGuildManager::AlreadyInGuild() {
    if (NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
        guild->Request_GuildInfo(guild->m_GuildSeq, false);
    }
}

// Redraws the open screens directly, then runs the hooks for lists this manager doesn't know by
// type.
void NGuildManager::OnProcess_GuildJoinReqList() {
    if (NGuildInfoGui* info = NGuildInfoGui::sm_Instance.Get()) {
        info->UpdateGui_GuildInfomation();
    }
    if (NGuildRequestFrameGui* sent = NGuildRequestFrameGui::sm_Instance.Get()) {
        sent->UpdateRequestFrameGui();
    }
    if (NGuildRecommendFrameGui* recommend = NGuildRecommendFrameGui::sm_Instance.Get()) {
        recommend->UpRecommendFrameGui();
    }
    sm_OnJoinReqListChanged.Run();
}

void NGuildManager::OpenGuildMemberDeportation() {
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    // No notice is shown without a guild record, for instance after Clear has already run.
    if (!guild || !guild->MyGuildInst()) {
        return;
    }
    // The confirmation calls back by operation name, so GuildMemberDeportation must stay
    // registered under this name.
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Message_Guild_Kick_System"), this,
                                  "GuildMemberDeportation");
}

void NGuildManager::GuildMemberDeportation() {
    if (NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
        // The guild is forgotten before the scene change starts.
        guild->Clear();
    }
    ChangeToPreSceneStage();
}

/*
 * Sets up the friend scene and runs it. RegisterScene registers the templates of the screen and
 * its dialogs, then the builder that creates the UI root and the manager when the scene loads.
 * Once started, the manager marks the friend stage as current and requests the lists, without
 * waiting for the answers.
 */
#include "client/social/friends/NFriendManager.h"

#include "client/base/NClientPaths.h"
#include "client/model/social/NFriendInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/friends/NPanelSelfIntroductionDlg.h"
#include "client/social/friends/NSceneFriendRootGui.h"
#include "client/social/friends/NUserInfoDlg.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

void NFriendManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NFriendManager>(this);
}

void NFriendManager::Start() {
    NManagerBase::Start();
    if (NSession::sm_Session()) {
        SetCurrentStage(NSceneStage::SceneStage_Friend);
    }
    // The lists are the server's: each visit asks for all four again.
    if (NFriendInven* friends = NFriendInven::sm_Instance.Get()) {
        friends->SendPacket_FriendList();
        friends->SendPacket_FriendRequestRecvList();
        friends->SendPacket_FriendRequestSendList();
        friends->SendPacket_FriendRecommendList();
    }
}

void NFriendManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // If another manager has put itself into sm_Instance in its Awake, that reference has to
    // survive the end of this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NFriendManager::ChangeToPreSceneStage() {
    // This has to come before the stage is popped: a second press during the fade would otherwise
    // take one more stage off the session and lead too far back.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        // The popped stage becomes the session's target before LoadToSceneStage runs, so that the
        // load goes there.
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

void NFriendManager::RegisterScene() {
    NSceneFriendRootGui::RegisterTemplate();
    NPanelSelfIntroductionDlg::RegisterTemplate();
    NUserInfoDlg::RegisterTemplate();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        // The result of Find is used directly, so the UI root's template has to be registered
        // before this scene loads.
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* manager = eng::SceneObject::Create("NFriendManager")->AddComponent<NFriendManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = NSceneFriendRootGui::kPath;
        manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
    });
}

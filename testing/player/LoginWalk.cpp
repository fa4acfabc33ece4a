#include "testing/player/LoginWalk.h"

#include "client/app/NConfigManager.h"
#include "client/app/NSceneTitleRootGui.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/net/NPlatformLoginManager.h"
#include "client/net/NSceneRegistRootGui.h"
#include "client/net/NSession.h"
#include "client/net/NUserRegistDlg.h"
#include "client/net/NUserTermsDlg.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/World.h"
#include "engine/gui/GuiToggle.h"

namespace testing_player {

LoginWalk::LoginWalk(std::string nickname, std::function<void(const std::string&)> report)
    : m_Nickname(std::move(nickname)), m_Report(std::move(report)) {}

void LoginWalk::Step(const std::string& text) const {
    if (m_Report) {
        m_Report(text);
    }
}

void LoginWalk::OnFrame() {
    if (Done()) {
        return;
    }
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get(); loader && !m_BundlesOn) {
        // The player lets the bundles download without being asked.
        loader->m_TotalPackage = false;
        loader->m_DownloadMessageBox = false;
        m_BundlesOn = true;
    }
    ReportProgress();
    NSession* session = NSession::sm_Session();
    WalkTitle(session);
    if (m_LoginSent && !m_LoggedIn && session && !session->SessoinKey().empty()) {
        m_LoggedIn = true;
        // The key is a secret: only its user number is shown.
        Step("logged in as user " + session->SessoinKey().substr(0, session->SessoinKey().find(':')));
    }
    if (m_LoggedIn && session) {
        WalkRegistration(*session);
    }
}

void LoginWalk::ReportProgress() {
    if (AssetLoader::Max != m_Max || (AssetLoader::Max > 0 && AssetLoader::Current == AssetLoader::Max &&
                                      m_Current != AssetLoader::Current)) {
        m_Max = AssetLoader::Max;
        m_Current = AssetLoader::Current;
        if (m_Max > 0) {
            Step("progress " + std::to_string(AssetLoader::Current) + "/" + std::to_string(m_Max));
        }
    }
    if (NDataManager::sm_LoadedComplete && !m_TablesLoaded) {
        m_TablesLoaded = true;
        Step("tables loaded");
    }
}

void LoginWalk::WalkTitle(NSession* session) {
    if (NUserTermsDlg* terms = NUserTermsDlg::sm_Instance.Get();
        terms && !m_TermsAccepted && terms->m_TermToggle1 && terms->m_TermToggle2) {
        // Both agreements ticked enable OK.
        terms->m_TermToggle1->Set(true);
        terms->m_TermToggle2->Set(true);
        terms->OnClick_Ok();
        m_TermsAccepted = true;
        Step("terms accepted");
    }
    NSceneTitleRootGui* title = NSceneTitleRootGui::sm_Instance.Get();
    if (!title || !session || session->CurrentStage() != NSceneStage::SceneStage_Title || m_LoginSent ||
        NConfigManager::UserTerms() == 0) {
        return;
    }
    if (!NPlatformLoginManager::authenticated() && !NConfigManager::IsUserLogined()) {
        if (NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get()) {
            login->SignIn(PlatformCode::Guest, false, 0.0f);
            Step("guest sign-in");
        }
    }
    if (NPlatformLoginManager::authenticated()) {
        title->TouchScreen();
        m_LoginSent = true;
        Step("login sent");
    }
}

void LoginWalk::WalkRegistration(NSession& session) {
    const NSceneStage to = session.ToSceneStage();
    if (to == NSceneStage::SceneStage_RegistLoading && !m_RegistSeen) {
        m_RegistSeen = true;
        Step("no nickname yet: the registration scene opens");
    }
    if (!m_PrologAnswered && NSceneRegistRootGui::sm_Instance && NMessageBoxYesNo::sm_Instance) {
        m_PrologAnswered = true;
        Step("prolog question: skip");
        NMessageBoxYesNo::sm_Instance->OnClick_Yes();
        return;
    }
    if (m_PrologAnswered && !m_NicknameEntered) {
        if (NUserRegistDlg* dialog = eng::World::Get().FindObjectOfType<NUserRegistDlg>()) {
            m_NicknameEntered = true;
            dialog->SetRegistID(m_Nickname);
            Step("nickname dialog: " + m_Nickname);
            dialog->OnClick_TryRegist();
            return;
        }
    }
    if (m_NicknameEntered && !m_NicknameConfirmed && NYNMessageBox::sm_Instance) {
        m_NicknameConfirmed = true;
        Step("nickname confirmed");
        NYNMessageBox::sm_Instance->OnClick_Yes();
        return;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const std::string nickname = user ? user->BaseInfo().nick_name : std::string();
    if (m_NicknameConfirmed && to == NSceneStage::SceneStage_Lobby && nickname == m_Nickname) {
        m_Ending = Ending::Registered;
        Step("nickname " + nickname + " registered: the lobby would open next (not built yet)");
    } else if (!m_RegistSeen && to == NSceneStage::SceneStage_LobbyLoading && !nickname.empty()) {
        m_Ending = Ending::Returning;
        Step("returning player " + nickname + ": the lobby loading would open next (not built yet)");
    }
}

}  // namespace testing_player

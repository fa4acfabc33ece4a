/*
 * Drives the phone platform's game services and the social network kit through sign-in, linking,
 * restoring and signing out. UserLogin or the Init functions start a kit call and mark its road as
 * waiting. The kit's answer comes back through a listener or callback, which clears the mark,
 * stores the credential and starts the login, restore or link request. Update gives up roads that
 * have waited too long, and answers arriving for a road no longer waiting are dropped. The flags
 * m_LinkFlag, m_AccountRestore and m_ReLogin decide what a finished step leads to, while the
 * static platform codes say which account it belongs to.
 */
#include "client/net/login/NPlatformLoginManager.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/platform/GameServicesKit.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SocialKit.h"
#include "engine/platform/StoreKit.h"

#include <array>
#include <string_view>

namespace {

// The games-status names of the phone platform's game services, by response number.
constexpr std::array<std::string_view, 10> kGamesStatusNames = {
    "STATUS_OK",
    "STATUS_INTERNAL_ERROR",
    "STATUS_CLIENT_RECONNECT_REQUIRED",
    "STATUS_NETWORK_ERROR_STALE_DATA",
    "STATUS_NETWORK_ERROR_NO_DATA",
    "STATUS_NETWORK_ERROR_OPERATION_DEFERRED",
    "STATUS_NETWORK_ERROR_OPERATION_FAILED",
    "STATUS_LICENSE_CHECK_FAILED",
    "STATUS_APP_MISCONFIGURED",
    "STATUS_GAME_NOT_FOUND",
};
// An index into kGamesStatusNames, and the one failure whose error box gets a callback, so that
// its OK button reconnects.
constexpr int kStatusClientReconnectRequired = 2;

// Falls back to the bare number outside the table: 7 gives "STATUS_LICENSE_CHECK_FAILED", while 10
// gives "10" and -1 gives "-1". The result is also used as a localization key, so the spelling of
// the names matters.
std::string GamesStatusName(int status) {
    if (status >= 0 && status < static_cast<int>(kGamesStatusNames.size())) {
        return std::string(kGamesStatusNames[static_cast<std::size_t>(status)]);
    }
    return std::to_string(status);
}

// The names follow the order of the Road enum, so a new road needs its name at the same position.
// There is no range check: the argument must be a real road, below Road::Count.
const char* RoadName(int road) {
    static constexpr std::array<const char*, 4> kNames = {"Google Play connect", "Google Play auth code",
                                                          "Facebook init", "Facebook login"};
    return kNames[static_cast<std::size_t>(road)];
}

// All waits of this class share this one popup, and the answer handlers and the timeout close it
// again.
void OpenWaitBox(bool spinner) {
    NPopupMessageBox::OpenPopupMessageBox("", spinner, false);
}

}  // namespace

// Each listener keeps a Ref and resolves it only when the kit calls, so an answer that comes when
// the component is gone does nothing. The achievements listener is not set here, because it is
// installed anew for each load.
void NPlatformLoginManager::Awake() {
    sm_Instance = eng::Ref<NPlatformLoginManager>(this);
    eng::GameServicesKit& kit = eng::Platform::GetGameServices();
    eng::Ref<NPlatformLoginManager> self(this);
    kit.SetConnectionListener([self](bool success, const std::string& resultName) {
        if (NPlatformLoginManager* manager = self.Get()) {
            manager->ActionConnectionResultReceived(success, resultName);
        }
    });
    kit.SetAuthCodeListener([self](int status, const std::string& code) {
        if (NPlatformLoginManager* manager = self.Get()) {
            manager->ActionServerAuthCodeLoaded(status, code);
        }
    });
    kit.SetPlayerListener([self](bool connected) {
        if (NPlatformLoginManager* manager = self.Get()) {
            connected ? manager->OnPlayerConnected() : manager->OnPlayerDisconnected();
        }
    });
    kit.SetAchievementUpdatedListener([self](bool success, const std::string& id) {
        if (NPlatformLoginManager* manager = self.Get()) {
            manager->OnAchievementUpdated(success, id);
        }
    });
    kit.SetScoresLoadedListener([self](const std::string& error, int count) {
        if (NPlatformLoginManager* manager = self.Get()) {
            manager->OnScoreUpdated(error, count);
        }
    });
    kit.SetScoreListener([self](bool success, const std::string& leaderboardId) {
        if (NPlatformLoginManager* manager = self.Get()) {
            manager->OnScoreSubmited(success, leaderboardId);
        }
    });
    kit.SetGiftListener([self](const std::string& resultName) {
        if (NPlatformLoginManager* manager = self.Get()) {
            manager->OnGiftResult(resultName);
        }
    });
    kit.SetPendingGiftsListener([self] {
        if (NPlatformLoginManager* manager = self.Get()) {
            manager->OnPendingGiftsDetected();
        }
    });
    kit.SetRequestsListener([self](const std::vector<std::string>& payloads) {
        if (NPlatformLoginManager* manager = self.Get()) {
            manager->OnGameRequestAccepted(payloads);
        }
    });
}

void NPlatformLoginManager::OnDestroy() {
    // Only the registered instance unhooks the kit. If a newer instance has already run Awake, the
    // listeners belong to that one and must survive the destruction of the older.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
        eng::GameServicesKit& kit = eng::Platform::GetGameServices();
        kit.SetConnectionListener(nullptr);
        kit.SetAuthCodeListener(nullptr);
        kit.SetPlayerListener(nullptr);
        kit.SetAchievementsListener(nullptr);
        kit.SetAchievementUpdatedListener(nullptr);
        kit.SetScoresLoadedListener(nullptr);
        kit.SetScoreListener(nullptr);
        kit.SetGiftListener(nullptr);
        kit.SetPendingGiftsListener(nullptr);
        kit.SetRequestsListener(nullptr);
    }
}

void NPlatformLoginManager::OnPlayerConnected() {
    eng::Log::Info("Google Play: player connected");
}

void NPlatformLoginManager::OnPlayerDisconnected() {
    eng::Log::Info("Google Play: player disconnected");
}

void NPlatformLoginManager::OnAchievmnetsLoadedInfoListner(const std::string& error, int count) {
    // One answer a load: the handler goes with it.
    eng::Platform::GetGameServices().SetAchievementsListener(nullptr);
    if (!error.empty()) {
        eng::Log::Info("Google Play achievements: {}", error);
        return;
    }
    eng::Log::Info("Google Play achievements loaded: {}", count);
}

void NPlatformLoginManager::OnAchievementUpdated(bool /*success*/, const std::string& /*id*/) {
    // The achievement's own unlock step already did all there is; the services' echo changes nothing.
}

void NPlatformLoginManager::OnScoreUpdated(const std::string& /*error*/, int /*count*/) {
    // No screen of the game shows a leaderboard's list.
}

void NPlatformLoginManager::OnScoreSubmited(bool success, const std::string& leaderboardId) {
    eng::Log::Info("Google Play score submitted to {}: {}", leaderboardId, success ? "done" : "failed");
}

void NPlatformLoginManager::OnGiftResult(const std::string& resultName) {
    eng::Platform::GetGameServices().ShowPopup("Gfit Send Complete", "Gift Send Result: " + resultName);
}

void NPlatformLoginManager::OnPendingGiftsDetected() {
    eng::Ref<NPlatformLoginManager> self(this);
    eng::Platform::GetGameServices().ShowDialog(
        "Pending Gifts Detected", "You got few gifts from your friends, do you whant to take a look?",
        [self](bool yes) {
            if (NPlatformLoginManager* manager = self.Get()) {
                manager->OnPromtGiftDialogClose(yes);
            }
        });
}

void NPlatformLoginManager::OnPromtGiftDialogClose(bool yes) {
    if (yes) {
        eng::Platform::GetGameServices().ShowRequestAcceptDialog();
    }
}

void NPlatformLoginManager::OnGameRequestAccepted(const std::vector<std::string>& payloads) {
    eng::GameServicesKit& kit = eng::Platform::GetGameServices();
    for (const std::string& payload : payloads) {
        kit.ShowPopup("Gfit Accepted", payload + " is excepted");
    }
}

void NPlatformLoginManager::Update() {
    CheckTimeouts();
}

bool NPlatformLoginManager::DeveloperRoads() {
#ifdef NCLIENT_DEVELOPER_LOGIN
    return true;
#else
    return false;
#endif
}

// Loading flags.

void NPlatformLoginManager::StartWait(Road road) {
    m_WaitSince[static_cast<int>(road)] = eng::Time::UnscaledTime();
}

void NPlatformLoginManager::EndWait(Road road) {
    m_WaitSince[static_cast<int>(road)] = -1.0;
}

// Zero counts as waiting, because a call may start at time 0.0; only negative values mean idle.
bool NPlatformLoginManager::Waiting(Road road) const {
    return m_WaitSince[static_cast<int>(road)] >= 0.0;
}

bool NPlatformLoginManager::Loading() const {
    for (double since : m_WaitSince) {
        if (since >= 0.0) {
            return true;
        }
    }
    return false;
}

// Each road has its own clock. With a timeout of 30 s, a call started at 100.0 is still left alone
// at 129.9 and is given up at 130.0.
void NPlatformLoginManager::CheckTimeouts() {
    const double now = eng::Time::UnscaledTime();
    for (int road = 0; road < static_cast<int>(Road::Count); ++road) {
        if (m_WaitSince[road] < 0.0 || now - m_WaitSince[road] < kKitAnswerTimeout) {
            continue;
        }
        // A kit answer that never came would otherwise block this road for the whole run.
        m_WaitSince[road] = -1.0;
        eng::Log::Warning("NPlatformLoginManager: no answer from {} in {} s, given up", RoadName(road),
                          kKitAnswerTimeout);
        NPopupMessageBox::ClosePopupMessageBox();
        // The stamp is already cleared here, so a late answer finds its road idle and is dropped
        // instead of reporting a second result.
        ReportAuthFinished(false);
    }
}

// Sign-in.

void NPlatformLoginManager::UserLogin() {
    const PlatformCode code = m_LinkFlag ? LinkedPlatformType : PlatformType;
    switch (code) {
        case PlatformCode::FaceBook:
            if (m_FaceBookAuth.OathToken.empty()) {
                // Never a login with an empty token: the social login fetches one first.
                eng::Log::Info("UserLogin: no Facebook token yet, signing in first");
                LoginFacebook(m_LinkFlag);
                return;
            }
            // With a token in hand the social road goes on exactly like the guest one, only under
            // a spinner, hence the fallthrough.
            OpenWaitBox(true);
            [[fallthrough]];
        case PlatformCode::Guest:
            if (m_AccountRestore) {
                // The flag is cleared before the request starts, so one AccountRestore call leads
                // to one restore and the next UserLogin is a plain login again.
                m_AccountRestore = false;
                StartRequest(sm_StartAccountRestore, "AccountRestore");
            } else {
                SendTitleLogin();
            }
            return;
        case PlatformCode::AOS:
            OpenWaitBox(true);
            // No login request is sent here. It has to wait for the auth code, and
            // ActionServerAuthCodeLoaded then chooses between restore, link and login.
            LoginGooglePlay();
            return;
        case PlatformCode::Steam: {
            if (!DeveloperRoads()) {
                eng::Log::Warning("UserLogin: the desktop store road exists only in developer builds");
                return;
            }
            eng::StoreKit& store = eng::Platform::GetStoreKit();
            eng::Log::Info("steam: init: {}", store.IsInitialized());
            if (store.IsInitialized()) {
                // The store's user id takes the place of the user guid, so it has to be set before
                // the login goes out.
                NConfigManager::SetUserGuid(std::to_string(store.UserId()));
                SendTitleLogin();
            } else {
                NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                              NUtil::Localize("Message_Steam_Init_Failed"), nullptr, "");
            }
            return;
        }
        case PlatformCode::Dev:
            if (!DeveloperRoads()) {
                eng::Log::Warning("UserLogin: the developer road exists only in developer builds");
                return;
            }
            // This road acts only on a pending restore; without one, UserLogin does nothing here.
            if (m_AccountRestore) {
                m_AccountRestore = false;
                StartRequest(sm_StartAccountRestore, "AccountRestore");
            }
            return;
        default:
            return;
    }
}

// The social network.

void NPlatformLoginManager::InitFacebook(bool linkRoad) {
    eng::SocialKit& kit = eng::Platform::GetSocialKit();
    // A token already held or an init still running makes this a no-op. A kit that is initialized
    // but has no token skips straight to the login.
    if (!kit.AccessToken().empty() || Waiting(Road::FacebookInit)) {
        return;
    }
    if (kit.IsInitialized()) {
        LoginFacebook(linkRoad);
        return;
    }
    kit.Init(StartSocialCall(Road::FacebookInit, linkRoad));
}

// Takes a new attempt number and binds it into the callback. Both social roads share the counter,
// so starting a login also outdates any earlier init answer.
std::function<void()> NPlatformLoginManager::StartSocialCall(Road road, bool linkRoad) {
    StartWait(road);
    const int attempt = ++m_FacebookAttempt;
    eng::Ref<NPlatformLoginManager> self(this);
    return [self, road, linkRoad, attempt] {
        NPlatformLoginManager* manager = self.Get();
        if (!manager) {
            return;
        }
        // Both tests are needed. Say attempt 1 times out and the player tries again as attempt 2:
        // the road is waiting once more, and only the number 1 against 2 reveals the late answer.
        // If nobody tried again, the number still matches and the idle road reveals it.
        if (attempt != manager->m_FacebookAttempt || !manager->Waiting(road)) {
            eng::Log::Info("{} answer of an attempt given up: dropped", RoadName(static_cast<int>(road)));
            return;
        }
        // The wait ends before the handler runs, so the handler may start another kit call without
        // being turned away by the Waiting check.
        manager->EndWait(road);
        if (road == Road::FacebookInit) {
            manager->OnFacebookInit(linkRoad);
        } else {
            manager->OnFacebookLogin(linkRoad);
        }
    };
}

// Runs once the kit's init has answered, which does not mean that it succeeded. Without a token it
// moves on to the login; a token the kit already holds finishes the sign-in or link at once. A
// failed init on the link road is only logged.
void NPlatformLoginManager::OnFacebookInit(bool linkRoad) {
    eng::SocialKit& kit = eng::Platform::GetSocialKit();
    if (!kit.IsInitialized()) {
        eng::Log::Warning("Facebook init failed");
        if (!linkRoad) {
            ReportAuthFinished(false);
        }
        return;
    }
    if (kit.AccessToken().empty()) {
        LoginFacebook(linkRoad);
        return;
    }
    m_FaceBookAuth.OathToken = kit.AccessToken();
    if (m_LinkFlag) {
        LinkFacebookToken();
        m_LinkFlag = false;
        return;
    }
    if (!linkRoad) {
        PlatformType = PlatformCode::FaceBook;
        ReportAuthFinished(true);
    }
}

void NPlatformLoginManager::LoginFacebook(bool linkRoad) {
    // One login at a time: a second call while the first waits opens no further box and leaves the
    // attempt number alone, so the first answer stays valid.
    if (Waiting(Road::FacebookLogin)) {
        return;
    }
    OpenWaitBox(false);
    eng::Platform::GetSocialKit().Login(StartSocialCall(Road::FacebookLogin, linkRoad));
}

void NPlatformLoginManager::OnFacebookLogin(bool linkRoad) {
    NPopupMessageBox::ClosePopupMessageBox();
    const std::string& token = eng::Platform::GetSocialKit().AccessToken();
    // The token itself is a credential: only whether one came is logged.
    eng::Log::Info("Facebook login: {}", token.empty() ? "no token" : "token received");
    if (token.empty()) {
        eng::Log::Warning("Failed to log in");
        if (linkRoad) {
            // A failed link only drops the link flag. The player remains signed in with
            // PlatformType, so no failed sign-in is reported.
            m_LinkFlag = false;
        } else {
            ReportAuthFinished(false);
        }
        return;
    }
    m_FaceBookAuth.OathToken = token;
    // linkRoad was fixed when the call began, while m_LinkFlag is the state now. A link-road token
    // that arrives after the flag was cleared is stored but starts no request, and it never
    // changes PlatformType.
    if (linkRoad || m_LinkFlag) {
        if (m_LinkFlag) {
            LinkFacebookToken();
        }
        m_LinkFlag = false;
        return;
    }
    PlatformType = PlatformCode::FaceBook;
    ReportAuthFinished(true);
}

void NPlatformLoginManager::LinkFacebookToken() {
    if (PlatformType == PlatformCode::FaceBook) {
        return;
    }
    // Set before the request starts, since GetLinkedPlatformAuthInfo builds its record from this
    // code.
    LinkedPlatformType = PlatformCode::FaceBook;
    StartRequest(sm_StartAccountLink, "AccountLink");
}

// The phone platform's game services.

void NPlatformLoginManager::InitGooglePlay() {
    if (Waiting(Road::GooglePlayInit)) {
        return;
    }
    eng::GameServicesKit& kit = eng::Platform::GetGameServices();
    if (!kit.IsConnected()) {
        OpenWaitBox(false);
        StartWait(Road::GooglePlayInit);
        NConfigManager::SetIsAutoSignIn(false);
        kit.Connect();
        return;
    }
    if (!m_ReLogin) {
        LoginGooglePlay();
        return;
    }
    // After AccountLinkReLogin a connected kit is enough to report success without asking for a
    // code here. The flag is used up, so the next call asks for one.
    m_ReLogin = false;
    ReportAuthFinished(true);
}

void NPlatformLoginManager::ActionConnectionResultReceived(bool success, const std::string& resultName) {
    if (!Waiting(Road::GooglePlayInit)) {
        eng::Log::Info("Google Play connection result without a connect waiting: dropped");
        return;
    }
    NPopupMessageBox::ClosePopupMessageBox();
    EndWait(Road::GooglePlayInit);
    if (success) {
        // UserLogin picks LinkedPlatformType while the link flag is set, so the code is assigned
        // first and the call then leads to the auth-code request. A player already on this
        // platform links nothing.
        if (m_LinkFlag && PlatformType != PlatformCode::AOS) {
            LinkedPlatformType = PlatformCode::AOS;
            UserLogin();
        } else if (!m_LinkFlag) {
            PlatformType = PlatformCode::AOS;
        }
    } else {
        eng::Log::Warning("Google Play connection failed: {}", resultName);
    }
    ReportAuthFinished(success);
}

void NPlatformLoginManager::LoginGooglePlay() {
    if (Waiting(Road::GooglePlayAuthCode)) {
        return;
    }
    OpenWaitBox(false);
    // The wait starts before the request, as in InitGooglePlay: a kit that answered within the
    // call would otherwise find the road idle and have its answer dropped.
    StartWait(Road::GooglePlayAuthCode);
    eng::Platform::GetGameServices().RequestServerAuthCode(WEB_CLIENT_ID);
}

void NPlatformLoginManager::ActionServerAuthCodeLoaded(int status, const std::string& code) {
    if (!Waiting(Road::GooglePlayAuthCode)) {
        eng::Log::Info("Google Play auth code without a request waiting: dropped");
        return;
    }
    NPopupMessageBox::ClosePopupMessageBox();
    EndWait(Road::GooglePlayAuthCode);
    const std::string statusName = GamesStatusName(status);
    eng::Log::Info("Google Play auth code loaded: {}", statusName);
    // Zero is STATUS_OK, the first entry of the name table. For status 2 the box shows
    // "STATUS_CLIENT_RECONNECT_REQUIRED :" above its localized text, and OK runs
    // GooglePlayReconnect; for status 7 the box has no callback.
    if (status != 0) {
        ReportAuthFinished(false);
        const std::string content = statusName + " :\n" + NUtil::Localize(statusName);
        const bool reconnect = status == kStatusClientReconnectRequired;
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Google_Error"), content,
                                      reconnect ? this : nullptr, reconnect ? "GooglePlayReconnect" : "");
        return;
    }
    eng::GameServicesKit& kit = eng::Platform::GetGameServices();
    eng::Ref<NPlatformLoginManager> self(this);
    // Installed before the load so that its answer is heard. The handler removes it again, which
    // is why every successful auth code sets it anew.
    kit.SetAchievementsListener([self](const std::string& error, int count) {
        if (NPlatformLoginManager* manager = self.Get()) {
            manager->OnAchievmnetsLoadedInfoListner(error, count);
        }
    });
    kit.LoadAchievements();
    m_GoogleAuth.OathToken = code;
    // The code is stored above, before any request that may need it. Restore is tested first, then
    // link, and the plain login is what remains; only that last branch changes PlatformType.
    if (m_AccountRestore) {
        m_AccountRestore = false;
        StartRequest(sm_StartAccountRestore, "AccountRestore");
    } else if (m_LinkFlag) {
        if (PlatformType != PlatformCode::AOS) {
            LinkedPlatformType = PlatformCode::AOS;
            StartRequest(sm_StartAccountLink, "AccountLink");
        }
        m_LinkFlag = false;
    } else {
        PlatformType = PlatformCode::AOS;
        SendTitleLogin();
    }
}

void NPlatformLoginManager::GooglePlayReconnect() {
    OpenWaitBox(false);
    InitGooglePlay();
}

// Link conflict and leaving.

void NPlatformLoginManager::SignOutKitOf(PlatformCode code) {
    // Guest and the other codes have no kit account here, so nothing happens for them.
    if (code == PlatformCode::FaceBook) {
        eng::Platform::GetSocialKit().Logout();
    } else if (code == PlatformCode::AOS) {
        eng::Platform::GetGameServices().Disconnect();
    }
}

// Moves the player to the linked account. From Guest with AOS linked, it ends with PlatformType
// AOS, LinkedPlatformType None and a stored linked code of 0. The old platform's kit must be
// signed out first, while PlatformType still names it.
void NPlatformLoginManager::AccountLinkReLogin() {
    SignOutKitOf(PlatformType);
    InitLoginFlags();
    m_ReLogin = true;
    NConfigManager::Clear();
    if (NSession* session = NSession::sm_Session()) {
        session->Reset(true);
        session->SetToSceneStage(NSceneStage::SceneStage_Patch);
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
    // These values are written after NConfigManager::Clear above, so that the cleared config ends
    // up describing the new account.
    NConfigManager::SetIsUserLogined(true);
    PlatformType = LinkedPlatformType;
    NConfigManager::SetLoginPlatformCode(static_cast<int>(PlatformType));
    NConfigManager::SetLinkedPlatformCode(0);
    LinkedPlatformType = PlatformCode::None;
}

// Signs out only the kit of the platform that was to be linked; PlatformType and the stored login
// code stay as they are.
void NPlatformLoginManager::AccountLinkCancel() {
    SignOutKitOf(LinkedPlatformType);
    NConfigManager::SetLinkedPlatformCode(0);
    LinkedPlatformType = PlatformCode::None;
}

void NPlatformLoginManager::Clear() {
    PlatformType = PlatformCode::None;
    LinkedPlatformType = PlatformCode::None;
    eng::Platform::GetGameServices().ClearDefaultAccount();
    eng::SocialKit& social = eng::Platform::GetSocialKit();
    if (!social.AccessToken().empty()) {
        eng::Log::Info("Facebook - Logout");
        social.Logout();
    }
    InitLoginFlags();
}

// Idle stamps also make any answer still on its way be dropped. The attempt counter is
// deliberately not reset, since reused numbers could let an old social answer pass for a new one.
// m_ReLogin is left alone, too.
void NPlatformLoginManager::InitLoginFlags() {
    m_LinkFlag = false;
    m_AccountRestore = false;
    for (double& since : m_WaitSince) {
        since = -1.0;
    }
}

// Static, so the kits can be signed out even when no manager exists. With clearSession false it
// stops there, and config, session and platform codes keep their values.
void NPlatformLoginManager::SignOut(bool clearSession) {
    eng::Platform::GetGameServices().Disconnect();
    eng::Platform::GetSocialKit().Logout();
    if (!clearSession) {
        return;
    }
    NConfigManager::Clear();
    NSession* session = NSession::sm_Session();
    if (session) {
        session->Reset(true);
    }
    if (NPlatformLoginManager* manager = sm_Instance.Get()) {
        manager->Clear();
    }
    if (session) {
        session->SetToSceneStage(NSceneStage::SceneStage_Patch);
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
}

// Does the same account reset as SignOut(true), but also puts the selected troop back to 1 and
// leaves the kits to Clear, which runs last. The scene stage is set before LoadToSceneStage, which
// is called to go there.
void NPlatformLoginManager::UserLogout() {
    NConfigManager::Clear();
    NSession* session = NSession::sm_Session();
    if (session) {
        session->Reset(true);
    }
    NCardTroopInven::SetSelectedTroopsNo(1);
    if (session) {
        session->SetToSceneStage(NSceneStage::SceneStage_Patch);
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
    Clear();
}

// Questions.

bool NPlatformLoginManager::authenticated(PlatformCode code) {
    switch (code) {
        case PlatformCode::FaceBook:
            return IsFaceBookAccessToken() ||
                   NConfigManager::LinkedPlatformCode() == static_cast<int>(PlatformCode::FaceBook);
        case PlatformCode::Guest:
            return true;
        case PlatformCode::AOS:
            return eng::Platform::GetGameServices().IsConnected();
        case PlatformCode::Steam:
            return DeveloperRoads();
        default:
            return false;
    }
}

bool NPlatformLoginManager::authenticated() {
    if (PlatformType == PlatformCode::None || PlatformType == PlatformCode::Dev) {
        return false;
    }
    return authenticated(PlatformType);
}

// The stored code alone is not enough: with AOS stored as the login platform but its kit
// disconnected, the answer is false.
bool NPlatformLoginManager::IsLoginAtPlatformCode(PlatformCode code) {
    return static_cast<int>(code) == NConfigManager::LoginPlatformCode() && authenticated(code);
}

bool NPlatformLoginManager::IsLinkedAtPlatformCode(PlatformCode code) {
    return static_cast<int>(code) == NConfigManager::LinkedPlatformCode() && authenticated(code);
}

bool NPlatformLoginManager::IsFaceBookAccessToken() {
    return !eng::Platform::GetSocialKit().AccessToken().empty();
}

// Built from the static code at the time of the call, so PlatformType must be set before a request
// asks for its record.
NetPlatformAuthInfo NPlatformLoginManager::GetPlatformAuthInfo() {
    return AuthInfoOf(PlatformType, true);
}

NetPlatformAuthInfo NPlatformLoginManager::GetLinkedPlatformAuthInfo() {
    return AuthInfoOf(LinkedPlatformType, false);
}

// Title screen and requests.

void NPlatformLoginManager::StartRequest(const std::function<void()>& request, const char* name) {
    // The request functions are empty until the session side sets them. Callers get no result, so
    // the log line is the only sign that nothing was started.
    if (!NSession::sm_Session() || !request) {
        eng::Log::Info("NPlatformLoginManager: {} not started (no session or no request)", name);
        return;
    }
    request();
}

#pragma once

#include "client/wire/NetFaceBookAuth.h"
#include "client/wire/NetGameCenterAuth.h"
#include "client/wire/NetGooglePlayAuth.h"
#include "client/wire/NetHubkitAuth.h"
#include "client/wire/NetPlatformAuthInfo.h"
#include "client/wire/PlatformCode.h"
#include "engine/core/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Signs the player in with an account platform, drives that platform's kit until it yields the credential the
// game server checks, and hands the login, restore and link requests their auth record. Roads: the phones'
// game services (server auth code), the social network (access token), guest (a device-made user id), and in
// developer builds only the desktop store (its user id) and the developer road, the two that log in without a
// credential. A kit that never answers is given up after kKitAnswerTimeout seconds of unscaled time.
class NPlatformLoginManager : public eng::Component {
    ENG_CLASS(NPlatformLoginManager, eng::Component)
public:
    static constexpr double kKitAnswerTimeout = 30.0;
    // The game's web client id that the games server's auth code is asked for (a build setting).
    static inline std::string WEB_CLIENT_ID;

    static inline eng::Ref<NPlatformLoginManager> sm_Instance;
    // The platform chosen for this login.
    static inline PlatformCode PlatformType = PlatformCode::None;
    // The platform being linked, or linked already, to the account besides the one it signed in with.
    static inline PlatformCode LinkedPlatformType = PlatformCode::None;
    // The credentials, made once and overwritten by each new token.
    static inline NetGooglePlayAuth m_GoogleAuth;
    static inline NetGameCenterAuth m_GameCenterAuth;
    static inline NetFaceBookAuth m_FaceBookAuth;
    static inline NetHubkitAuth m_HubkitAuth;
    // The account requests a sign-in continues with (NSession::ConnectSignInRequests sets them).
    static inline std::function<void()> sm_StartAccountRestore;
    static inline std::function<void()> sm_StartAccountLink;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Whether this build carries the roads without a credential (desktop store and developer).
    static bool DeveloperRoads();

    // Starts the sign-in road of the platform; with link set the credential links a second platform.
    void SignIn(PlatformCode code, bool link, float delay = 0.0f);
    // Continues after a sign-in: the login or restore request, or the game services' auth-code step.
    void UserLogin();
    // The next completed sign-in starts an account restore; the caller then calls UserLogin.
    void AccountRestore() { m_AccountRestore = true; }
    // The answers of the link-conflict box: switch to the linked account, or drop the link.
    void AccountLinkReLogin();
    void AccountLinkCancel();
    // Signs out of both kits; with clearSession also forgets the account and goes back to the patch scene.
    static void SignOut(bool clearSession);
    // Forgets the account on this device and goes back to the patch scene.
    void UserLogout();
    // Codes, kit accounts and flags back to the start.
    void Clear();
    void InitLoginFlags();
    void GooglePlayReconnect();

    static bool authenticated(PlatformCode code);
    // The current platform, unless it is None or Dev.
    static bool authenticated();
    static bool IsLoginAtPlatformCode(PlatformCode code);
    static bool IsLinkedAtPlatformCode(PlatformCode code);
    static bool IsFaceBookAccessToken();
    static NetPlatformAuthInfo GetPlatformAuthInfo();
    static NetPlatformAuthInfo GetLinkedPlatformAuthInfo();

    bool LinkPending() const { return m_LinkFlag; }
    bool ReLoginPending() const { return m_ReLogin; }
    bool AccountRestorePending() const { return m_AccountRestore; }
    // Whether any kit call still waits for its answer.
    bool Loading() const;
    // How the last sign-in ended (what the title screen was told), none before the first.
    std::optional<bool> LastSignInResult() const { return m_LastResult; }

    // The kits' answers (run on the main thread).
    void ActionConnectionResultReceived(bool success, const std::string& resultName);
    void ActionServerAuthCodeLoaded(int status, const std::string& code);
    // The game services' other news: the player's connection and the scores are only logged, an updated
    // achievement and a loaded score list change nothing; gifts and game requests are told in the
    // platform's own popups.
    void OnPlayerConnected();
    void OnPlayerDisconnected();
    void OnAchievmnetsLoadedInfoListner(const std::string& error, int count);
    void OnAchievementUpdated(bool success, const std::string& id);
    void OnScoreUpdated(const std::string& error, int count);
    void OnScoreSubmited(bool success, const std::string& leaderboardId);
    void OnGiftResult(const std::string& resultName);
    void OnPendingGiftsDetected();
    // The pending-gifts dialog's answer: yes opens the kit's request-accept dialog.
    void OnPromtGiftDialogClose(bool yes);
    void OnGameRequestAccepted(const std::vector<std::string>& payloads);

private:
    enum class Road { GooglePlayInit, GooglePlayAuthCode, FacebookInit, FacebookLogin, Count };

    void StartWait(Road road);
    void EndWait(Road road);
    bool Waiting(Road road) const;
    void CheckTimeouts();

    void InitFacebook(bool linkRoad);
    // Starts the wait of a social call and gives the kit its answer: dropped once the attempt was given up.
    std::function<void()> StartSocialCall(Road road, bool linkRoad);
    void OnFacebookInit(bool linkRoad);
    void LoginFacebook(bool linkRoad);
    void OnFacebookLogin(bool linkRoad);
    // A token for the link road: the linked code and the link request unless the player already is on it.
    void LinkFacebookToken();
    void InitGooglePlay();
    void LoginGooglePlay();
    void SignOutKitOf(PlatformCode code);
    void ReportAuthFinished(bool success);
    static void SendTitleLogin();
    static NetPlatformAuthInfo AuthInfoOf(PlatformCode code, bool withHubkit);
    static void StartRequest(const std::function<void()>& request, const char* name);

    bool m_ReLogin = false;
    bool m_LinkFlag = false;
    bool m_AccountRestore = false;
    // The loading flags: the unscaled time each kit call started, negative while none waits.
    double m_WaitSince[static_cast<int>(Road::Count)] = {-1.0, -1.0, -1.0, -1.0};
    // Each social attempt's number: the answer of an attempt given up is dropped.
    int m_FacebookAttempt = 0;
    std::optional<bool> m_LastResult;
};

ENG_OPERATIONS(NPlatformLoginManager, ENG_OP(UserLogin), ENG_OP(AccountLinkReLogin),
               ENG_OP(AccountLinkCancel), ENG_OP(GooglePlayReconnect), ENG_OP(UserLogout))

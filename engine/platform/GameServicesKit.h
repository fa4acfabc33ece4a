#pragma once

#include "engine/platform/MainThreadQueue.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class PlatformConfig;

// The phone platform's game-services kit: connection, the games server's auth code, achievements, gifts and
// game requests, scores, and the platform's own popups. This machine has none: the local kit answers from
// the configuration, "gameServices.account" (the player; a connect without one fails), "gameServices.token"
// (the server auth code), "gameServices.fail" ("connect", "authCode" with the status "gameServices.status",
// or "lost": the answer never comes), "gameServices.gifts" (comma-separated payloads of the game requests
// waiting for the player, told after each successful connect) and "gameServices.dialogAnswer" ("no" answers
// the platform's dialogs no; yes otherwise). Answers arrive on the main thread in the next frame. Every
// request is recorded, a popup or dialog as "Popup TITLE: MESSAGE" or "Dialog TITLE: MESSAGE".
class GameServicesKit {
public:
    // The connection attempt's result: success, or the name of the failure (such as "SIGN_IN_FAILED").
    using ConnectionListener = std::function<void(bool success, const std::string& resultName)>;
    // The games-status response (0 when it worked) and the code.
    using AuthCodeListener = std::function<void(int status, const std::string& code)>;
    // The player signed in (true) or out (false) of the services.
    using PlayerListener = std::function<void(bool connected)>;
    // The achievements' list was loaded: an error text (empty when it worked) and how many there are.
    using AchievementsListener = std::function<void(const std::string& error, int count)>;
    // An achievement was updated (unlocked): whether the services took it, and its identifier.
    using AchievementUpdatedListener = std::function<void(bool success, const std::string& id)>;
    // A leaderboard's score list was loaded: an error text (empty when it worked) and how many scores.
    using ScoresLoadedListener = std::function<void(const std::string& error, int count)>;
    // A score was submitted: whether it was taken, and the leaderboard.
    using ScoreListener = std::function<void(bool success, const std::string& leaderboardId)>;
    // A gift was sent: the result code's name ("SUCCESS" when it went out).
    using GiftListener = std::function<void(const std::string& resultName)>;
    // Game requests from friends wait for the player.
    using PendingGiftsListener = std::function<void()>;
    // The player accepted game requests: their payloads.
    using RequestsListener = std::function<void(const std::vector<std::string>& payloads)>;
    // A platform dialog was answered.
    using DialogListener = std::function<void(bool yes)>;

    explicit GameServicesKit(const PlatformConfig* config) : m_Config(config) {}

    bool IsConnected() const { return m_Connected; }
    void Connect();
    void Disconnect();
    void ClearDefaultAccount();
    void RequestServerAuthCode(std::string_view webClientId);
    void LoadAchievements();
    void ShowAchievements();
    // Achievements by identifier: the local kit knows those listed, comma-separated, in
    // "gameServices.achievements"; unlocking one it knows keeps it unlocked for the run.
    bool HasAchievement(std::string_view id);
    bool IsAchievementUnlocked(std::string_view id);
    void UnlockAchievement(std::string_view id);

    void SubmitScore(std::string_view leaderboardId, long long score);
    // A leaderboard's scores: the local kit has none, so a connected load lists 0.
    void LoadScores(std::string_view leaderboardId);
    void SendGift(std::string_view playerId);
    // The platform's own dialog that lists the waiting game requests; the local kit accepts them all.
    void ShowRequestAcceptDialog();
    // The platform's own popups (a message, and a yes/no dialog), in the device's dark dialog theme.
    void ShowPopup(std::string_view title, std::string_view message);
    void ShowDialog(std::string_view title, std::string_view message, DialogListener answer);

    void SetConnectionListener(ConnectionListener listener) { m_OnConnection = std::move(listener); }
    void SetAuthCodeListener(AuthCodeListener listener) { m_OnAuthCode = std::move(listener); }
    void SetPlayerListener(PlayerListener listener) { m_OnPlayer = std::move(listener); }
    void SetAchievementsListener(AchievementsListener listener) { m_OnAchievements = std::move(listener); }
    void SetAchievementUpdatedListener(AchievementUpdatedListener listener) {
        m_OnAchievementUpdated = std::move(listener);
    }
    void SetScoresLoadedListener(ScoresLoadedListener listener) { m_OnScoresLoaded = std::move(listener); }
    void SetScoreListener(ScoreListener listener) { m_OnScore = std::move(listener); }
    void SetGiftListener(GiftListener listener) { m_OnGift = std::move(listener); }
    void SetPendingGiftsListener(PendingGiftsListener listener) { m_OnPendingGifts = std::move(listener); }
    void SetRequestsListener(RequestsListener listener) { m_OnRequests = std::move(listener); }

    const std::vector<std::string>& Requests() const { return m_Requests; }

private:
    std::string Fault() const;
    std::vector<std::string> ConfiguredList(std::string_view key) const;
    // The game requests not yet accepted: the configured ones until the first accept.
    std::vector<std::string>& PendingGifts();

    const PlatformConfig* m_Config;
    bool m_Connected = false;
    ConnectionListener m_OnConnection;
    AuthCodeListener m_OnAuthCode;
    PlayerListener m_OnPlayer;
    AchievementsListener m_OnAchievements;
    AchievementUpdatedListener m_OnAchievementUpdated;
    ScoresLoadedListener m_OnScoresLoaded;
    ScoreListener m_OnScore;
    GiftListener m_OnGift;
    PendingGiftsListener m_OnPendingGifts;
    RequestsListener m_OnRequests;
    std::optional<std::vector<std::string>> m_PendingGifts;
    std::vector<std::string> m_Requests;
    std::set<std::string, std::less<>> m_Unlocked;
    MainThreadQueue m_Queue;
};

}  // namespace eng

#pragma once

#include "engine/platform/MainThreadQueue.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class PlatformConfig;

// The phone platform's game-services kit: connection, the games server's auth code, achievements. This
// machine has none: the local kit answers from the configuration, "gameServices.account" (the player; a
// connect without one fails), "gameServices.token" (the server auth code) and "gameServices.fail" ("connect",
// "authCode" with the status "gameServices.status", or "lost": the answer never comes). Answers arrive on the
// main thread in the next frame. Every request is recorded.
class GameServicesKit {
public:
    // The connection attempt's result: success, or the name of the failure (such as "SIGN_IN_FAILED").
    using ConnectionListener = std::function<void(bool success, const std::string& resultName)>;
    // The games-status response (0 when it worked) and the code.
    using AuthCodeListener = std::function<void(int status, const std::string& code)>;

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

    void SetConnectionListener(ConnectionListener listener) { m_OnConnection = std::move(listener); }
    void SetAuthCodeListener(AuthCodeListener listener) { m_OnAuthCode = std::move(listener); }

    const std::vector<std::string>& Requests() const { return m_Requests; }

private:
    std::string Fault() const;

    const PlatformConfig* m_Config;
    bool m_Connected = false;
    ConnectionListener m_OnConnection;
    AuthCodeListener m_OnAuthCode;
    std::vector<std::string> m_Requests;
    std::set<std::string, std::less<>> m_Unlocked;
    MainThreadQueue m_Queue;
};

}  // namespace eng

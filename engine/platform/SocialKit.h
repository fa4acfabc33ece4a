#pragma once

#include "engine/platform/MainThreadQueue.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class PlatformConfig;

// The social network's sign-in kit: init, login, the access token, logout. This machine has none: the local
// kit answers from the configuration, "social.token" (the access token a login yields) and "social.fail"
// ("init": the kit stays uninitialised, "login": the login yields no token, "lost": the answer never comes).
// Answers arrive on the main thread in the next frame. Every request is recorded.
class SocialKit {
public:
    using Done = std::function<void()>;

    explicit SocialKit(const PlatformConfig* config) : m_Config(config) {}

    bool IsInitialized() const { return m_Initialized; }
    const std::string& AccessToken() const { return m_Token; }
    // The callback runs once the attempt ended, whatever its outcome (read IsInitialized, AccessToken).
    void Init(Done done);
    void Login(Done done);
    void Logout();

    const std::vector<std::string>& Requests() const { return m_Requests; }

private:
    const PlatformConfig* m_Config;
    bool m_Initialized = false;
    std::string m_Token;
    std::vector<std::string> m_Requests;
    MainThreadQueue m_Queue;
};

}  // namespace eng

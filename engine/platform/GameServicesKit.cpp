#include "engine/platform/GameServicesKit.h"

#include "engine/platform/PlatformConfig.h"

#include <sstream>

namespace eng {

std::string GameServicesKit::Fault() const {
    return m_Config->Get("gameServices.fail");
}

void GameServicesKit::Connect() {
    m_Requests.emplace_back("Connect");
    const std::string fault = Fault();
    if (fault == "lost") {
        return;
    }
    const bool success = fault != "connect" && !m_Config->Get("gameServices.account").empty();
    m_Queue.Post([this, success] {
        m_Connected = success;
        if (m_OnConnection) {
            m_OnConnection(success, success ? "SUCCESS" : "SIGN_IN_FAILED");
        }
    });
}

void GameServicesKit::Disconnect() {
    m_Requests.emplace_back("Disconnect");
    m_Connected = false;
}

void GameServicesKit::ClearDefaultAccount() {
    m_Requests.emplace_back("ClearDefaultAccount");
    m_Connected = false;
}

void GameServicesKit::RequestServerAuthCode(std::string_view webClientId) {
    m_Requests.push_back("RequestServerAuthCode " + std::string(webClientId));
    const std::string fault = Fault();
    if (fault == "lost") {
        return;
    }
    const int status = fault == "authCode" ? m_Config->GetInt("gameServices.status", 1) : 0;
    std::string code = status == 0 ? m_Config->Get("gameServices.token") : std::string();
    m_Queue.Post([this, status, code = std::move(code)] {
        if (m_OnAuthCode) {
            m_OnAuthCode(status, code);
        }
    });
}

void GameServicesKit::LoadAchievements() {
    m_Requests.emplace_back("LoadAchievements");
}

void GameServicesKit::ShowAchievements() {
    m_Requests.emplace_back("ShowAchievements");
}

bool GameServicesKit::HasAchievement(std::string_view id) {
    m_Requests.push_back("HasAchievement " + std::string(id));
    if (id.empty()) {
        return false;
    }
    std::istringstream listed(m_Config->Get("gameServices.achievements"));
    for (std::string known; std::getline(listed, known, ',');) {
        if (known == id) {
            return true;
        }
    }
    return false;
}

bool GameServicesKit::IsAchievementUnlocked(std::string_view id) {
    m_Requests.push_back("IsAchievementUnlocked " + std::string(id));
    return m_Unlocked.contains(id);
}

void GameServicesKit::UnlockAchievement(std::string_view id) {
    m_Requests.push_back("UnlockAchievement " + std::string(id));
    if (HasAchievement(id)) {
        m_Unlocked.emplace(id);
    }
}

}  // namespace eng

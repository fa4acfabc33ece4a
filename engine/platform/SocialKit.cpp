/*
 * Answers sign-in calls from configuration. Init and Login record the request, read the fault
 * setting at once, then post a step that changes the state and runs the callback; Logout takes
 * effect immediately.
 */
#include "engine/platform/SocialKit.h"

#include "engine/platform/PlatformConfig.h"

namespace eng {

void SocialKit::Init(Done done) {
    m_Requests.emplace_back("Init");
    const std::string fault = m_Config->Get("social.fail");
    if (fault == "lost") {
        return;
    }
    const bool initialized = fault != "init";
    // The flag changes inside the posted step, just before the callback, so the callback already
    // reads the new value.
    m_Queue.Post([this, initialized, done = std::move(done)] {
        m_Initialized = initialized;
        if (done) {
            done();
        }
    });
}

void SocialKit::Login(Done done) {
    m_Requests.emplace_back("Login");
    const std::string fault = m_Config->Get("social.fail");
    if (fault == "lost") {
        return;
    }
    std::string token = fault == "login" ? std::string() : m_Config->Get("social.token");
    m_Queue.Post([this, token = std::move(token), done = std::move(done)] {
        m_Token = token;
        if (done) {
            done();
        }
    });
}

void SocialKit::Logout() {
    m_Requests.emplace_back("Logout");
    m_Token.clear();
}

}  // namespace eng

/*
 * Simulates echo answers from one table of delays by address, shared by all pings. A ping looks
 * its delay up once, when made, so later changes to the table affect only new pings.
 */
#include "engine/net/Ping.h"

#include "engine/core/Time.h"

#include <map>

namespace eng {

namespace {

std::map<std::string, float, std::less<>>& AnswerDelays() {
    static std::map<std::string, float, std::less<>> delays;
    return delays;
}

}  // namespace

Ping::Ping(std::string address) : m_Address(std::move(address)), m_SentAt(Time::UnscaledTime()) {
    if (auto found = AnswerDelays().find(m_Address); found != AnswerDelays().end()) {
        m_Delay = found->second;
    }
}

bool Ping::IsDone() const {
    // Without a delay the empty optional makes this false however long the wait.
    return m_Delay && Time::UnscaledTime() - m_SentAt >= static_cast<double>(*m_Delay);
}

void Ping::SetAnswerDelay(const std::string& address, std::optional<float> seconds) {
    if (seconds) {
        AnswerDelays().insert_or_assign(address, *seconds);
    } else {
        AnswerDelays().erase(address);
    }
}

void Ping::ClearAnswerDelays() {
    AnswerDelays().clear();
}

}  // namespace eng

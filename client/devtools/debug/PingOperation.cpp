/*
 * Sends a ping on construction if there is an address, and works out on each query whether the
 * wait is over.
 */
#include "client/devtools/debug/PingOperation.h"

#include "engine/core/Time.h"

PingOperation::PingOperation(std::string addr, float waitTime)
    : m_Addr(std::move(addr)), m_WaitTime(waitTime) {
    if (!m_Addr.empty()) {
        m_Ping = std::make_unique<eng::Ping>(m_Addr);
        m_StartTime = eng::Time::UnscaledTime();
    }
}

bool PingOperation::IsDone() const {
    if (!m_Ping) {
        return true;
    }
    // The limit has to be passed: with 2 s, a ping sent at 10.0 is still pending at 12.0.
    if (!m_Ping->IsDone() && eng::Time::UnscaledTime() - m_StartTime > static_cast<double>(m_WaitTime)) {
        return true;
    }
    return m_Ping->IsDone();
}

void PingOperation::Reset() {
    m_Ping.reset();
    m_StartTime = 0.0;
}

#pragma once

#include "engine/net/Ping.h"

#include <memory>
#include <string>

// One ping with a time limit, waited on until it is done: answered, timed out, or never sent (no address).
class PingOperation {
public:
    PingOperation(std::string addr, float waitTime);

    const eng::Ping* Tester() const { return m_Ping.get(); }
    // True without a ping, once the limit has passed unanswered, or once the address has answered.
    bool IsDone() const;
    void Reset();
    bool Update() { return false; }

    std::string m_Addr;
    std::unique_ptr<eng::Ping> m_Ping;
    float m_WaitTime = 0.0f;
    // Real seconds since start-up when the ping was sent: a limit on game time never ended while the game
    // stood at time scale 0.
    double m_StartTime = 0.0;
};

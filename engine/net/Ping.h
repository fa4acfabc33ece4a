#pragma once

#include <optional>
#include <string>

namespace eng {

// An echo request to an IPv4 address, sent when made and polled for its answer. There is no raw network
// access here: the local implementation answers an address after the delay set for it, in real seconds, and
// never answers an address without one.
class Ping {
public:
    explicit Ping(std::string address);

    const std::string& Address() const { return m_Address; }
    // True once the address has answered.
    bool IsDone() const;

    // The local answers: the address answers after that many real seconds; none: it never answers.
    static void SetAnswerDelay(const std::string& address, std::optional<float> seconds);
    static void ClearAnswerDelays();

private:
    std::string m_Address;
    double m_SentAt = 0.0;
    std::optional<float> m_Delay;
};

}  // namespace eng

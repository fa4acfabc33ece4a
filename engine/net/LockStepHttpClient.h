#pragma once

#include "engine/net/HttpClient.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

// Lets the frame count, not the wire, decide when a reply arrives: a transfer sent in one frame completes in
// the first poll of a later frame, however early or late its bytes came, so a run against peers on loopback
// repeats frame for frame. That poll waits for the replies it is due to hand over. While the application
// quits no frame follows, so every poll then hands over what has arrived.
class LockStepHttpClient : public HttpClient {
public:
    // A due reply is waited for at most this long in one poll; after that it comes in a later frame (the
    // transfer's own timeout still ends it), and the run is no longer in lock-step.
    static constexpr double kWaitBoundSeconds = 30.0;

    explicit LockStepHttpClient(std::unique_ptr<HttpClient> inner);

    std::shared_ptr<HttpTransfer> Send(const HttpRequest& request) override;
    void Poll() override;
    std::size_t ActiveCount() const override { return m_Pending.size(); }

    // Wall seconds the polls spent waiting for due replies, and how often a wait ran past its bound.
    double BlockedSeconds() const { return m_BlockedSeconds; }
    int LateReplies() const { return m_LateReplies; }

private:
    struct Pending {
        std::shared_ptr<HttpTransfer> inner;
        std::shared_ptr<HttpTransfer> outer;
        std::int64_t frame = 0;
    };

    bool Due(const Pending& pending) const;

    std::unique_ptr<HttpClient> m_Inner;
    std::vector<Pending> m_Pending;
    double m_BlockedSeconds = 0.0;
    int m_LateReplies = 0;
};

}  // namespace eng

#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace testing_gameserver {

// How many new accounts each peer (a source address) may make: a bucket of `burst` accounts, refilled at
// `perSecond`. A peer past it is answered busy and its request undone, so that one peer cannot fill the
// store for good (10,000 accounts in under 5 s were kept). Many real clients share an address (every client
// on this machine comes from 127.0.0.1, 200 walks at once among them), so the burst is large and the refill
// steady: 1,000 at once, then 2 a second. The peers kept are bounded (kPeers): past them the refilled ones
// go, and while none is, the newcomers share one bucket.
class AccountBudget {
public:
    AccountBudget(double burst = 1000.0, double perSecond = 2.0) : m_Burst(burst), m_PerSecond(perSecond) {}

    // Whether `peer` may make `count` accounts at `now` (seconds of one clock); when it may, they are taken
    // from its bucket.
    bool Take(const std::string& peer, std::size_t count, double now);

    static constexpr std::size_t kPeers = 4096;

private:
    struct Bucket {
        double left = 0.0;
        double at = 0.0;
    };
    double Refilled(const Bucket& bucket, double now) const;

    double m_Burst;
    double m_PerSecond;
    std::map<std::string, Bucket> m_Peers;
};

}  // namespace testing_gameserver

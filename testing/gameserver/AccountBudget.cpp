/*
 * Take finds or makes the peer's bucket, tops it up through Refilled for the time since its last
 * use, then charges the count whole or not at all.
 */
#include "testing/gameserver/AccountBudget.h"

#include <algorithm>

namespace testing_gameserver {

double AccountBudget::Refilled(const Bucket& bucket, double now) const {
    // With the defaults, a bucket left at 10 and read 5 seconds later holds 10 + 5 * 2 = 20; a
    // clock that steps back adds nothing.
    return std::min(m_Burst, bucket.left + std::max(0.0, now - bucket.at) * m_PerSecond);
}

bool AccountBudget::Take(const std::string& peer, std::size_t count, double now) {
    auto found = m_Peers.find(peer);
    if (found == m_Peers.end()) {
        if (m_Peers.size() >= kPeers) {
            std::erase_if(m_Peers, [&](const auto& kept) { return Refilled(kept.second, now) >= m_Burst; });
        }
        // Every peer kept is still spending: the newcomers share one bucket until one has refilled.
        const std::string key = m_Peers.size() >= kPeers ? std::string() : peer;
        // An existing shared bucket is kept as it stands, so another newcomer does not fill it up
        // again.
        found = m_Peers.try_emplace(key, Bucket{m_Burst, now}).first;
    }
    Bucket& bucket = found->second;
    bucket.left = Refilled(bucket, now);
    // Moves on with the refill even when the call is refused, or the same seconds would be
    // credited twice.
    bucket.at = now;
    if (bucket.left < static_cast<double>(count)) {
        return false;
    }
    bucket.left -= static_cast<double>(count);
    return true;
}

}  // namespace testing_gameserver

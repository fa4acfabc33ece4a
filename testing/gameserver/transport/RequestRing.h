#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace testing_gameserver {

// One request as the game stand-in took it, for tests to read.
struct ReceivedRequest {
    std::string packet;
    std::string body;  // as posted
    std::string json;  // deciphered; empty when it could not be
    std::string contentType;
    std::string contentLength;
    // Posted to the trade server's address rather than the game server's.
    bool trade = false;
};

// The last requests the stand-in took, for tests: at most so many and so many bytes of text (the oldest go
// first; the newest is kept even alone over the bytes), and a count per packet name for the first
// kCountedNames names of up to kNameLength characters (a packet's name is a word; a peer naming new ones
// past the bound is counted under none). A peer cannot grow it: a run of hours keeps the same few megabytes.
class RequestRing {
public:
    static constexpr std::size_t kRequests = 1024;
    static constexpr std::size_t kBytes = 8 * 1024 * 1024;
    static constexpr std::size_t kCountedNames = 4096;
    static constexpr std::size_t kNameLength = 64;

    explicit RequestRing(std::size_t requests = kRequests, std::size_t bytes = kBytes);

    void Add(ReceivedRequest request);
    // How many requests are kept from now on (0: none, only the counts).
    void SetKept(std::size_t requests);
    std::vector<ReceivedRequest> Requests() const { return {m_Kept.begin(), m_Kept.end()}; }
    std::size_t PostCount(const std::string& packet) const;
    std::size_t Size() const { return m_Kept.size(); }
    std::size_t Bytes() const { return m_Bytes; }

private:
    static std::size_t BytesOf(const ReceivedRequest& request);
    std::size_t m_Most;
    std::size_t m_MostBytes;
    std::deque<ReceivedRequest> m_Kept;
    std::size_t m_Bytes = 0;
    std::map<std::string, std::size_t> m_Posts;
};

}  // namespace testing_gameserver

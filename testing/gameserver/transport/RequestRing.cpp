/*
 * Tallies a request's name, then files the request at the back and drops from the front, adjusting
 * m_Bytes at each push and pop so the total needs no recount.
 */
#include "testing/gameserver/transport/RequestRing.h"

namespace testing_gameserver {

RequestRing::RequestRing(std::size_t requests, std::size_t bytes) : m_Most(requests), m_MostBytes(bytes) {}

void RequestRing::Add(ReceivedRequest request) {
    if (request.packet.size() <= kNameLength &&
        (m_Posts.size() < kCountedNames || m_Posts.contains(request.packet))) {
        ++m_Posts[request.packet];
    }
    // The loop below never drops the last request, so a limit of 0 has to leave here.
    if (m_Most == 0) {
        return;
    }
    m_Bytes += BytesOf(request);
    m_Kept.push_back(std::move(request));
    // With limits of 3 requests and 10 bytes, a third 4-byte request makes 12, so one goes and 8
    // remain.
    while (m_Kept.size() > 1 && (m_Kept.size() > m_Most || m_Bytes > m_MostBytes)) {
        m_Bytes -= BytesOf(m_Kept.front());
        m_Kept.pop_front();
    }
}

void RequestRing::SetKept(std::size_t requests) {
    m_Most = requests;
    while (m_Kept.size() > m_Most) {
        m_Bytes -= BytesOf(m_Kept.front());
        m_Kept.pop_front();
    }
}

std::size_t RequestRing::PostCount(const std::string& packet) const {
    const auto found = m_Posts.find(packet);
    return found != m_Posts.end() ? found->second : 0;
}

std::size_t RequestRing::BytesOf(const ReceivedRequest& request) {
    return request.packet.size() + request.body.size() + request.json.size() + request.contentType.size() +
           request.contentLength.size();
}

}  // namespace testing_gameserver

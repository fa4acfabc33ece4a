#pragma once

#include "client/net/session/ISender.h"
#include "engine/core/Task.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Posts binary snapshot buffers to the game server one at a time, beside the JSON request queue: no cipher,
// no retries, no result codes. The queue lives for the whole run; a stopped sending task leaves it as it is
// and a new one carries on with it.
class NetSender {
public:
    using RecvAction = std::function<void(const std::vector<std::uint8_t>&)>;
    using FailAction = std::function<void(const std::string&)>;

    // The settings text sent as the SSKEY header. It is never logged.
    static constexpr std::string_view SSKeySetting = "NetSender.SSKEY";

    // Queues the buffer for the selected game server followed by the packet name; nothing for an empty
    // buffer. `failAction` hears the error text of a failed post.
    static void Send(const std::string& packetName, std::vector<std::uint8_t> sendData, RecvAction recvAction,
                     FailAction failAction = {});
    // The sending task, run on whichever component starts it.
    static eng::Task UpdateCoSend();

    // The selected game server's base address (the session's selection); set by the session's wiring.
    static inline std::function<std::string()> sm_GameServer;

    static std::size_t QueuedCount() { return _sendList.size(); }
    // Drops every waiting entry (tests, and a session that starts over).
    static void Clear() { _sendList.clear(); }

private:
    static inline std::deque<std::unique_ptr<ISender>> _sendList;
};

#pragma once

#include "client/model/social/tsChatData.h"
#include "client/net/packets/social/ChatResultCode.h"
#include "testing/chatserver/ChatLogonSecrets.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace testing_chatserver {

// A chat client at the level of the bytes, for the tests and measures that play a careless or hostile peer:
// it joins, logs on and sends lines on the caller's thread, and reads only when asked, so that a peer that
// does not read can be played (the server's queue to it fills).
class ChatPeer {
public:
    ChatPeer();
    ~ChatPeer();
    ChatPeer(const ChatPeer&) = delete;
    ChatPeer& operator=(const ChatPeer&) = delete;

    // Connects and, unless told not to, sends the hello; false when there is no connection.
    bool Connect(const std::string& address, std::uint16_t port, bool hello = true);
    // Bytes as they stand (half a hello, a broken frame); false once the connection is gone.
    bool SendRaw(std::span<const std::uint8_t> bytes);
    // Logs on with the logon values, enciphering the session key as a client does.
    bool Logon(const ChatLogonSecrets& secrets, std::int64_t room, const std::string& sessionKey);
    bool Chat(NChatType type, const std::string& text, std::int32_t index = 0);
    // Reads what came within that many seconds, or until the logon's answer (or, with lines, that many
    // relayed lines) came; false once the server has closed.
    bool Read(double seconds, std::size_t lines = 0);
    bool Joined() const;
    bool Closed() const;
    // The logon's answer: its result and room.
    std::optional<std::pair<ChatResultCode, std::int64_t>> LogonAnswer() const;
    // The texts of the first kHeardKept lines relayed to this peer, how many came in all, and the reason the
    // server gave when it closed.
    static constexpr std::size_t kHeardKept = 1024;
    const std::vector<std::string>& Heard() const;
    std::size_t HeardCount() const;
    const std::string& CloseReason() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace testing_chatserver

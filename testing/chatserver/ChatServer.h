#pragma once

#include "engine/codec/Record.h"
#include "engine/text/EnumTable.h"
#include "testing/chatserver/ChatLogonSecrets.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_chatserver {

// One timed notice the servers push.
struct ChatNotice {
    std::string notice;
    std::int32_t interval = 0;
    std::string popup;
    std::string page;
    ENG_RECORD(ChatNotice, ENG_FIELD(notice), ENG_FIELD(interval), ENG_FIELD(popup), ENG_FIELD(page))
};

// What a switch makes a server do to the next clients that join it: refuse the hello, drop the connection
// right after the join, answer the logon with room -1 (full), send a frame of no known kind (garbage), a
// frame header above every bound (oversized), or half a frame header and then nothing (slow drip); send
// kFloodLines chat lines at once (flood) or kBurstLines (burst, within every bound), or take the join and
// then answer nothing (silent).
ENG_ENUM(ChatFault, std::int32_t,
         (None)(Refuse)(Drop)(Full)(Garbage)(Oversized)(SlowDrip)(Flood)(Burst)(Silent))

// The chat servers of a local run in miniature, on loopback, on one port the system gives: community servers
// (server k holds the channels k * 500 + 1 to (k + 1) * 500) and a guild server whose rooms are guild
// numbers. A logon is checked (the password, the deciphered session key against the game server's accounts);
// a refused request gets its result code and changes nothing. Lines are relayed to everyone in the room with
// the sender's account number and nickname as it signed on, forbidden words starred; a line of a system type
// (a tip or a notice: those are the servers' and the client's own) or with control bytes is dropped.
class ChatServer {
public:
    static constexpr int kFloodLines = 100'000;
    static constexpr int kBurstLines = 1'000;
    // The account number of a signed-in session key.
    using SessionCheck = std::function<std::optional<std::uint64_t>(const std::string& sessionKey)>;
    // The account's grade (NGuildGrade's value, 0 for none) in a guild, as the game server keeps it.
    using GuildGradeCheck = std::function<std::int32_t(std::uint64_t userNo, std::int64_t guildSeq)>;
    // The account's nickname, as the game server keeps it.
    using NickNameCheck = std::function<std::string(std::uint64_t userNo)>;
    // An expulsion the guild server relayed: the guild room and the expelled user number as sent.
    struct Deportation {
        std::int64_t room = 0;
        std::string userNo;
    };

    struct Line {
        std::size_t server = 0;
        std::int64_t room = 0;
        std::string nick_name;
        std::uint8_t chat_type = 0;
        std::string chat;
        std::int32_t index = 0;
        std::string user_seq;  // as the client sent it
        std::string chat_dt;
    };

    ChatServer(ChatLogonSecrets secrets, SessionCheck check);
    ~ChatServer();
    ChatServer(const ChatServer&) = delete;
    ChatServer& operator=(const ChatServer&) = delete;

    // Listens on each community address and on the guild address, all on one port; false when it cannot.
    bool Start(std::vector<std::string> communityAddresses, std::string guildAddress);
    void Stop();
    std::uint16_t Port() const;
    std::size_t GuildServer() const;

    // Sent to each client right after its logon.
    void SetNotices(std::vector<ChatNotice> notices);
    // Reads "ChatServer/Notices.json" of a sample folder ({"notices": [...]}): none without the file, false
    // when it does not read.
    bool ReadNotices(const std::string& samples, std::string& error);
    void SetFault(std::size_t server, ChatFault fault);
    // Closes that server's listener and links, as a server that went away.
    void StopServer(std::size_t server);
    // Pushes a notice to every client signed on to any server.
    void SendNotice(const ChatNotice& notice);

    std::vector<Line> Lines() const;
    // Expulsions are taken from a guild's master or sub-master only (none are taken without this check).
    void SetGuildGradeCheck(GuildGradeCheck check);
    // A relayed line carries the sender's nickname from this check (an empty name without it), never the
    // name the line claims.
    void SetNickNameCheck(NickNameCheck check);
    // The deployment's forbidden words, starred out of every relayed line.
    void SetForbiddenWords(const std::vector<std::string>& words);
    std::vector<Deportation> Deportations() const;
    std::size_t LogonCount(std::size_t server) const;
    // The room each signed-on client of that server is in.
    std::vector<std::int64_t> Rooms(std::size_t server) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace testing_chatserver

#pragma once

#include "client/model/social/tsChatData.h"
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

// What the servers refused, dropped or closed, each counted (ChatServer::Count) and warned of once a second a
// kind with the count between: a link that does not read (its write queue past the bound) or whose write
// stalls, a sender over its account's rate or a line over its size, a gain line for no gain the account
// holds, a system line or one against the chat rule, a logon to the room of a guild the account is no member
// of, a link past its hello, logon, read or idle deadline, a failed accept (tried again), a call no server
// knows, an account's oldest link released past its bound of links.
ENG_ENUM(
    ChatDrop, std::int32_t,
    (SlowLink)(OverRate)(OverSize)(UnheldGain)(SystemLine)(BadLine)(NotMember)(TimedOut)(AcceptFailed)(UnknownCall)(AccountLinks))

// The chat servers of a local run in miniature, on loopback, on one port the system gives: community servers
// (server k holds the channels k * 500 + 1 to (k + 1) * 500) and a guild server whose rooms are guild
// numbers. A logon is checked (the password, the deciphered session key against the game server's accounts);
// a refused request gets its result code and changes nothing. Lines are relayed to everyone in the room with
// the sender's account number and nickname as it signed on, forbidden words starred; a line of a system type
// (a tip or a notice: those are the servers' and the client's own) or with control bytes is dropped. Every
// thing a peer can grow is bounded (Limits): the history the tests read, each link's write queue, each
// account's rate and links signed on at once, a line's size, the time a link may take to say its hello, log
// on, finish a frame or stay silent; a failed accept is tried again.
class ChatServer {
public:
    struct Limits {
        // The newest relayed lines kept for Lines().
        std::size_t heldLines = 256;
        // Bytes waiting to be written to one link past which it is closed (a peer that does not read).
        std::size_t maxQueuedBytes = 256 * 1024;
        // A write begun and not finished within this long: the link is closed as slow.
        double writeSeconds = 30.0;
        // The whole hello within this long of the connect, and the logon within this long of the join.
        double helloSeconds = 10.0;
        // A frame begun and not finished within this long: the link is closed as stalled.
        double readSeconds = 10.0;
        // A signed-on link that has sent nothing for this long is released (the links also keep TCP
        // keep-alive on, which finds a peer gone without a word sooner).
        double idleSeconds = 30.0 * 60.0;
        // An account's lines, over all its links: a burst of lineBurst, then linesPerSecond. Past it its
        // lines are dropped; a link with droppedBeforeClose dropped in a row is closed with its reason.
        double linesPerSecond = 2.0;
        double lineBurst = 10.0;
        int droppedBeforeClose = 50;
        // An account's links signed on at once (a client holds a community and a guild link, and a client
        // reconnecting may make new ones before the old are found gone); past it the oldest is released.
        std::size_t linksPerAccount = 4;
        // A chat call of more bytes is dropped (the text's own rule is NPlayerText's).
        std::size_t maxLineBytes = 512;
        // How long a failed accept waits before it is tried again.
        double acceptRetrySeconds = 0.1;
    };
    // What the servers hold for their peers now: bytes queued to be written over every link and the most
    // one link has queued since the start, the lines kept and their bytes, the open links.
    struct Held {
        std::size_t queuedBytes = 0;
        std::size_t mostQueuedBytes = 0;
        std::size_t lines = 0;
        std::size_t lineBytes = 0;
        std::size_t links = 0;
    };
    // Whether the account gained (and may announce) that hero (GainCard) or item (GainItem) row; a yes takes
    // the gain, so that each is announced once.
    using GainCheck = std::function<bool(std::uint64_t userNo, NChatType kind, std::uint32_t index)>;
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
    ChatServer(ChatLogonSecrets secrets, SessionCheck check, Limits limits);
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

    // The newest relayed lines (Limits::heldLines of them).
    std::vector<Line> Lines() const;
    // A guild room admits a member of that guild only (grade not 0; no one without this check), and
    // expulsions are taken from its master or sub-master only.
    void SetGuildGradeCheck(GuildGradeCheck check);
    // A gain line is relayed only for a gain this check holds (none without it); the rest are dropped.
    void SetGainCheck(GainCheck check);
    // Test hooks: what the servers hold now, and how many of each kind they dropped or refused.
    Held HeldNow() const;
    std::uint64_t Count(ChatDrop kind) const;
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

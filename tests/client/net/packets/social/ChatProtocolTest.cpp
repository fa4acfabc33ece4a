// The chat calls' bytes on the wire and their dispatch to the handlers.
#include "client/net/packets/social/ChatC2S.h"
#include "client/net/packets/social/ChatS2C.h"
#include "engine/rpc/RpcHost.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Keeps what the proxies send and what the stubs report.
class RecordingHost : public eng::RpcHost {
public:
    // Stands in for the network: the bytes are stored and success is returned, so a proxy call in
    // these tests ends here. Each call adds one entry to all four lists.
    bool Send(std::span<const eng::HostID> remotes, const eng::RmiContext&, const eng::RpcMessage& message,
              std::string_view name, eng::RmiID id) override {
        sent.push_back(message.Data());
        names.emplace_back(name);
        ids.push_back(id);
        remoteCounts.push_back(remotes.size());
        return true;
    }
    // The two reports are kept apart because they mean different things: a warning goes with a
    // message that was dropped, the other with a whole message that had no handler.
    void ReportWarning(std::string_view text) override { warnings.emplace_back(text); }
    void ReportNotImplemented(std::string_view name) override { notImplemented.emplace_back(name); }

    // This list and the next three are parallel: the same index in each belongs to the same call.
    std::vector<std::vector<std::uint8_t>> sent;
    std::vector<std::string> names;
    std::vector<eng::RmiID> ids;
    std::vector<std::size_t> remoteCounts;
    std::vector<std::string> warnings;
    std::vector<std::string> notImplemented;
};

// Two lower-case digits per byte without separators, the form of the expected strings. The padding
// keeps a leading zero, so 0x0b becomes "0b" and not "b".
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    for (std::uint8_t b : bytes) {
        out += fmt::format("{:02x}", b);
    }
    return out;
}

// The reverse of Hex. Writing the bound as i + 1 < size keeps an empty string from underflowing
// and leaves out an odd last digit.
std::vector<std::uint8_t> FromHex(std::string_view hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

const eng::RmiContext kReliable = eng::RmiContext::ReliableSend();

// Each row makes one proxy call and compares the whole message with fixed bytes, so a changed
// field order, width or id shows up even if both proxy and stub changed together.
TEST(ChatProtocolTest, EveryCallHasItsGoldenBytes) {
    RecordingHost host;
    ChatC2S::Proxy c2s;
    ChatS2C::Proxy s2c;
    // Proxies send through m_core, so it must be set before any row runs.
    c2s.m_core = &host;
    s2c.m_core = &host;
    struct Case {
        const char* name;
        // The call is stored and not made while the table is built. It captures the proxies by
        // reference, so it must run while they are alive.
        std::function<bool()> send;
        const char* hex;
    };
    // Numbers are little-endian and a string is a 4-byte length followed by its characters. In the
    // first row b90b is 0x0bb9, id 3001, then 02000000 7077 is "pw", eight bytes hold the 1, and
    // 01000000 6b is "k". Result codes take four bytes, room ids eight.
    const Case cases[] = {
        {"RequestLogon", [&] { return c2s.RequestLogon(eng::HostID_Server, kReliable, "pw", 1, "k"); },
         "b90b0200000070770100000000000000010000006b"},
        {"RequestChannelChange", [&] { return c2s.RequestChannelChange(eng::HostID_Server, kReliable, 501); },
         "ba0bf501000000000000"},
        // A gain announcement: no time, no title hero.
        {"RequestChat",
         [&] {
             return c2s.RequestChat(eng::HostID_Server, kReliable, "Nova", 1, 0, "Shop", 800, "12", 0, "");
         },
         "bb0b040000004e6f766101000400000053686f70200300000200000031320000000000000000"},
        {"RequestNotice",
         [&] { return c2s.RequestNotice(eng::HostID_Server, kReliable, "n", 10, "12", "p", "Shop,1"); },
         "bc0b010000006e0a00000002000000313201000000700600000053686f702c31"},
        {"RequestUserDeportation",
         [&] { return c2s.RequestUserDeportation(eng::HostID_Server, kReliable, "77"); }, "bd0b020000003737"},
        // Room -1 travels as the 64-bit value with every bit set.
        {"ResponseLogon", [&] { return s2c.ResponseLogon(2, kReliable, ChatResultCode::OK, -1); },
         "a10f00000000ffffffffffffffff"},
        {"ResponseChannelChange",
         [&] { return s2c.ResponseChannelChange(2, kReliable, ChatResultCode::ERROR_ROOM_ID_INVALID, 1001); },
         "a20fea030000e903000000000000"},
        {"ResponseChat",
         [&] { return s2c.ResponseChat(2, kReliable, "Nova", 0, 0, "hi", 0, "12", 100001, "9:05"); },
         "a30f040000004e6f7661000002000000686900000000020000003132a186010004000000393a3035"},
        {"ResponseNotice", [&] { return s2c.ResponseNotice(2, kReliable, "a,b", 1, "", ""); },
         "a40f03000000612c62010000000000000000000000"},
        {"ResponseDeportation",
         [&] { return s2c.ResponseDeportation(2, kReliable, ChatResultCode::PacketError); }, "a50f01000000"},
    };
    for (const Case& c : cases) {
        // Clearing first makes index 0 this row's message, and the size check below then proves
        // that one call sends exactly one message.
        host.sent.clear();
        host.names.clear();
        ASSERT_TRUE(c.send()) << c.name;
        ASSERT_EQ(host.sent.size(), 1u) << c.name;
        EXPECT_EQ(Hex(host.sent[0]), c.hex) << c.name;
        EXPECT_EQ(host.names[0], c.name);
    }
    // The ids are fixed along with their order. The two families do not overlap, which is what
    // lets a stub tell its own messages by the id alone.
    EXPECT_EQ((std::vector<eng::RmiID>(ChatC2S::Common::RmiIDList.begin(), ChatC2S::Common::RmiIDList.end())),
              (std::vector<eng::RmiID>{3001, 3002, 3003, 3004, 3005}));
    EXPECT_EQ(c2s.GetRmiIDList(), (std::vector<eng::RmiID>{3001, 3002, 3003, 3004, 3005}));
    EXPECT_EQ(s2c.GetRmiIDList(), (std::vector<eng::RmiID>{4001, 4002, 4003, 4004, 4005}));
}

// Feeds raw messages to one stub with only two handlers set, and checks for each whether it was
// taken, what the handler saw and what was reported to the host.
TEST(ChatProtocolTest, TheClientsStubTakesItsOwnFamilyAndLeavesTheRestUnread) {
    RecordingHost host;
    ChatS2C::Stub stub;
    stub.m_core = &host;
    std::vector<std::string> calls;
    // The handler writes its arguments down as text, so one string comparison covers both the
    // dispatch and the decoded values.
    stub.ResponseLogon = [&](eng::HostID, const eng::RmiContext&, ChatResultCode result,
                             std::int64_t roomId) {
        calls.push_back(fmt::format("logon {} {}", eng::EnumToString(result), roomId));
        return true;
    };
    // The parameters left unnamed, the byte after the type and the number after the text, are not
    // part of the recorded string.
    stub.ResponseChat = [&](eng::HostID, const eng::RmiContext&, const std::string& nick, std::uint8_t type,
                            std::uint8_t, const std::string& chat, std::int32_t, const std::string& seq,
                            std::int32_t card, const std::string& dt) {
        calls.push_back(fmt::format("chat {} {} {} {} {} {}", nick, type, chat, seq, card, dt));
        return true;
    };
    struct Case {
        const char* hex;
        // Taken means that the id belongs to this stub, not that a handler ran: messages that are
        // dropped or have no handler count as taken too.
        bool taken;
        const char* call;     // the handler's call, or empty
        bool notImplemented;  // reported as no handler's
        bool warned;          // dropped as cut short
    };
    // The first row reads as id 4001, code 0 for OK and room -1. Of the two cut logon answers, one
    // stops after two of the code's four bytes, the other has the full code but only two of the
    // room's eight bytes. Neither may reach the handler.
    const Case cases[] = {
        {"a10f00000000ffffffffffffffff", true, "logon OK -1", false, false},
        // A kind outside NChatType reaches the handler unchanged.
        {"a30f040000004e6f7661090002000000686900000000020000003132a186010004000000393a3035", true,
         "chat Nova 9 hi 12 100001 9:05", false, false},
        // The other family's id and an id cut in half are left for another stub, unread.
        {"b90b0200000070770100000000000000010000006b", false, "", false, false},
        {"a1", false, "", false, false},
        // ResponseDeportation keeps its default handler: the call reaches only the report.
        {"a50f01000000", true, "", true, false},
        // A logon answer whose code is cut short is dropped: it must not read as OK.
        {"a10f0000", true, "", false, true},
        {"a10f00000000ffff", true, "", false, true},
    };
    for (const Case& c : cases) {
        // What earlier rows recorded is cleared, so an empty list means that this message caused
        // nothing.
        calls.clear();
        host.warnings.clear();
        host.notImplemented.clear();
        // A new message object per row starts with its read position at 0.
        eng::RpcReceivedMessage received;
        received.remoteHostID = eng::HostID_Server;
        received.message = eng::RpcMessage(FromHex(c.hex));
        EXPECT_EQ(stub.ProcessReceivedMessage(received, nullptr), c.taken) << c.hex;
        if (!c.taken) {
            // A message that is not taken must still be at its start, or the next stub to try it
            // would read its id from the wrong place.
            EXPECT_EQ(received.message.ReadOffset(), 0u) << c.hex;
        }
        // No call compares as the empty string, so rows with an empty expected call also prove
        // that no handler ran.
        EXPECT_EQ(calls.empty() ? std::string() : calls[0], c.call) << c.hex;
        EXPECT_EQ(!host.notImplemented.empty(), c.notImplemented) << c.hex;
        EXPECT_EQ(!host.warnings.empty(), c.warned) << c.hex;
    }
}

}  // namespace

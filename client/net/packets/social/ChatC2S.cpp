/*
 * Sends and receives the chat messages that go from client to server. On the sending side, each
 * Proxy message has a form for one host, which forwards to the form for a span of hosts, and that
 * one passes the message id, its name and the arguments to Call. On the receiving side, the Stub
 * reads the id first and then lets Call unpack the rest for the matching handler. Both sides share
 * the ids in Common and the RmiName_ names, so a message has to be changed on both.
 */
#include "client/net/packets/social/ChatC2S.h"

namespace ChatC2S {

// Wraps the single host in a span of one. The span points at the by-value parameter, which lives
// only until this method returns.
bool Proxy::RequestLogon(eng::HostID remote, const eng::RmiContext& context, const std::string& authkey,
                         std::int64_t roomId, const std::string& sessionKey) {
    return RequestLogon(std::span(&remote, 1), context, authkey, roomId, sessionKey);
}

bool Proxy::RequestLogon(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                         const std::string& authkey, std::int64_t roomId, const std::string& sessionKey) {
    // The arguments after the name follow the order of the parameters. The handler that receives
    // the message has to expect the same order and types.
    return Call(remotes, context, Common::RequestLogon, RmiName_RequestLogon, authkey, roomId, sessionKey);
}

bool Proxy::RequestChannelChange(eng::HostID remote, const eng::RmiContext& context, std::int64_t roomId) {
    return RequestChannelChange(std::span(&remote, 1), context, roomId);
}

bool Proxy::RequestChannelChange(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                                 std::int64_t roomId) {
    return Call(remotes, context, Common::RequestChannelChange, RmiName_RequestChannelChange, roomId);
}

// chat_type and get_type are both bytes, and index and card_index are both 32-bit, so a swapped
// pair compiles without complaint. Check the order at each call.
bool Proxy::RequestChat(eng::HostID remote, const eng::RmiContext& context, const std::string& nick_name,
                        std::uint8_t chat_type, std::uint8_t get_type, const std::string& chat,
                        std::int32_t index, const std::string& user_seq, std::int32_t card_index,
                        const std::string& chat_dt) {
    return RequestChat(std::span(&remote, 1), context, nick_name, chat_type, get_type, chat, index, user_seq,
                       card_index, chat_dt);
}

bool Proxy::RequestChat(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                        const std::string& nick_name, std::uint8_t chat_type, std::uint8_t get_type,
                        const std::string& chat, std::int32_t index, const std::string& user_seq,
                        std::int32_t card_index, const std::string& chat_dt) {
    // All eight values go out in parameter order, the same order the one-host form forwards them
    // in.
    return Call(remotes, context, Common::RequestChat, RmiName_RequestChat, nick_name, chat_type, get_type,
                chat, index, user_seq, card_index, chat_dt);
}

bool Proxy::RequestNotice(eng::HostID remote, const eng::RmiContext& context, const std::string& notice,
                          std::int32_t interval, const std::string& user_seq, const std::string& popup,
                          const std::string& page) {
    return RequestNotice(std::span(&remote, 1), context, notice, interval, user_seq, popup, page);
}

// Four of the five values are strings, with interval between the first and second, so only their
// position tells user_seq, popup and page apart.
bool Proxy::RequestNotice(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                          const std::string& notice, std::int32_t interval, const std::string& user_seq,
                          const std::string& popup, const std::string& page) {
    return Call(remotes, context, Common::RequestNotice, RmiName_RequestNotice, notice, interval, user_seq,
                popup, page);
}

bool Proxy::RequestUserDeportation(eng::HostID remote, const eng::RmiContext& context,
                                   const std::string& deportation_user_seq) {
    return RequestUserDeportation(std::span(&remote, 1), context, deportation_user_seq);
}

// The string names the user to be removed, while remotes are the hosts the message is sent to.
bool Proxy::RequestUserDeportation(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                                   const std::string& deportation_user_seq) {
    return Call(remotes, context, Common::RequestUserDeportation, RmiName_RequestUserDeportation,
                deportation_user_seq);
}

// Returns false when no id can be read, and otherwise whatever Call returns for the chosen
// handler. ReadId also receives the context, which is then passed on to Call, so it has to run
// first.
bool Stub::ProcessReceivedMessage(eng::RpcReceivedMessage& received, void* hostTag) {
    eng::RmiContext context;
    const std::optional<eng::RmiID> id = ReadId(received, Common::RequestLogon, context, hostTag);
    if (!id) {
        return false;
    }
    switch (*id) {
        case Common::RequestLogon:
            // Three names meet here: Common::RequestLogon is the id, RmiName_RequestLogon the
            // message name, and the plain RequestLogon the Stub's own handler.
            return Call(received, context, RmiName_RequestLogon, RequestLogon);
        case Common::RequestChannelChange:
            return Call(received, context, RmiName_RequestChannelChange, RequestChannelChange);
        case Common::RequestChat:
            return Call(received, context, RmiName_RequestChat, RequestChat);
        case Common::RequestNotice:
            return Call(received, context, RmiName_RequestNotice, RequestNotice);
        // Takes any id the cases above don't name, not just the deportation one. A new message
        // therefore needs its own case, or it would be unpacked as a deportation.
        default:
            return Call(received, context, RmiName_RequestUserDeportation, RequestUserDeportation);
    }
}

}  // namespace ChatC2S

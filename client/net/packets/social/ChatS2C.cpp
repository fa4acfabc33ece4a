/*
 * Sends the chat servers' five answers and hands received ones to the Stub's slots. Each Proxy
 * method passes its id, name and arguments to the shared Call, which writes them in the order
 * given. The Stub reads the id first, and the slot chosen by it sets which argument types are read
 * next, so an argument moved here must move in the slot's type too.
 */
#include "client/net/packets/social/ChatS2C.h"

namespace ChatS2C {

bool Proxy::ResponseLogon(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                          ChatResultCode result, std::int64_t roomId) {
    // The result goes before roomId, since the slot reads a ChatResultCode and then a 64-bit
    // number.
    return Call(remotes, context, Common::ResponseLogon, RmiName_ResponseLogon, result, roomId);
}

bool Proxy::ResponseChannelChange(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                                  ChatResultCode result, std::int64_t roomId) {
    return Call(remotes, context, Common::ResponseChannelChange, RmiName_ResponseChannelChange, result,
                roomId);
}

bool Proxy::ResponseChat(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                         const std::string& nick_name, std::uint8_t chat_type, std::uint8_t get_type,
                         const std::string& chat, std::int32_t index, const std::string& user_seq,
                         std::int32_t card_index, const std::string& chat_dt) {
    return Call(remotes, context, Common::ResponseChat, RmiName_ResponseChat, nick_name, chat_type, get_type,
                chat, index, user_seq, card_index, chat_dt);
}

bool Proxy::ResponseNotice(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                           const std::string& notice, std::int32_t interval, const std::string& popup,
                           const std::string& page) {
    return Call(remotes, context, Common::ResponseNotice, RmiName_ResponseNotice, notice, interval, popup,
                page);
}

bool Proxy::ResponseDeportation(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                                ChatResultCode result) {
    return Call(remotes, context, Common::ResponseDeportation, RmiName_ResponseDeportation, result);
}

bool Stub::ProcessReceivedMessage(eng::RpcReceivedMessage& received, void* hostTag) {
    eng::RmiContext context;
    // Takes 4001 to 4005 and fills the context on success. For 4006 it restores the read position,
    // and the false below says the message is not of this group.
    const std::optional<eng::RmiID> id = ReadId(received, Common::ResponseLogon, context, hostTag);
    if (!id) {
        return false;
    }
    switch (*id) {
        case Common::ResponseLogon:
            // Inside the Stub the bare name is the slot, while the one under Common is the id.
            return Call(received, context, RmiName_ResponseLogon, ResponseLogon);
        case Common::ResponseChannelChange:
            return Call(received, context, RmiName_ResponseChannelChange, ResponseChannelChange);
        case Common::ResponseChat:
            return Call(received, context, RmiName_ResponseChat, ResponseChat);
        case Common::ResponseNotice:
            return Call(received, context, RmiName_ResponseNotice, ResponseNotice);
        // Stands for 4005, the one id left after ReadId's check. If that window grew, a new id
        // without its own case would land here.
        default:
            return Call(received, context, RmiName_ResponseDeportation, ResponseDeportation);
    }
}

}  // namespace ChatS2C

/*
 * Declares the five chat answers from both ends: Proxy methods that send them to one or several
 * hosts, and Stub slots that receive them. The single-host methods wrap their host in a span and
 * forward, so the sending itself is written once. A received answer passes through
 * ProcessReceivedMessage to the slot for its id, which starts out as a handler that declines. A
 * parameter list here is also the message layout, so method and slot have to change together.
 */
#pragma once

#include "client/net/packets/social/ChatRmiBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

// Server-to-client chat calls. The chat servers send them with the Proxy; the client takes them with the
// Stub, whose slots the connection manager fills.
namespace ChatS2C {

// ReadId is given ResponseLogon as the start of its window of five, so that id must stay the
// lowest and the others must follow it directly, 4001 to 4005.
struct Common {
    static constexpr eng::RmiID ResponseLogon = 4001;
    static constexpr eng::RmiID ResponseChannelChange = 4002;
    static constexpr eng::RmiID ResponseChat = 4003;
    static constexpr eng::RmiID ResponseNotice = 4004;
    static constexpr eng::RmiID ResponseDeportation = 4005;
    static constexpr std::array<eng::RmiID, 5> RmiIDList = {
        ResponseLogon, ResponseChannelChange, ResponseChat, ResponseNotice, ResponseDeportation};
};

// The names label the sends, the warnings and the hooks run before and after a slot; the receiver
// picks the slot by the number.
inline constexpr const char* RmiName_ResponseLogon = "ResponseLogon";
inline constexpr const char* RmiName_ResponseChannelChange = "ResponseChannelChange";
inline constexpr const char* RmiName_ResponseChat = "ResponseChat";
inline constexpr const char* RmiName_ResponseNotice = "ResponseNotice";
inline constexpr const char* RmiName_ResponseDeportation = "ResponseDeportation";

class Proxy : public ChatRmi::ProxyBase {
public:
    std::vector<eng::RmiID> GetRmiIDList() const override {
        return {Common::RmiIDList.begin(), Common::RmiIDList.end()};
    }

    // A failed logon is sent by the same call with a result other than OK; roomId is written in
    // either case.
    bool ResponseLogon(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                       ChatResultCode result, std::int64_t roomId);
    bool ResponseChannelChange(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                               ChatResultCode result, std::int64_t roomId);
    bool ResponseChat(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                      const std::string& nick_name, std::uint8_t chat_type, std::uint8_t get_type,
                      const std::string& chat, std::int32_t index, const std::string& user_seq,
                      std::int32_t card_index, const std::string& chat_dt);
    // popup and page are both strings after interval, so a swap between them compiles unnoticed.
    bool ResponseNotice(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                        const std::string& notice, std::int32_t interval, const std::string& popup,
                        const std::string& page);
    bool ResponseDeportation(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                             ChatResultCode result);
    // The single-host forms let a caller pass a bare HostID; the span argument inside selects the
    // other overload, so there is no recursion.
    bool ResponseLogon(eng::HostID remote, const eng::RmiContext& context, ChatResultCode result,
                       std::int64_t roomId) {
        // The span views the by-value parameter and is valid until this method returns.
        return ResponseLogon(std::span(&remote, 1), context, result, roomId);
    }
    bool ResponseChannelChange(eng::HostID remote, const eng::RmiContext& context, ChatResultCode result,
                               std::int64_t roomId) {
        return ResponseChannelChange(std::span(&remote, 1), context, result, roomId);
    }
    bool ResponseChat(eng::HostID remote, const eng::RmiContext& context, const std::string& nick_name,
                      std::uint8_t chat_type, std::uint8_t get_type, const std::string& chat,
                      std::int32_t index, const std::string& user_seq, std::int32_t card_index,
                      const std::string& chat_dt) {
        return ResponseChat(std::span(&remote, 1), context, nick_name, chat_type, get_type, chat, index,
                            user_seq, card_index, chat_dt);
    }
    bool ResponseNotice(eng::HostID remote, const eng::RmiContext& context, const std::string& notice,
                        std::int32_t interval, const std::string& popup, const std::string& page) {
        return ResponseNotice(std::span(&remote, 1), context, notice, interval, popup, page);
    }
    bool ResponseDeportation(eng::HostID remote, const eng::RmiContext& context, ChatResultCode result) {
        return ResponseDeportation(std::span(&remote, 1), context, result);
    }
};

class Stub : public ChatRmi::StubBase {
public:
    // The argument types after the context are what StubBase::Call deduces and reads from the
    // message, with references and const stripped for storage.
    template <typename... A>
    using Slot = std::function<bool(eng::HostID, const eng::RmiContext&, A...)>;

    // A slot may be replaced by any callable of this signature. Setting it to an empty function is
    // also handled: Call tests it and gives the not-implemented warning.
    Slot<ChatResultCode, std::int64_t> ResponseLogon = Unhandled;
    Slot<ChatResultCode, std::int64_t> ResponseChannelChange = Unhandled;
    Slot<const std::string&, std::uint8_t, std::uint8_t, const std::string&, std::int32_t, const std::string&,
         std::int32_t, const std::string&>
        ResponseChat = Unhandled;
    Slot<const std::string&, std::int32_t, const std::string&, const std::string&> ResponseNotice = Unhandled;
    Slot<ChatResultCode> ResponseDeportation = Unhandled;

    std::vector<eng::RmiID> GetRmiIDList() const override {
        return {Common::RmiIDList.begin(), Common::RmiIDList.end()};
    }
    // False means the id was unreadable or outside this group. A call that is cut short or
    // declined by its slot still returns true, because Call has dealt with it.
    bool ProcessReceivedMessage(eng::RpcReceivedMessage& received, void* hostTag) override;

private:
    // Slots can use it although it is declared below them, since default member initializers see
    // the whole class.
    static constexpr auto Unhandled = [](auto&&...) { return false; };
};

}  // namespace ChatS2C

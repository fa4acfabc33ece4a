/*
 * Names the five chat requests and gives each a sending method on Proxy and a receiving slot on
 * Stub. A request goes out as its id followed by its arguments. On arrival the id picks the slot,
 * and the arguments are read back by the types in that slot's signature. Nothing in the message
 * describes its fields, so a method's parameters and its slot's must agree in order and type. Both
 * ends take their ids from Common.
 */
#pragma once

#include "client/net/packets/social/ChatRmiBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

// Client-to-server chat calls. The client sends them with the Proxy; the chat servers (the stand-in among
// them) take them with the Stub.
namespace ChatC2S {

// The ids run without a gap because ReadId in the shared stub base tests a window of five: with
// 3001 as first it takes 3001 to 3005 and refuses 3006. A sixth id needs that window widened as
// well as this list.
struct Common {
    static constexpr eng::RmiID RequestLogon = 3001;
    static constexpr eng::RmiID RequestChannelChange = 3002;
    static constexpr eng::RmiID RequestChat = 3003;
    static constexpr eng::RmiID RequestNotice = 3004;
    static constexpr eng::RmiID RequestUserDeportation = 3005;
    static constexpr std::array<eng::RmiID, 5> RmiIDList = {RequestLogon, RequestChannelChange, RequestChat,
                                                            RequestNotice, RequestUserDeportation};
};

inline constexpr const char* RmiName_RequestLogon = "RequestLogon";
inline constexpr const char* RmiName_RequestChannelChange = "RequestChannelChange";
inline constexpr const char* RmiName_RequestChat = "RequestChat";
inline constexpr const char* RmiName_RequestNotice = "RequestNotice";
inline constexpr const char* RmiName_RequestUserDeportation = "RequestUserDeportation";

class Proxy : public ChatRmi::ProxyBase {
public:
    std::vector<eng::RmiID> GetRmiIDList() const override {
        return {Common::RmiIDList.begin(), Common::RmiIDList.end()};
    }

    // authkey and sessionKey are both plain strings, so swapping them at a call site still
    // compiles.
    bool RequestLogon(eng::HostID remote, const eng::RmiContext& context, const std::string& authkey,
                      std::int64_t roomId, const std::string& sessionKey);
    // The span forms address several hosts with the same arguments.
    bool RequestLogon(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                      const std::string& authkey, std::int64_t roomId, const std::string& sessionKey);
    bool RequestChannelChange(eng::HostID remote, const eng::RmiContext& context, std::int64_t roomId);
    bool RequestChannelChange(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                              std::int64_t roomId);
    // Carries the same eight fields, in the same order, as ResponseChat in ChatS2C.
    bool RequestChat(eng::HostID remote, const eng::RmiContext& context, const std::string& nick_name,
                     std::uint8_t chat_type, std::uint8_t get_type, const std::string& chat,
                     std::int32_t index, const std::string& user_seq, std::int32_t card_index,
                     const std::string& chat_dt);
    bool RequestChat(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                     const std::string& nick_name, std::uint8_t chat_type, std::uint8_t get_type,
                     const std::string& chat, std::int32_t index, const std::string& user_seq,
                     std::int32_t card_index, const std::string& chat_dt);
    // user_seq, popup and page are neighbours of one type, so the compiler cannot catch a wrong
    // order. ResponseNotice has no user_seq.
    bool RequestNotice(eng::HostID remote, const eng::RmiContext& context, const std::string& notice,
                       std::int32_t interval, const std::string& user_seq, const std::string& popup,
                       const std::string& page);
    bool RequestNotice(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                       const std::string& notice, std::int32_t interval, const std::string& user_seq,
                       const std::string& popup, const std::string& page);
    bool RequestUserDeportation(eng::HostID remote, const eng::RmiContext& context,
                                const std::string& deportation_user_seq);
    bool RequestUserDeportation(std::span<const eng::HostID> remotes, const eng::RmiContext& context,
                                const std::string& deportation_user_seq);
};

class Stub : public ChatRmi::StubBase {
public:
    // A handler gets the sender, the call's context and then the arguments. Its string references
    // point into a tuple local to StubBase::Call, so a handler that keeps the text must copy it.
    // Returning false makes Call report the call as not implemented.
    template <typename... A>
    using Slot = std::function<bool(eng::HostID, const eng::RmiContext&, A...)>;

    Slot<const std::string&, std::int64_t, const std::string&> RequestLogon = Unhandled;
    Slot<std::int64_t> RequestChannelChange = Unhandled;
    Slot<const std::string&, std::uint8_t, std::uint8_t, const std::string&, std::int32_t, const std::string&,
         std::int32_t, const std::string&>
        RequestChat = Unhandled;
    Slot<const std::string&, std::int32_t, const std::string&, const std::string&, const std::string&>
        RequestNotice = Unhandled;
    Slot<const std::string&> RequestUserDeportation = Unhandled;

    std::vector<eng::RmiID> GetRmiIDList() const override {
        return {Common::RmiIDList.begin(), Common::RmiIDList.end()};
    }
    bool ProcessReceivedMessage(eng::RpcReceivedMessage& received, void* hostTag) override;

private:
    // The generic lambda fits slots of differing signatures, and its false answer leads to the
    // not-implemented warning.
    static constexpr auto Unhandled = [](auto&&...) { return false; };
};

}  // namespace ChatC2S

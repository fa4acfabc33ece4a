#pragma once

#include "client/net/packets/social/QVChatService.h"
#include "engine/rpc/RpcHost.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace ChatRmi {

// The send steps every chat proxy shares: a fresh message with the host's short-form setting, the id, the
// arguments in order, then the host's send.
class ProxyBase : public eng::RpcProxy {
protected:
    template <typename... A>
    bool Call(std::span<const eng::HostID> remotes, const eng::RmiContext& context, eng::RmiID id,
              std::string_view name, const A&... args) const {
        eng::RpcMessage message = NewMessage();
        message.Write(id);
        WriteArgs(message, args...);
        return RmiSend(remotes, context, message, name, id);
    }
};

// The receive steps every chat stub shares. A call whose arguments do not all read is dropped with a
// warning: a code or a number read from a cut message would be made up.
class StubBase : public eng::RpcStub {
public:
    std::function<void(std::string_view name)> BeforeRmiInvocation = [](std::string_view) {};
    std::function<void(std::string_view name)> AfterRmiInvocation = [](std::string_view) {};

protected:
    template <typename... A>
    bool Call(eng::RpcReceivedMessage& received, const eng::RmiContext& context, std::string_view name,
              const std::function<bool(eng::HostID, const eng::RmiContext&, A...)>& slot) {
        std::tuple<std::decay_t<A>...> args;
        const bool read = std::apply([&](auto&... a) { return ReadArgs(received.message, a...); }, args);
        if (!read) {
            if (m_core) {
                m_core->ReportWarning(std::string(name) + " is cut short; dropped");
            }
            return true;
        }
        PostCheckReadMessage(received.message, name);
        BeforeRmiInvocation(name);
        const bool handled =
            slot && std::apply([&](auto&... a) { return slot(received.remoteHostID, context, a...); }, args);
        AfterRmiInvocation(name);
        if (!handled) {
            NotImplementedRmiWarning(name);
        }
        return true;
    }

    // Reads the id; nothing, with the read position back where it was, when the message is not a call of
    // [first, first + 5).
    std::optional<eng::RmiID> ReadId(eng::RpcReceivedMessage& received, eng::RmiID first,
                                     eng::RmiContext& context, void* hostTag) const {
        if (received.remoteHostID == eng::HostID_None) {
            ShowUnknownHostIDWarning(received.remoteHostID);
        }
        const std::size_t start = received.message.ReadOffset();
        eng::RmiID id = 0;
        if (!received.message.Read(id) || id < first || id >= first + 5) {
            received.message.SetReadOffset(start);
            return std::nullopt;
        }
        context.relayed = received.relayed;
        context.hostTag = hostTag;
        return id;
    }
};

}  // namespace ChatRmi

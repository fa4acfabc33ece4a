#pragma once

#include "engine/rpc/RpcMessage.h"
#include "engine/rpc/RpcTypes.h"

#include <span>
#include <string_view>
#include <vector>

namespace eng {

// One end of a connection as the protocol's proxies and stubs see it: the client, or a server's link to
// one client. Proxies send through it; stubs report to it.
class RpcHost {
public:
    virtual ~RpcHost() = default;

    // Queues the call for each remote; false when it cannot go (no connection, a bound breached).
    virtual bool Send(std::span<const HostID> remotes, const RmiContext& context, const RpcMessage& message,
                      std::string_view name, RmiID id) = 0;
    virtual bool SimplePacketMode() const { return false; }
    virtual void ReportWarning(std::string_view text);
    // A call arrived whose handler did not take it.
    virtual void ReportNotImplemented(std::string_view name);
    // After a stub has read a call's arguments: bytes left over mean the two ends disagree on the call.
    virtual void PostCheckReadMessage(const RpcMessage& message, std::string_view name);
};

// The sending half of a protocol family, attached to a host.
class RpcProxy {
public:
    virtual ~RpcProxy() = default;
    virtual std::vector<RmiID> GetRmiIDList() const = 0;

    RpcHost* m_core = nullptr;

protected:
    // A message written for the host: its short-form setting copied before anything is written.
    RpcMessage NewMessage() const;
    bool RmiSend(std::span<const HostID> remotes, const RmiContext& context, const RpcMessage& message,
                 std::string_view name, RmiID id) const;
};

// The receiving half of a protocol family. The host offers every received call to its stubs in the order
// they were attached; a stub that does not know the call returns false and leaves it unread.
class RpcStub {
public:
    virtual ~RpcStub() = default;
    virtual std::vector<RmiID> GetRmiIDList() const = 0;
    virtual bool ProcessReceivedMessage(RpcReceivedMessage& received, void* hostTag) = 0;

    RpcHost* m_core = nullptr;

protected:
    void ShowUnknownHostIDWarning(HostID remote) const;
    void NotImplementedRmiWarning(std::string_view name) const;
    void PostCheckReadMessage(const RpcMessage& message, std::string_view name) const;
};

}  // namespace eng

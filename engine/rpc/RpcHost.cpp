/*
 * Supplies the default reporting of a host, which writes to the log, and the helpers through which
 * proxies and stubs reach their host. Those helpers go through m_core's virtual methods, so a
 * derived host can redirect them, and without a host they send and report nothing.
 */
#include "engine/rpc/RpcHost.h"

#include "engine/core/Log.h"

namespace eng {

void RpcHost::ReportWarning(std::string_view text) {
    Log::Warning("rpc: {}", text);
}

void RpcHost::ReportNotImplemented(std::string_view name) {
    Log::Warning("rpc: no handler took {}", name);
}

void RpcHost::PostCheckReadMessage(const RpcMessage& message, std::string_view name) {
    // Leftover bytes only cause a warning; the call has already been read by then.
    if (message.Remaining() > 0) {
        Log::Warning("rpc: {} carried {} bytes more than its arguments", name, message.Remaining());
    }
}

RpcMessage RpcProxy::NewMessage() const {
    RpcMessage message;
    message.SetSimplePacketMode(m_core && m_core->SimplePacketMode());
    return message;
}

bool RpcProxy::RmiSend(std::span<const HostID> remotes, const RmiContext& context, const RpcMessage& message,
                       std::string_view name, RmiID id) const {
    // False means either no host or a host that declined the call.
    return m_core && m_core->Send(remotes, context, message, name, id);
}

void RpcStub::ShowUnknownHostIDWarning(HostID remote) const {
    if (m_core) {
        m_core->ReportWarning("a call came from host " + std::to_string(remote) + ", which is no host");
    }
}

void RpcStub::NotImplementedRmiWarning(std::string_view name) const {
    if (m_core) {
        m_core->ReportNotImplemented(name);
    }
}

void RpcStub::PostCheckReadMessage(const RpcMessage& message, std::string_view name) const {
    if (m_core) {
        m_core->PostCheckReadMessage(message, name);
    }
}

}  // namespace eng

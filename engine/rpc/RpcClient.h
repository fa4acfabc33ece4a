#pragma once

#include "engine/rpc/RpcHost.h"
#include "engine/rpc/RpcTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A client of one chat-style server over our framing (RpcFrame.h). Nothing happens behind the caller's
// back: the network is only served inside FrameMove, which never blocks (save in lock-step, below) and runs
// every callback and every stub on the calling thread. The join's outcome, a breach of the bounds and the
// server's closing all reach the caller as callbacks with a reason.
//
// In lock-step (a seeded run) the frame count decides when things arrive: a join started in one frame is
// answered in the first pump of a later frame, and a call's answers in the first pump after the frame it
// went out in; that pump waits for them (up to the join time-out, or kWaitBoundSeconds for answers).
class RpcClient : public RpcHost {
public:
    static constexpr double kWaitBoundSeconds = 30.0;

    RpcClient();
    ~RpcClient() override;
    RpcClient(const RpcClient&) = delete;
    RpcClient& operator=(const RpcClient&) = delete;

    std::function<void(const RpcErrorInfo& info, const std::vector<std::uint8_t>& reply)>
        JoinServerCompleteHandler;
    std::function<void(const RpcErrorInfo& info)> LeaveServerHandler;
    std::function<void(const RpcErrorInfo& info)> ErrorHandler;
    std::function<void(const RpcErrorInfo& info)> WarningHandler;
    std::function<void(const RpcErrorInfo& info)> InformationHandler;
    std::function<void(const std::string& what)> ExceptionHandler;

    void AttachProxy(RpcProxy* proxy);
    void AttachStub(RpcStub* stub);

    // Starts a join; false, with no callback to follow, when a join or connection is already under way or
    // the parameters name no server. A join that fails later is reported by JoinServerCompleteHandler.
    bool Connect(const RpcConnectionParam& param);
    // Closes at once; no callback follows.
    void Disconnect();
    void FrameMove();

    bool HasServerConnection() const;
    bool IsJoining() const;
    HostID LocalHostID() const;

    bool Send(std::span<const HostID> remotes, const RmiContext& context, const RpcMessage& message,
              std::string_view name, RmiID id) override;
    void ReportWarning(std::string_view text) override;

    // The seam of seeded runs: every client made after this pumps in lock-step.
    static void SetLockStep(bool lockStep);
    static bool LockStep();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace eng

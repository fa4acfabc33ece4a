#pragma once

#include "engine/core/Task.h"
#include "engine/net/HttpRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// One HTTP transfer as its caller sees it: polled by the HTTP client once per frame, read by the caller.
// Done once the reply has arrived, the transfer failed or it was cancelled; a failure leaves a non-empty
// error text (the HTTP library's own, such as "Couldn't resolve host name"; "500 Internal Server Error"
// for an error status; "Cancelled").
class HttpTransfer : public std::enable_shared_from_this<HttpTransfer> {
public:
    explicit HttpTransfer(HttpRequest request) : m_Request(std::move(request)) {}

    const HttpRequest& Request() const { return m_Request; }
    bool IsDone() const { return m_Done; }
    const std::string& Error() const { return m_Error; }
    bool Succeeded() const { return m_Done && m_Error.empty(); }
    long StatusCode() const { return m_Status; }
    // The reply body (empty for a transfer to a file).
    const std::string& Reply() const { return m_Reply; }
    // Moves the reply body out, so that its reader holds the only copy.
    std::string TakeReply() { return std::move(m_Reply); }
    const HttpHeaders& ReplyHeaders() const { return m_ReplyHeaders; }
    // The first reply header of that name, whatever its letter case; empty when absent.
    std::string ReplyHeader(std::string_view name) const;
    std::int64_t BytesDone() const { return m_BytesDone; }
    // -1 while the size is unknown.
    std::int64_t BytesTotal() const { return m_BytesTotal; }
    // 0 to 1; 0 while the size is unknown, 1 once done.
    float Progress() const;

    // Stops the transfer at once; a file being written is removed. Nothing happens once done.
    void Cancel();

    // Resumes the awaiting task once the transfer is done: co_await transfer->Wait();
    struct Awaiter {
        HttpTransfer* transfer;
        bool await_ready() const noexcept { return transfer->IsDone(); }
        void await_suspend(Task::Handle handle) const;
        void await_resume() const noexcept {}
    };
    Awaiter Wait() { return Awaiter{this}; }

    // For HTTP client implementations.
    void SetCancelHandler(std::function<void()> handler) { m_CancelHandler = std::move(handler); }
    void SetStatus(long status) { m_Status = status; }
    void AppendReply(std::string_view bytes) { m_Reply.append(bytes); }
    void AddReplyHeader(std::string name, std::string value);
    void ClearReplyHeaders() { m_ReplyHeaders.clear(); }
    void SetProgress(std::int64_t done, std::int64_t total);
    void Complete(std::string error);

private:
    HttpRequest m_Request;
    bool m_Done = false;
    std::string m_Error;
    long m_Status = 0;
    std::string m_Reply;
    HttpHeaders m_ReplyHeaders;
    std::int64_t m_BytesDone = 0;
    std::int64_t m_BytesTotal = -1;
    std::function<void()> m_CancelHandler;
};

}  // namespace eng

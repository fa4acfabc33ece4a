/*
 * Keeps the state that an HTTP client writes and a caller reads. A transfer becomes done only in
 * Complete, where the first call wins. Cancel goes through the client's handler, and an awaiting
 * task is resumed by the scheduler once the transfer is done.
 */
#include "engine/net/HttpTransfer.h"
#include "engine/text/AsciiCase.h"

#include <algorithm>

namespace eng {

std::string HttpTransfer::ReplyHeader(std::string_view name) const {
    for (const auto& [key, value] : m_ReplyHeaders) {
        if (EqualsIgnoreAsciiCase(key, name)) {
            return value;
        }
    }
    return {};
}

float HttpTransfer::Progress() const {
    if (m_Done) {
        return 1.0f;
    }
    // Covers the unknown size of -1 and a total of 0, which would divide by zero.
    if (m_BytesTotal <= 0) {
        return 0.0f;
    }
    return std::clamp(static_cast<float>(m_BytesDone) / static_cast<float>(m_BytesTotal), 0.0f, 1.0f);
}

void HttpTransfer::Cancel() {
    if (m_Done) {
        return;
    }
    // The handler removes the transfer from its client; it must not run twice.
    auto handler = std::move(m_CancelHandler);
    // A moved-from std::function has no specified state, so it is emptied explicitly.
    m_CancelHandler = nullptr;
    if (handler) {
        handler();
    }
    // Completes a transfer that has no handler, or whose handler did not complete it.
    if (!m_Done) {
        Complete("Cancelled");
    }
}

void HttpTransfer::AddReplyHeader(std::string name, std::string value) {
    m_ReplyHeaders.emplace_back(std::move(name), std::move(value));
}

void HttpTransfer::SetProgress(std::int64_t done, std::int64_t total) {
    m_BytesDone = done;
    m_BytesTotal = total;
}

void HttpTransfer::Complete(std::string error) {
    if (m_Done) {
        return;
    }
    m_Done = true;
    m_Error = std::move(error);
    m_CancelHandler = nullptr;
}

void HttpTransfer::Awaiter::await_suspend(Task::Handle handle) const {
    // The wait holds the transfer, so a caller that drops its own reference still resumes.
    std::shared_ptr<HttpTransfer> keep = transfer->shared_from_this();
    // The scheduler tests this condition; the captured pointer lives as long as the condition
    // does.
    handle.promise().state->condition = [keep] { return keep->IsDone(); };
    TaskScheduler::Get().Suspend(handle, TaskWait::Condition, Time::FrameCount());
}

}  // namespace eng

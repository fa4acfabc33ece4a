/*
 * Wraps another client and gives callers an outer transfer for each inner one on the wire. Send
 * notes the frame number; Poll drives the inner client, drops entries the caller cancelled, waits
 * for due replies up to the bound, then copies finished ones to their outer transfers. Callers see
 * nothing of a reply, not even its progress, before that copy.
 */
#include "engine/net/LockStepHttpClient.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace eng {
namespace {

// The reply as the caller reads it, copied once the wire is done with it.
void HandOver(const HttpTransfer& inner, HttpTransfer& outer) {
    outer.SetStatus(inner.StatusCode());
    outer.AppendReply(inner.Reply());
    for (const auto& [name, value] : inner.ReplyHeaders()) {
        outer.AddReplyHeader(name, value);
    }
    outer.SetProgress(inner.BytesDone(), inner.BytesTotal());
    // Comes last, as it marks the outer transfer done; an empty inner error carries success over.
    outer.Complete(inner.Error());
}

}  // namespace

LockStepHttpClient::LockStepHttpClient(std::unique_ptr<HttpClient> inner) : m_Inner(std::move(inner)) {}

std::shared_ptr<HttpTransfer> LockStepHttpClient::Send(const HttpRequest& request) {
    Pending pending;
    pending.inner = m_Inner->Send(request);
    pending.outer = std::make_shared<HttpTransfer>(request);
    pending.frame = Time::FrameCount();
    // Weak, so the handler does not keep the inner transfer alive. It cancels only the wire side;
    // the outer transfer's own Cancel then completes it.
    std::weak_ptr<HttpTransfer> inner = pending.inner;
    pending.outer->SetCancelHandler([inner] {
        if (std::shared_ptr<HttpTransfer> wire = inner.lock()) {
            wire->Cancel();
        }
    });
    std::shared_ptr<HttpTransfer> outer = pending.outer;
    m_Pending.push_back(std::move(pending));
    return outer;
}

bool LockStepHttpClient::Due(const Pending& pending) const {
    // A transfer sent in frame 10 is due from frame 11 on, even if its reply came within frame 10.
    return pending.frame < Time::FrameCount() || Application::IsQuitting();
}

void LockStepHttpClient::Poll() {
    m_Inner->Poll();
    // Cancelled by the caller: done already, nothing to hand over.
    std::erase_if(m_Pending, [](const Pending& pending) { return pending.outer->IsDone(); });
    // Only due replies hold up the poll; those sent in this frame do not.
    const auto waiting = [this] {
        return std::any_of(m_Pending.begin(), m_Pending.end(),
                           [this](const Pending& pending) { return Due(pending) && !pending.inner->IsDone(); });
    };
    if (waiting()) {
        const auto start = std::chrono::steady_clock::now();
        double waited = 0.0;
        while (waiting() && waited <= kWaitBoundSeconds) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            // The inner client moves only when polled, so without this the wait would run to its
            // bound.
            m_Inner->Poll();
            waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        m_BlockedSeconds += waited;
        if (waiting()) {
            ++m_LateReplies;
            Log::Warning("lock-step: a reply did not come within its bound of wall time; it arrives in a "
                         "later frame");
        }
    }
    // In the order they were sent, so that two replies of one frame are handed over alike every run.
    std::vector<Pending> kept;
    for (Pending& pending : m_Pending) {
        if (Due(pending) && pending.inner->IsDone()) {
            HandOver(*pending.inner, *pending.outer);
        } else {
            // Keeps what is not yet due and what is late; a late one makes the next poll wait
            // again.
            kept.push_back(std::move(pending));
        }
    }
    m_Pending = std::move(kept);
}

}  // namespace eng

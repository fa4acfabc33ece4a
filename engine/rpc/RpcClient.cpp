/*
 * Runs one TCP connection to a server and turns what arrives into calls on the attached stubs and
 * the application's handlers. Connect starts a chain of asynchronous steps (resolve, connect,
 * hello, read) whose handlers run only inside FrameMove: Poll runs them and fills the inbox, then
 * Deliver empties it in order, so a client used from one thread needs no lock. Send queues a frame
 * whose write completes in a later poll. Failures go through Fail, which puts the closing event
 * last in the inbox. In lock-step, a frame first waits until the server has taken the calls of
 * earlier frames.
 */
#include "engine/rpc/RpcClient.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/rpc/RpcFrame.h"

#include <asio.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <exception>
#include <optional>

namespace eng {
namespace {

// One flag for the whole process. Each client copies it when it is built, so a later change does
// not touch clients that already exist.
bool& LockStepFlag() {
    static bool lockStep = false;
    return lockStep;
}

using Clock = std::chrono::steady_clock;

// Ready handlers run in one frame's pump at most (each read takes up to the read buffer's 16 KiB).
constexpr int kHandlersPerPoll = 256;

}  // namespace

struct RpcClient::Impl {
    enum class Phase { Idle, Joining, Connected };

    struct Event {
        enum class Type { Join, Leave, Message, Warning, Exception } type = Type::Message;
        RpcErrorInfo info;
        // For a Message, the number its frame carried; lock-step compares it with the count of
        // calls sent to decide which frame may see the call.
        std::uint32_t cause = 0;
        std::vector<std::uint8_t> call;
    };

    explicit Impl(RpcClient& owner) : owner(owner), resolver(io), joinTimer(io) {}

    RpcClient& owner;
    // Declared before the socket, resolver and timer, which are bound to it: members are destroyed
    // in reverse order, so it outlives them.
    asio::io_context io;
    std::optional<asio::ip::tcp::socket> socket;
    asio::ip::tcp::resolver resolver;
    asio::steady_timer joinTimer;
    RpcConnectionParam param;
    bool lockStep = LockStepFlag();

    // Follows what the application has been told, not the wire: it becomes Connected or Idle when
    // Deliver hands over the join or leave event. helloDone and failed change earlier, as soon as
    // the bytes or the error are seen.
    Phase phase = Phase::Idle;
    // Bumped on every connect and disconnect, so that handlers of an earlier connection do nothing.
    std::uint64_t generation = 0;
    bool helloDone = false;
    bool failed = false;
    HostID localId = HostID_None;
    std::vector<std::uint8_t> preamble;
    RpcFrame::Splitter splitter;
    std::string closeReason;
    std::optional<Clock::time_point> partialSince;

    std::array<std::uint8_t, 16 * 1024> readBuffer{};
    // The front element is the buffer of the write in progress and must stay in place until that
    // write's handler pops it; push_back on a deque does not move it.
    std::deque<std::vector<std::uint8_t>> writes;
    std::size_t queuedBytes = 0;
    bool writing = false;

    std::deque<Event> inbox;
    // The bytes of the calls in the inbox.
    std::size_t inboxBytes = 0;
    // In lock-step: the server let a whole wait pass without a word; frames no longer wait until it speaks.
    bool silent = false;
    // The highest count of this client's calls that the server has reported as taken.
    std::uint32_t taken = 0;
    std::uint32_t sentTotal = 0;
    std::uint32_t sentThisFrame = 0;
    std::int64_t sendFrame = -1;
    std::int64_t connectFrame = -1;

    std::vector<RpcProxy*> proxies;
    std::vector<RpcStub*> stubs;

    // Returns to the idle state without telling the application: waiting events and unsent frames
    // are dropped. The generation moves first, because closing and cancelling do not remove the
    // pending handlers; they still run in a later poll and must find themselves outdated.
    void Reset() {
        ++generation;
        asio::error_code ignored;
        if (socket) {
            socket->close(ignored);
        }
        resolver.cancel();
        joinTimer.cancel();
        socket.reset();
        phase = Phase::Idle;
        helloDone = false;
        failed = false;
        localId = HostID_None;
        preamble.clear();
        // Built from the current limits, so Connect has to store the new param before it calls
        // this.
        splitter = RpcFrame::Splitter(param.m_limits.maxFrameBytes);
        closeReason.clear();
        partialSince.reset();
        writes.clear();
        queuedBytes = 0;
        writing = false;
        inbox.clear();
        inboxBytes = 0;
        silent = false;
        taken = sentTotal = sentThisFrame = 0;
        sendFrame = connectFrame = -1;
    }

    // Ends the connection once; later failures, such as the read aborted by closing the socket,
    // are ignored, so the application hears the first cause only. The phase stays as it is until
    // Deliver reaches the event, so calls queued ahead of it are still handed over.
    void Fail(RpcErrorType type, std::string text) {
        if (failed) {
            return;
        }
        failed = true;
        asio::error_code ignored;
        if (socket) {
            socket->close(ignored);
        }
        joinTimer.cancel();
        Event event;
        // Before the hello's answer a failure is the result of the join; after it, it is a leave.
        // If the join event still waits in the inbox, the application gets the join first and then
        // the leave.
        event.type = helloDone ? Event::Type::Leave : Event::Type::Join;
        event.info = {type, std::move(text)};
        inbox.push_back(std::move(event));
    }

    // Starts the timer and the resolver together, so the one time limit covers resolving,
    // connecting and the hello.
    void Start() {
        const std::uint64_t gen = generation;
        joinTimer.expires_after(std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(param.m_limits.joinTimeoutSeconds)));
        joinTimer.async_wait([this, gen](const asio::error_code& error) {
            // Cancelling a timer cannot recall a handler that is already queued without an error,
            // so helloDone is checked as well.
            if (gen == generation && !error && !helloDone) {
                Fail(RpcErrorType::JoinTimedOut, "no answer from " + param.m_serverIP + " within " +
                                                     std::to_string(param.m_limits.joinTimeoutSeconds) +
                                                     " s");
            }
        });
        resolver.async_resolve(
            param.m_serverIP, std::to_string(param.m_serverPort),
            [this, gen](const asio::error_code& error, asio::ip::tcp::resolver::results_type results) {
                if (gen != generation) {
                    return;
                }
                if (error) {
                    Fail(RpcErrorType::ConnectFailed, param.m_serverIP + ": " + error.message());
                    return;
                }
                asio::async_connect(
                    *socket, results,
                    [this, gen](const asio::error_code& connectError, const asio::ip::tcp::endpoint&) {
                        if (gen != generation) {
                            return;
                        }
                        if (connectError) {
                            Fail(RpcErrorType::ConnectFailed, param.m_serverIP + ":" +
                                                                  std::to_string(param.m_serverPort) + ": " +
                                                                  connectError.message());
                            return;
                        }
                        asio::error_code ignored;
                        socket->set_option(asio::ip::tcp::no_delay(true), ignored);
                        // The hello must be the first thing on the wire. Send cannot get ahead of
                        // it, since it refuses until the join has been delivered.
                        Queue(RpcFrame::Hello(param.m_protocolVersion));
                        ReadMore();
                    });
            });
    }

    void Queue(std::vector<std::uint8_t> bytes) {
        queuedBytes += bytes.size();
        writes.push_back(std::move(bytes));
        WriteNext();
    }

    void WriteNext() {
        // One write at a time: overlapping async_write calls on a socket could mix their bytes. A
        // frame queued meanwhile is picked up when the running write's handler calls this again.
        if (writing || writes.empty() || failed) {
            return;
        }
        writing = true;
        const std::uint64_t gen = generation;
        asio::async_write(*socket, asio::buffer(writes.front()),
                          [this, gen](const asio::error_code& error, std::size_t) {
                              if (gen != generation) {
                                  return;
                              }
                              writing = false;
                              // A frame counts against the send queue limit until it is wholly
                              // written, not just until its write starts.
                              queuedBytes -= writes.front().size();
                              writes.pop_front();
                              if (error) {
                                  Fail(RpcErrorType::Disconnected, "write: " + error.message());
                                  return;
                              }
                              WriteNext();
                          });
    }

    void ReadMore() {
        const std::uint64_t gen = generation;
        socket->async_read_some(asio::buffer(readBuffer), [this, gen](const asio::error_code& error,
                                                                      std::size_t n) {
            if (gen != generation || failed) {
                return;
            }
            if (error) {
                // A Close frame only leaves its reason behind; the connection ends here, when the
                // read fails, and the reason then replaces the plain socket error.
                if (!closeReason.empty()) {
                    Fail(RpcErrorType::ClosedByServer, closeReason);
                } else {
                    Fail(helloDone ? RpcErrorType::Disconnected : RpcErrorType::ConnectFailed,
                         error == asio::error::eof ? "the server closed the connection" : error.message());
                }
                return;
            }
            // The read buffer is reused, so the next read starts only after these bytes have been
            // taken in.
            Take(std::span<const std::uint8_t>(readBuffer.data(), n));
            if (!failed) {
                ReadMore();
            }
        });
    }

    // The hello's answer first, then frames.
    void Take(std::span<const std::uint8_t> bytes) {
        if (!helloDone) {
            // The answer may arrive in pieces, so bytes gather here until it is complete.
            preamble.insert(preamble.end(), bytes.begin(), bytes.end());
            if (preamble.empty()) {
                return;
            }
            if (preamble[0] == 0) {
                if (preamble.size() < 5) {
                    return;
                }
                // The id is four bytes, lowest first: 00 02 01 00 00 accepts the client as 2 + 1 *
                // 256 = 258.
                localId = static_cast<HostID>(preamble[1] | (preamble[2] << 8) | (preamble[3] << 16) |
                                              (static_cast<std::uint32_t>(preamble[4]) << 24));
                helloDone = true;
                joinTimer.cancel();
                // Queued before the remaining bytes are parsed, so that the join precedes any call
                // that came with the answer.
                inbox.push_back(Event{Event::Type::Join, {}, 0, {}});
                bytes = std::span<const std::uint8_t>(preamble).subspan(5);
                // Copied because bytes now looks into the preamble, which is cleared next. With 12
                // bytes gathered, 5 are the answer and 7 already belong to frames.
                std::vector<std::uint8_t> rest(bytes.begin(), bytes.end());
                preamble.clear();
                Frames(rest);
                return;
            }
            if (preamble[0] == 1) {
                if (preamble.size() < 3) {
                    return;
                }
                // A refusal is the byte 1, a two-byte length (low byte first) and the text: 01 04
                // 00 is followed by 4 characters, 7 bytes in all. A longer announced length is cut
                // to the maximum, so the wait for the text is bounded.
                const std::size_t length =
                    std::min<std::size_t>(preamble[1] | (preamble[2] << 8), RpcFrame::kMaxReasonBytes);
                if (preamble.size() < 3 + length) {
                    return;
                }
                Fail(RpcErrorType::Refused, std::string(preamble.begin() + 3, preamble.begin() + 3 + length));
                return;
            }
            Fail(RpcErrorType::ProtocolError, "the server's hello answer does not read");
            return;
        }
        Frames(bytes);
    }

    void Frames(std::span<const std::uint8_t> bytes) {
        splitter.Feed(bytes);
        while (std::optional<std::vector<std::uint8_t>> payload = splitter.Next()) {
            std::optional<RpcFrame::Parsed> frame = RpcFrame::Parse(*payload);
            if (!frame) {
                Fail(RpcErrorType::ProtocolError, "a frame of an unknown kind or too short for its kind");
                return;
            }
            switch (frame->kind) {
                case RpcFrame::Kind::Message:
                    inboxBytes += frame->call.size();
                    // The new call is already counted: with a limit of 1000, a total of 1000 is
                    // kept and 1001 ends the connection.
                    if (inboxBytes > param.m_limits.maxInboxBytes) {
                        Flooded();
                        return;
                    }
                    silent = false;
                    inbox.push_back(Event{Event::Type::Message, {}, frame->number, std::move(frame->call)});
                    break;
                case RpcFrame::Kind::Taken:
                    // Only a count higher than the known one ends the silence; a repeated count
                    // shows no progress.
                    silent = silent && frame->number <= taken;
                    taken = std::max(taken, frame->number);
                    break;
                case RpcFrame::Kind::Close:
                    // An empty reason becomes "closed", because an empty closeReason means that no
                    // Close frame came.
                    closeReason = frame->reason.empty() ? "closed" : frame->reason;
                    break;
            }
        }
        if (splitter.Error() != RpcErrorType::Ok) {
            Fail(splitter.Error(), splitter.ErrorText());
            return;
        }
        // The clock starts when a feed first ends inside a frame and is not renewed by further
        // bytes, so a frame that trickles in does not put off the stall check in Poll.
        if (!splitter.Partial()) {
            partialSince.reset();
        } else if (!partialSince) {
            partialSince = Clock::now();
        }
    }

    // The calls not yet handed over are dropped with the connection: the server sent faster than the frames
    // take them in, and a reconnect starts afresh.
    void Flooded() {
        // Only calls are removed. A join that still waits stays, so the application sees it before
        // the leave that follows.
        std::erase_if(inbox, [](const Event& event) { return event.type == Event::Type::Message; });
        inboxBytes = 0;
        Fail(RpcErrorType::InboxFull, "more than " + std::to_string(param.m_limits.maxInboxBytes) +
                                          " bytes of calls wait to be handed over");
    }

    // The calls sent before this frame, which lock-step expects the server to have taken. With 10
    // sent in total and 3 of them in this frame it is 7; if the last send was in an earlier frame
    // it is 10.
    std::uint32_t Due(std::int64_t frame) const {
        return sentTotal - (sendFrame == frame ? sentThisFrame : 0);
    }

    bool Waiting(std::int64_t frame) const {
        if (failed || phase == Phase::Idle || silent) {
            return false;
        }
        if (!helloDone) {
            // The frame that called Connect goes on at once; the following ones wait for the
            // hello's answer.
            return connectFrame < frame;
        }
        return taken < Due(frame);
    }

    void Poll() {
        // An io_context that has run out of work stays stopped and would run no handler until it
        // is restarted.
        io.restart();
        // A bounded number of handlers a frame: a sender that keeps sending never holds the frame.
        for (int handlers = 0; handlers < kHandlersPerPoll && !failed && io.poll_one() > 0; ++handlers) {
        }
        // Before the hello's answer the join timer does this duty.
        if (helloDone && !failed && partialSince &&
            Clock::now() - *partialSince > std::chrono::duration<double>(param.m_limits.stallSeconds)) {
            Fail(RpcErrorType::Stalled,
                 "a frame unfinished for " + std::to_string(param.m_limits.stallSeconds) + " s");
        }
        if (!lockStep) {
            return;
        }
        const std::int64_t frame = Time::FrameCount();
        // While joining, the bound is a second longer than the join timeout, so that the timer
        // fires within the wait and reports the failure itself.
        const double bound = helloDone ? std::min(kWaitBoundSeconds, param.m_limits.stallSeconds)
                                       : param.m_limits.joinTimeoutSeconds + 1.0;
        const Clock::time_point deadline =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bound));
        while (Waiting(frame) && Clock::now() < deadline) {
            io.restart();
            // Sleeps until one handler has run or the deadline passes; each handler may change
            // what Waiting looks at, so it is asked again after each.
            io.run_one_until(deadline);
        }
        // A silent server would hold every later frame for the whole bound: the frames go on without it,
        // and its answers, should they come, arrive in later frames.
        if (helloDone && Waiting(frame)) {
            silent = true;
            owner.ReportWarning("lock-step: the server answered nothing within " + std::to_string(bound) +
                                " s; frames no longer wait for it until it answers");
        }
    }

    // Offers the call to the stubs in the order they were attached; the first that accepts it ends
    // the search. The text limit is set before any stub reads from the message.
    void Dispatch(std::vector<std::uint8_t> call) {
        RpcReceivedMessage received;
        received.remoteHostID = HostID_Server;
        received.message = RpcMessage(std::move(call));
        received.message.SetMaxTextBytes(param.m_limits.maxTextBytes);
        for (RpcStub* stub : stubs) {
            if (stub->ProcessReceivedMessage(received, nullptr)) {
                return;
            }
        }
        owner.ReportWarning("a call no stub knows (" + std::to_string(received.message.Data().size()) +
                            " bytes)");
    }

    // Hands over events strictly in order: when the front one has to wait, everything behind it
    // waits too. With maxCallsPerFrame at 100, 250 calls followed by a leave take three frames,
    // and the leave comes after the last call. A handler that calls Connect or Disconnect moves
    // the generation, which ends the loop.
    void Deliver() {
        const std::int64_t frame = Time::FrameCount();
        const std::uint64_t gen = generation;
        std::uint32_t handed = 0;
        while (!inbox.empty() && gen == generation) {
            Event& front = inbox.front();
            if (front.type == Event::Type::Message && handed >= param.m_limits.maxCallsPerFrame) {
                return;
            }
            if (lockStep) {
                // The join is held until a frame after the one that called Connect, however fast
                // the server answered.
                if (front.type == Event::Type::Join && connectFrame >= frame) {
                    return;
                }
                // With Due at 7, a call of cause 8 answers something sent in this very frame and
                // waits for the next one; a call of cause 7 goes out now.
                if (front.type == Event::Type::Message && front.cause > Due(frame)) {
                    return;
                }
            }
            // Taken out before any handler runs: a handler may clear the inbox through Disconnect
            // or add to it through a failing Send, and the reference to the front would not
            // survive that.
            Event event = std::move(front);
            inbox.pop_front();
            if (event.type == Event::Type::Message) {
                inboxBytes -= std::min(inboxBytes, event.call.size());
                ++handed;
            }
            switch (event.type) {
                case Event::Type::Join:
                    // Set before the handler is called, so that it can Send at once after a join,
                    // or call Connect again after a failed one.
                    phase = event.info.IsError() ? Phase::Idle : Phase::Connected;
                    if (owner.JoinServerCompleteHandler) {
                        owner.JoinServerCompleteHandler(event.info, {});
                    }
                    break;
                case Event::Type::Leave:
                    phase = Phase::Idle;
                    if (owner.LeaveServerHandler) {
                        owner.LeaveServerHandler(event.info);
                    }
                    break;
                case Event::Type::Message:
                    if (phase == Phase::Connected) {
                        Dispatch(std::move(event.call));
                    }
                    break;
                case Event::Type::Warning:
                    if (owner.WarningHandler) {
                        owner.WarningHandler(event.info);
                    }
                    break;
                case Event::Type::Exception:
                    if (owner.ExceptionHandler) {
                        owner.ExceptionHandler(event.info.m_comment);
                    }
                    break;
            }
        }
    }
};

RpcClient::RpcClient() : m_Impl(std::make_unique<Impl>(*this)) {}

RpcClient::~RpcClient() {
    m_Impl->Reset();
}

void RpcClient::AttachProxy(RpcProxy* proxy) {
    if (proxy) {
        // The client keeps plain pointers and owns neither proxies nor stubs; an attached stub
        // must stay alive as long as calls can be dispatched.
        proxy->m_core = this;
        m_Impl->proxies.push_back(proxy);
    }
}

void RpcClient::AttachStub(RpcStub* stub) {
    if (stub) {
        stub->m_core = this;
        m_Impl->stubs.push_back(stub);
    }
}

// False means that nothing was started: a connection is up or under way, or the address is empty.
// True promises only that an attempt began; its result, even an immediate failure, comes through
// JoinServerCompleteHandler from FrameMove.
bool RpcClient::Connect(const RpcConnectionParam& param) {
    Impl& impl = *m_Impl;
    if (impl.phase != Impl::Phase::Idle || param.m_serverIP.empty()) {
        return false;
    }
    impl.param = param;
    impl.Reset();
    try {
        impl.socket.emplace(impl.io);
        impl.phase = Impl::Phase::Joining;
        impl.connectFrame = Time::FrameCount();
        impl.Start();
    } catch (const std::exception& e) {
        impl.inbox.push_back(
            Impl::Event{Impl::Event::Type::Exception, {RpcErrorType::ConnectFailed, e.what()}, 0, {}});
        impl.Fail(RpcErrorType::ConnectFailed, e.what());
    }
    return true;
}

// Takes effect at once, and LeaveServerHandler is not called; frames still queued are not sent.
void RpcClient::Disconnect() {
    m_Impl->Reset();
}

void RpcClient::FrameMove() {
    Impl& impl = *m_Impl;
    // An idle client may still hold events, for example when Connect failed before it reached the
    // joining phase, and these must be delivered.
    if (impl.phase == Impl::Phase::Idle && impl.inbox.empty()) {
        return;
    }
    try {
        impl.Poll();
    } catch (const std::exception& e) {
        impl.inbox.push_back(
            Impl::Event{Impl::Event::Type::Exception, {RpcErrorType::ProtocolError, e.what()}, 0, {}});
        impl.Fail(RpcErrorType::ProtocolError, e.what());
    }
    // Outside the try block, so an exception thrown by an application handler reaches the caller
    // and is not taken for a connection failure.
    impl.Deliver();
}

bool RpcClient::HasServerConnection() const {
    return m_Impl->phase == Impl::Phase::Connected;
}

bool RpcClient::IsJoining() const {
    return m_Impl->phase == Impl::Phase::Joining;
}

// Known as soon as the hello's answer is read, which can be before HasServerConnection turns true;
// HostID_None after a Disconnect.
HostID RpcClient::LocalHostID() const {
    return m_Impl->localId;
}

bool RpcClient::Send(std::span<const HostID> remotes, const RmiContext&, const RpcMessage& message,
                     std::string_view name, RmiID) {
    Impl& impl = *m_Impl;
    // The phase can still be Connected while the leave event waits in the inbox, so failed is
    // checked too.
    if (impl.phase != Impl::Phase::Connected || impl.failed ||
        std::find(remotes.begin(), remotes.end(), HostID_Server) == remotes.end()) {
        return false;
    }
    // The payload holds the kind byte and the cause besides the call.
    if (message.Data().size() + 5 > impl.param.m_limits.maxFrameBytes) {
        ReportWarning(std::string(name) + " is larger than a frame may be; not sent");
        return false;
    }
    std::vector<std::uint8_t> frame = RpcFrame::MessageFrame(0, message.Bytes());
    // A full queue ends the connection instead of skipping the call, so the server never sees a
    // gap in the calls.
    if (impl.queuedBytes + frame.size() > impl.param.m_limits.maxSendQueueBytes) {
        impl.Fail(
            RpcErrorType::SendQueueFull,
            "more than " + std::to_string(impl.param.m_limits.maxSendQueueBytes) + " bytes wait to be sent");
        return false;
    }
    // Counted only once the call has passed every check: a refused call would raise Due, and
    // lock-step would wait for a call that the server never gets.
    const std::int64_t frameCount = Time::FrameCount();
    if (impl.sendFrame != frameCount) {
        impl.sendFrame = frameCount;
        impl.sentThisFrame = 0;
    }
    ++impl.sentThisFrame;
    ++impl.sentTotal;
    try {
        impl.Queue(std::move(frame));
    } catch (const std::exception& e) {
        impl.Fail(RpcErrorType::Disconnected, e.what());
        return false;
    }
    return true;
}

void RpcClient::ReportWarning(std::string_view text) {
    // Called directly, not through the inbox, so a warning can reach the application ahead of
    // events that still wait there.
    if (WarningHandler) {
        WarningHandler(RpcErrorInfo{RpcErrorType::Ok, std::string(text)});
        return;
    }
    RpcHost::ReportWarning(text);
}

// Has to be set before a client is built to have an effect on it.
void RpcClient::SetLockStep(bool lockStep) {
    LockStepFlag() = lockStep;
}

bool RpcClient::LockStep() {
    return LockStepFlag();
}

}  // namespace eng

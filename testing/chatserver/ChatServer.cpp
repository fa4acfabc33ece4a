/*
 * Runs several chat servers on one asio loop thread: a listener for each community address and a
 * last one for guilds, all on the same port. An accepted connection becomes a Link, and its bytes
 * go from Read through Take, where Join settles the hello and the splitter then cuts calls for the
 * stub's handlers. Answers and relayed lines go out through the proxy to Send, Write and
 * WriteNext, which keep a bounded queue per link. Sweep closes links past their deadlines. One
 * mutex guards the shared state, and work on sockets from other threads is posted to the loop.
 * Start must come before SetFault and StopServer, and Stop ends the thread.
 */
#include "testing/chatserver/ChatServer.h"

#include "client/data/AES256Cipher.h"
#include "client/model/social/tsChatData.h"
#include "client/net/packets/social/ChatC2S.h"
#include "client/net/packets/social/ChatS2C.h"
#include "client/net/packets/social/NetManager.h"
#include "client/wire/RoomDefine.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/CountedWarnings.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/rpc/RpcFrame.h"
#include "testing/gameserver/PlayerTexts.h"

#include <asio.hpp>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace testing_chatserver {
namespace {

// The shape of Notices.json as ReadNotices decodes it: one object whose "notices" field holds the
// list.
struct NoticeFile {
    std::vector<ChatNotice> notices;
    ENG_RECORD(NoticeFile, ENG_FIELD(notices))
};

}  // namespace

// Impl is the host that both the stub and the proxy point at through m_core, so what the proxy
// sends comes back here through Send. It must stay at one address, because the handlers, timers
// and links hold pointers or references to it.
struct ChatServer::Impl : eng::RpcHost {
    // One accepted connection. The map holds it by shared_ptr and so does each pending read or
    // write handler, so a link that Close took out of the map lives on until its last handler has
    // run.
    struct Link : std::enable_shared_from_this<Link> {
        Link(Impl& impl, std::size_t server, asio::ip::tcp::socket socket)
            : impl(impl), server(server), socket(std::move(socket)) {}

        Impl& impl;
        // Index into acceptors, faults, logons and acceptRetries; fixed for the life of the link.
        std::size_t server;
        asio::ip::tcp::socket socket;
        eng::HostID id = eng::HostID_None;
        // The hello may come in pieces; they collect here until kHelloBytes are there, and later
        // bytes go to the splitter.
        std::vector<std::uint8_t> hello;
        bool joined = false;
        eng::RpcFrame::Splitter splitter;
        // Messages received on this link so far. The peer is told the number in each message frame
        // and in the TakenFrame that follows a call.
        std::uint32_t taken = 0;
        bool loggedOn = false;
        std::uint64_t userNo = 0;
        // On a community server a channel number from FirstChannel's range, on the guild server
        // the guild's number. It means something only while loggedOn is true.
        std::int64_t room = 0;
        // One buffer is enough because the next read starts only after Take is done with the last
        // one.
        std::array<std::uint8_t, 8192> buffer{};
        // Frames in sending order, those of the write under way at the front. That write points
        // into their bytes, so a frame must not be changed or removed before its handler has run.
        std::deque<std::vector<std::uint8_t>> writes;
        // The sum of the sizes in writes, the frames in flight included. Whatever adds or removes
        // a frame must change it too, or the bound in Write drifts.
        std::size_t queuedBytes = 0;
        bool writing = false;
        // Frames at the queue's front that the write under way holds.
        std::size_t inFlight = 0;
        // The deadlines' clocks (Impl::Now): the connect, the join, the last read, the frame begun and not
        // finished (0: none), the write under way (0: none).
        double acceptedAt = 0.0;
        double joinedAt = 0.0;
        double lastRead = 0.0;
        double frameSince = 0.0;
        double writeSince = 0.0;
        // When the sending half was closed after the last word (0: not yet).
        double lingerSince = 0.0;
        // Lines past the account's rate in a row on this link; and when it signed on, which of an account's
        // links is the oldest.
        int droppedInRow = 0;
        std::uint64_t loggedOnOrder = 0;
        // Flood lines still to write; written as the queue drains, so that a flood keeps within the bound.
        int floodLeft = 0;
        // The last frame is queued: Take drops whatever the peer still sends, and WriteNext closes
        // the sending half once the queue is empty.
        bool closeAfterWrite = false;
        bool closed = false;
        // A dripping server sends nothing after its half frame.
        bool muted = false;
    };

    Impl(ChatLogonSecrets secrets, SessionCheck check, Limits limits)
        : secrets(std::move(secrets)), check(std::move(check)), limits(limits) {}

    // Bounds on one gathered write. A first frame larger than this still goes, on its own.
    static constexpr std::size_t kGatherBytes = 64 * 1024;
    static constexpr double kLingerSeconds = 2.0;
    static constexpr std::size_t kGatherFrames = 256;

    ChatLogonSecrets secrets;
    SessionCheck check;
    Limits limits;
    // Zero for Now. The steady clock keeps the deadlines from jumping when the system's time is
    // set.
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    eng::CountedWarnings warnings{"chat stand-in"};
    // Declared before the timers, acceptors and links, because members are destroyed in reverse
    // order and these must be gone before the io_context they use.
    asio::io_context io;
    asio::steady_timer sweep{io};
    std::vector<std::unique_ptr<asio::steady_timer>> acceptRetries;
    bool stopping = false;
    // The highest queue a single link has reached, not a sum over the links.
    std::size_t mostQueued = 0;
    // Payload size of the call being handled, set by Take; RequestChat holds it against
    // maxLineBytes.
    std::size_t currentBytes = 0;
    // Keeps io.run from returning while nothing is pending; Stop lets it go so that the thread can
    // end.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    // One listener per server. A stopped one stays in its place, closed, so that the indexes of
    // the others hold.
    std::vector<std::unique_ptr<asio::ip::tcp::acceptor>> acceptors;
    std::vector<ChatFault> faults;
    std::vector<std::size_t> logons;
    std::size_t guildServer = 0;
    std::uint16_t port = 0;
    std::map<eng::HostID, std::shared_ptr<Link>> links;
    // An account's rate, over all its links (one per link let 50 links send 50 times the lines): tokens left
    // and when they were counted. Kept while the account has a link signed on or its tokens are not full
    // again, so that signing on anew does not refill them.
    struct Pace {
        double tokens = 0.0;
        double at = 0.0;
    };
    std::map<std::uint64_t, Pace> paces;
    std::uint64_t logonsSoFar = 0;
    // Goes up with each accepted connection and is not handed back on a close, so an id kept a
    // little too long finds no link rather than a different peer.
    eng::HostID nextId = 2;
    std::vector<ChatNotice> notices;
    std::deque<Line> lines;
    std::size_t lineBytes = 0;
    GuildGradeCheck gradeCheck;
    GainCheck gainCheck;
    NickNameCheck nickCheck;
    testing_gameserver::PlayerTexts texts;
    std::vector<Deportation> deportations;
    ChatC2S::Stub stub;
    ChatS2C::Proxy proxy;
    // The link whose call is being handled, since the stub's handlers get only an id. It is set
    // only around ProcessReceivedMessage, while Read's handler keeps the link alive.
    Link* current = nullptr;
    // Held by the loop's handlers for their whole run, so Impl's own methods expect it locked and
    // do not lock it again. The session, grade, gain and nickname checks are also called under it:
    // they must not call a ChatServer method that locks, since a std::mutex cannot be taken twice
    // by one thread.
    mutable std::mutex mutex;

    // Where the proxy's calls end. Remotes that are gone or closed are skipped, and the result is
    // true even if no link took the message.
    bool Send(std::span<const eng::HostID> remotes, const eng::RmiContext&, const eng::RpcMessage& message,
              std::string_view, eng::RmiID) override {
        for (eng::HostID remote : remotes) {
            auto it = links.find(remote);
            if (it != links.end() && !it->second->closed) {
                // Held here: a write past the bound closes the link and drops it from the map.
                const std::shared_ptr<Link> link = it->second;
                // The frame is built anew for each remote because it carries that link's own count
                // of taken messages.
                Write(*link, eng::RpcFrame::MessageFrame(link->taken, message.Bytes()));
            }
        }
        return true;
    }

    void ReportWarning(std::string_view text) override { Warn(ChatDrop::UnknownCall, text); }

    double Now() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // The kind's name is the key of the counter, and Count asks for the total under the same name.
    void Warn(ChatDrop kind, std::string_view text) { warnings.Warn(eng::EnumToString(kind), text, Now()); }

    // For example "link 5 (server 1, account 42)", or "link 5 (server 1)" before the logon.
    static std::string Named(const Link& link) {
        return "link " + std::to_string(link.id) + " (server " + std::to_string(link.server) +
               (link.loggedOn ? ", account " + std::to_string(link.userNo) : std::string()) + ")";
    }

    // The one way onto a link's queue. It may close the link, so a caller must hold a shared_ptr
    // across the call and look at closed before going on.
    void Write(Link& link, std::vector<std::uint8_t> bytes) {
        if (link.muted || link.closed) {
            return;
        }
        // The new frame counts before it is queued: with a bound of 1000 and 900 bytes waiting, a
        // frame of 100 still fits and one of 101 closes the link.
        if (link.queuedBytes + bytes.size() > limits.maxQueuedBytes) {
            Warn(ChatDrop::SlowLink, Named(link) + " closed: " + std::to_string(link.queuedBytes) +
                                         " bytes wait to be written, past the bound of " +
                                         std::to_string(limits.maxQueuedBytes) +
                                         " (a peer that does not read)");
            Close(link);
            return;
        }
        link.queuedBytes += bytes.size();
        mostQueued = std::max(mostQueued, link.queuedBytes);
        link.writes.push_back(std::move(bytes));
        WriteNext(link.shared_from_this());
    }

    // A flood goes out as the queue drains, half the bound at a time at most.
    void TopUpFlood(Link& link) {
        const eng::HostID to[] = {link.id};
        // Stopping at half the bound leaves room for ordinary answers beside the flood. The write
        // handler calls this again after each write, which sends the rest.
        while (link.floodLeft > 0 && !link.closed && link.queuedBytes < limits.maxQueuedBytes / 2) {
            --link.floodLeft;
            proxy.ResponseChat(to, eng::RmiContext::ReliableSend(), "flood", 0, 0,
                               "line " + std::to_string(link.floodLeft), 0, "99", 0, "");
        }
    }

    // Starts a write if none is under way. Two async_write calls on one socket must not overlap,
    // or their bytes could mix; the writing flag keeps them apart, and the handler calls back here
    // for what was queued meanwhile.
    void WriteNext(const std::shared_ptr<Link>& link) {
        if (link->writing || link->closed) {
            return;
        }
        if (link->writes.empty()) {
            if (link->closeAfterWrite && link->lingerSince == 0.0) {
                // The last word is out: only the sending half closes, and what the peer still sends is read
                // and dropped until it closes too (or the linger ends), so that the peer gets the reason
                // rather than a reset that throws it away.
                asio::error_code ignored;
                link->socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
                link->lingerSince = Now();
            }
            return;
        }
        link->writing = true;
        link->writeSince = Now();
        // Everything waiting goes in one write (up to a bound), so that a busy link drains as fast as its
        // peer reads rather than one frame a turn of the loop.
        std::vector<asio::const_buffer> gathered;
        std::size_t bytes = 0;
        for (const std::vector<std::uint8_t>& frame : link->writes) {
            // Frames of 40000, 20000 and 10000 bytes: the first two make 60000, the third would
            // make 70000 and pass 65536, so it waits for the next write. The test for an empty
            // list lets an oversized first frame through; without it such a frame would never
            // leave.
            if (!gathered.empty() &&
                (bytes + frame.size() > kGatherBytes || gathered.size() == kGatherFrames)) {
                break;
            }
            gathered.push_back(asio::buffer(frame));
            bytes += frame.size();
        }
        // Frames may join the queue during the write, so the handler must know how many at the
        // front were its own.
        link->inFlight = gathered.size();
        // asio copies the list of buffers but not the bytes, which stay in link->writes; the
        // captured link keeps them alive even after a close.
        asio::async_write(link->socket, gathered, [this, link](const asio::error_code& error, std::size_t) {
            std::lock_guard lock(mutex);
            link->writing = false;
            link->writeSince = 0.0;
            // Runs after a failed write and after a close as well, so that queuedBytes comes down
            // for the frames Close had to leave.
            for (; link->inFlight > 0 && !link->writes.empty(); --link->inFlight) {
                link->queuedBytes -= link->writes.front().size();
                link->writes.pop_front();
            }
            link->inFlight = 0;
            if (error) {
                Close(*link);
                return;
            }
            // Before WriteNext, so that an unfinished flood refills the queue before WriteNext can
            // find it empty. If this already started a write, WriteNext returns at once.
            TopUpFlood(*link);
            WriteNext(link);
        });
    }

    // Safe to repeat, since the second call returns at once. It erases the link from the map, so
    // it must not be called on links while looping over that map, and the caller needs its own
    // shared_ptr or the reference dies here.
    void Close(Link& link) {
        if (link.closed) {
            return;
        }
        link.closed = true;
        link.floodLeft = 0;
        asio::error_code ignored;
        link.socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        link.socket.close(ignored);
        // What waits is let go now; a write under way keeps its buffers until its handler runs.
        while (link.writes.size() > (link.writing ? link.inFlight : 0u)) {
            // Taken from the back because the frames in flight are at the front: with 5 queued and
            // 2 in flight, 3 go now and the write handler removes the other 2.
            link.queuedBytes -= link.writes.back().size();
            link.writes.pop_back();
        }
        links.erase(link.id);
    }

    // Keeps one accept pending per listener: the handler sets up the link and calls Accept again.
    // The chain ends when the listener is closed or the server stops.
    void Accept(std::size_t server) {
        acceptors[server]->async_accept(
            [this, server](const asio::error_code& error, asio::ip::tcp::socket socket) {
                std::lock_guard lock(mutex);
                if (stopping || !acceptors[server] || !acceptors[server]->is_open() ||
                    error == asio::error::operation_aborted) {
                    return;
                }
                if (error) {
                    // Out of descriptors or buffers for a moment: the listener stays and tries again.
                    Warn(ChatDrop::AcceptFailed, "server " + std::to_string(server) +
                                                     " could not take a connection (" + error.message() +
                                                     "); it tries again");
                    asio::steady_timer& retry = *acceptRetries[server];
                    // The wait keeps a lasting error from turning into a busy loop, as an accept
                    // that fails at once would otherwise be tried again without pause.
                    retry.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(limits.acceptRetrySeconds)));
                    retry.async_wait([this, server](const asio::error_code& waited) {
                        std::lock_guard lock(mutex);
                        // Stop cancels this timer, and the listener may have been closed during
                        // the wait; in both cases no new accept may start.
                        if (!waited && !stopping && acceptors[server] && acceptors[server]->is_open()) {
                            Accept(server);
                        }
                    });
                    return;
                }
                KeepAlive(socket);
                auto link = std::make_shared<Link>(*this, server, std::move(socket));
                link->id = nextId++;
                // lastRead starts at the accept, otherwise the idle time would be counted from the
                // server's start and a new link could be late at once.
                link->acceptedAt = link->lastRead = Now();
                links[link->id] = link;
                Read(link);
                Accept(server);
            });
    }

    // TCP keep-alive finds a peer that went away without a word (a half-open link) within a few minutes.
    static void KeepAlive(asio::ip::tcp::socket& socket) {
        asio::error_code ignored;
        // Lines go out as they are relayed, not held for the peer's acknowledgement.
        socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        socket.set_option(asio::socket_base::keep_alive(true), ignored);
        // After 60 quiet seconds the system sends up to 3 probes 10 seconds apart, so a peer that
        // vanished is noticed after about 60 + 3 * 10 = 90 seconds and the pending read ends with
        // an error.
        const int idle = 60;
        const int interval = 10;
        const int probes = 3;
        // asio has no portable option for these three values, so they are set on the descriptor
        // itself.
        const int fd = socket.native_handle();
        ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
        ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
        ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
    }

    // Every link's deadlines, a few times a second; the held warnings' counts are said here too.
    void Sweep() {
        // Deadlines are looked at only here, so a link may outlive one by about a tenth of a
        // second.
        sweep.expires_after(std::chrono::milliseconds(100));
        sweep.async_wait([this](const asio::error_code& error) {
            std::lock_guard lock(mutex);
            if (error || stopping) {
                return;
            }
            const double now = Now();
            // The late ones are gathered first: a close drops its link from the map.
            std::vector<std::pair<std::shared_ptr<Link>, const char*>> late;
            for (const auto& [id, link] : links) {
                if (const char* reason = LateFor(*link, now)) {
                    late.emplace_back(link, reason);
                }
            }
            for (const auto& [link, reason] : late) {
                // An empty reason marks the ordinary end of a linger, which closes the link
                // without a warning.
                if (*reason != '\0') {
                    Warn(ChatDrop::TimedOut, Named(*link) + " closed: " + reason);
                }
                Close(*link);
            }
            // After the closes, so that an account whose last link was just dropped counts as
            // having none.
            ForgetPaces();
            warnings.Flush(now);
            Sweep();
        });
    }

    // The deadline the link has passed, if any.
    const char* LateFor(const Link& link, double now) const {
        // A link that has said its last word is held to the linger alone; the other deadlines no
        // longer matter to it.
        if (link.lingerSince > 0.0) {
            return now - link.lingerSince > kLingerSeconds ? "" : nullptr;
        }
        if (!link.joined && now - link.acceptedAt > limits.helloSeconds) {
            return "no whole hello in time";
        }
        // A muted link is let off this one, but the frame and idle deadlines still hold for it.
        if (link.joined && !link.loggedOn && !link.muted && now - link.joinedAt > limits.helloSeconds) {
            return "no logon in time";
        }
        if (link.frameSince > 0.0 && now - link.frameSince > limits.readSeconds) {
            return "a frame begun and not finished in time";
        }
        if (link.writeSince > 0.0 && now - link.writeSince > limits.writeSeconds) {
            return "a write not taken in time (a slow peer)";
        }
        if (now - link.lastRead > limits.idleSeconds) {
            return "silent past the idle time";
        }
        return nullptr;
    }

    // One read at a time: the handler hands the bytes to Take and then reads again, until the link
    // is closed. A link that waits for its last frame to go out keeps reading, which is how the
    // peer's own close is seen.
    void Read(const std::shared_ptr<Link>& link) {
        link->socket.async_read_some(
            asio::buffer(link->buffer), [this, link](const asio::error_code& error, std::size_t n) {
                std::lock_guard lock(mutex);
                if (link->closed) {
                    return;
                }
                if (error) {
                    Close(*link);
                    return;
                }
                link->lastRead = Now();
                Take(*link, std::span<const std::uint8_t>(link->buffer.data(), n));
                if (!link->closed) {
                    // Before the join, a begun hello counts as the unfinished frame.
                    const bool partial = link->joined ? link->splitter.Partial() : !link->hello.empty();
                    // The clock keeps its first value while reads go on ending inside a frame, so
                    // sending a byte now and then does not put the deadline off. Reads at 10.0 and
                    // 12.0 that both end inside a frame leave it at 10.0; a read that ends on a
                    // frame's border sets it to 0.
                    link->frameSince =
                        !partial ? 0.0 : (link->frameSince > 0.0 ? link->frameSince : link->lastRead);
                }
                if (!link->closed) {
                    Read(link);
                }
            });
    }

    // Takes bytes cut anywhere: part of a hello, a hello with calls behind it, several calls or a
    // piece of one. What is unfinished stays in hello or in the splitter until the next read.
    void Take(Link& link, std::span<const std::uint8_t> bytes) {
        if (link.closeAfterWrite) {
            return;
        }
        if (!link.joined) {
            const std::size_t need = eng::RpcFrame::kHelloBytes - link.hello.size();
            const std::size_t part = std::min(need, bytes.size());
            link.hello.insert(link.hello.end(), bytes.begin(),
                              bytes.begin() + static_cast<std::ptrdiff_t>(part));
            // The rest of the same read already belongs to the frames and goes on to the splitter
            // below.
            bytes = bytes.subspan(part);
            if (link.hello.size() < eng::RpcFrame::kHelloBytes) {
                return;
            }
            // On false, what came behind the hello in this read is dropped. Under Garbage,
            // Oversized and SlowDrip the link is joined all the same, so later reads do reach the
            // splitter.
            if (!Join(link)) {
                return;
            }
        }
        link.splitter.Feed(bytes);
        while (auto payload = link.splitter.Next()) {
            auto frame = eng::RpcFrame::Parse(*payload);
            if (!frame || frame->kind != eng::RpcFrame::Kind::Message) {
                Write(link, eng::RpcFrame::CloseFrame("a frame the server does not take"));
                link.closeAfterWrite = true;
                return;
            }
            // Counted before the call is handled, so that an answer sent from inside the handler
            // already includes it.
            ++link.taken;
            currentBytes = payload->size();
            eng::RpcReceivedMessage received;
            received.remoteHostID = link.id;
            received.message = eng::RpcMessage(std::move(frame->call));
            current = &link;
            // A call the stub does not know is only warned of and counted; the link stays open and
            // the message is acknowledged like the others.
            if (!stub.ProcessReceivedMessage(received, nullptr)) {
                ReportWarning("a call no chat server knows");
            }
            current = nullptr;
            // The handler may have closed the link or queued its last frame, and no
            // acknowledgement may follow that one.
            if (link.closed || link.closeAfterWrite) {
                return;
            }
            Write(link, eng::RpcFrame::TakenFrame(link.taken));
        }
        // Next gives nothing both when bytes are missing and when the stream is broken; only the
        // error tells the two apart.
        if (link.splitter.Error() != eng::RpcErrorType::Ok) {
            Write(link, eng::RpcFrame::CloseFrame(link.splitter.ErrorText()));
            link.closeAfterWrite = true;
        }
    }

    // Settles a complete hello: the version first, then the server's fault. True means that calls
    // may follow in the same read.
    bool Join(Link& link) {
        const std::optional<eng::RpcGuid> version = eng::RpcFrame::ReadHello(link.hello);
        // Read once per join, so a later SetFault does not change how a joined link was greeted.
        const ChatFault fault = faults[link.server];
        if (!version || *version != eng::RpcGuid::Parse(NetManagerVersion()).value_or(eng::RpcGuid{})) {
            Refuse(link, "the protocol version differs");
            return false;
        }
        if (fault == ChatFault::Refuse) {
            Refuse(link, "the server refuses new clients");
            return false;
        }
        link.joined = true;
        link.joinedAt = Now();
        // Goes out before the fault is played, so even a Silent or dripping server first accepts
        // the client. It has to come before muted is set, since Write drops everything on a muted
        // link.
        Write(link, eng::RpcFrame::Accept(link.id));
        switch (fault) {
            case ChatFault::Drop:
                link.closeAfterWrite = true;
                return false;
            case ChatFault::Garbage:
                Write(link, {1, 0, 0, 0, 0x7F});
                return false;
            case ChatFault::Oversized:
                Write(link, {0xFF, 0xFF, 0xFF, 0x7F});
                return false;
            case ChatFault::SlowDrip:
                Write(link, {0x10, 0x00});
                link.muted = true;
                return false;
            case ChatFault::Flood:
            case ChatFault::Burst:
                // Flood and Burst differ only in the number of lines.
                link.floodLeft = fault == ChatFault::Flood ? kFloodLines : kBurstLines;
                TopUpFlood(link);
                return true;
            case ChatFault::Silent:
                // Only the sending stops. Calls are still read and handled, so a logon here counts
                // in LogonCount although its answer never leaves.
                link.muted = true;
                return true;
            default:
                // Full, for one, joins like a healthy server and shows only at the logon, where no
                // channel is given.
                return true;
        }
    }

    void Refuse(Link& link, std::string_view reason) {
        Write(link, eng::RpcFrame::Refuse(reason));
        link.closeAfterWrite = true;
    }

    static const char* NetManagerVersion() { return NetManager::kVersionText; }

    bool IsCommunity(std::size_t server) const { return server != guildServer; }

    // Numbers the channels across the servers without overlap: server 0 has 1 to MAX_ROOM, server
    // 1 begins at MAX_ROOM + 1.
    std::int64_t FirstChannel(std::size_t server) const {
        return static_cast<std::int64_t>(server) * RoomDefine::MAX_ROOM + 1;
    }

    // Counted from the links each time, so there is no tally to mend when a link closes, moves or
    // is signed off.
    std::size_t RoomCount(std::size_t server, std::int64_t room) const {
        std::size_t count = 0;
        for (const auto& [id, link] : links) {
            count += link->server == server && link->loggedOn && link->room == room ? 1 : 0;
        }
        return count;
    }

    // Gives ids rather than links: Send looks each one up again, so a member dropped halfway
    // through a relay does no harm. The sender is among them.
    std::vector<eng::HostID> RoomMembers(std::size_t server, std::int64_t room) const {
        std::vector<eng::HostID> members;
        for (const auto& [id, link] : links) {
            if (link->server == server && link->loggedOn && link->room == room) {
                members.push_back(id);
            }
        }
        return members;
    }

    // The sender's rate: false (the line dropped) past its burst and rate; closed after too many in a row.
    bool Paced(Link& link) {
        // The tokens belong to the account, while the run of dropped lines below is counted for
        // this link alone.
        Pace& pace = Refilled(link.userNo);
        if (pace.tokens >= 1.0) {
            pace.tokens -= 1.0;
            link.droppedInRow = 0;
            return true;
        }
        ++link.droppedInRow;
        Warn(ChatDrop::OverRate, Named(link) + ": a line past the sender's rate was dropped");
        if (link.droppedInRow >= limits.droppedBeforeClose) {
            Warn(ChatDrop::OverRate, Named(link) + " closed: " + std::to_string(link.droppedInRow) +
                                         " lines in a row past its rate");
            Write(link, eng::RpcFrame::CloseFrame("too many lines: the sender is over its rate"));
            link.closeAfterWrite = true;
            // Signed off at once, so that the link no longer counts in its room or gets lines
            // while its close frame is still on the way.
            link.loggedOn = false;
        }
        return false;
    }

    // Brings an account's tokens up to now and returns its entry. With a burst of 10 and 2 lines a
    // second, 3 tokens left at 5.0 s are 3 + 2.5 * 2 = 8 at 7.5 s, and 10 from 8.5 s on. The
    // reference holds until ForgetPaces erases the entry.
    Pace& Refilled(std::uint64_t userNo) {
        const double now = Now();
        // Only a new account starts with a full burst; an entry that exists is left as it is.
        const auto [it, made] = paces.try_emplace(userNo, Pace{limits.lineBurst, now});
        Pace& pace = it->second;
        pace.tokens = std::min(limits.lineBurst, pace.tokens + (now - pace.at) * limits.linesPerSecond);
        pace.at = now;
        return pace;
    }

    // Past the account's bound of links signed on at once, its oldest is let go: the newest is the one a
    // client just made (after a network change the old ones may stay half open for minutes).
    void BoundLinks(std::uint64_t userNo) {
        std::vector<std::shared_ptr<Link>> signedOn;
        for (const auto& [id, link] : links) {
            if (link->loggedOn && link->userNo == userNo && !link->closed) {
                // Holds the link itself, because the Write below can close it and take it out of
                // the map.
                signedOn.push_back(link);
            }
        }
        std::sort(signedOn.begin(), signedOn.end(),
                  [](const auto& a, const auto& b) { return a->loggedOnOrder < b->loggedOnOrder; });
        // Written as a sum because size() minus the bound would wrap round when there are fewer
        // links than the bound. With 5 links and a bound of 3, i runs over 0 and 1, the two
        // oldest.
        for (std::size_t i = 0; i + limits.linksPerAccount < signedOn.size(); ++i) {
            Link& oldest = *signedOn[i];
            Warn(ChatDrop::AccountLinks, Named(oldest) + " released: the account signed on a link past its " +
                                             std::to_string(limits.linksPerAccount));
            Write(oldest, eng::RpcFrame::CloseFrame("the account signed on again elsewhere"));
            oldest.closeAfterWrite = true;
            // Without this the link would count again at the account's next logon, although it is
            // already on its way out.
            oldest.loggedOn = false;
        }
    }

    // The rates of accounts without a link whose tokens are full again are forgotten.
    void ForgetPaces() {
        std::set<std::uint64_t> signedOn;
        for (const auto& [id, link] : links) {
            if (link->loggedOn) {
                signedOn.insert(link->userNo);
            }
        }
        const double now = Now();
        // Nothing is lost by forgetting a full entry, since Refilled makes a full one for an
        // account it does not know. The refill is only worked out here, not stored.
        std::erase_if(paces, [&](const auto& entry) {
            const Pace& pace = entry.second;
            return !signedOn.contains(entry.first) &&
                   pace.tokens + (now - pace.at) * limits.linesPerSecond >= limits.lineBurst;
        });
    }

    // Adds a relayed line and lets the oldest go past heldLines. lineBytes moves with both steps,
    // and the front's size must be read before it is popped.
    void Keep(Line line) {
        lineBytes += LineBytes(line);
        lines.push_back(std::move(line));
        while (lines.size() > limits.heldLines) {
            lineBytes -= LineBytes(lines.front());
            lines.pop_front();
        }
    }

    // An estimate from the text lengths, not the memory reserved. It must give the same number
    // when a line is added and when it is dropped, so held lines must not be changed.
    static std::size_t LineBytes(const Line& line) {
        return sizeof(Line) + line.nick_name.size() + line.chat.size() + line.user_seq.size() +
               line.chat_dt.size();
    }

    // Sets the stub's handlers, which run inside Take with the mutex held and current set. They
    // return true even when they refuse, because a call that is not handled is reported as
    // unknown.
    void InstallHandlers() {
        const eng::RmiContext reliable = eng::RmiContext::ReliableSend();
        stub.RequestLogon = [this, reliable](eng::HostID remote, const eng::RmiContext&,
                                             const std::string& authkey, std::int64_t roomId,
                                             const std::string& sessionKey) {
            Link& link = *current;
            std::optional<std::uint64_t> userNo;
            if (authkey == secrets.password) {
                if (auto plain = AES256Cipher::AES_decrypt(sessionKey, secrets.key, secrets.iv)) {
                    // Without a session check nobody can log on. A wrong password, a key that does
                    // not decipher and an unknown session all get the same PacketError, and the
                    // link may try again until its deadline.
                    userNo = check ? check(*plain) : std::nullopt;
                }
            }
            if (!userNo) {
                proxy.ResponseLogon(remote, reliable, ChatResultCode::PacketError, 0);
                return true;
            }
            // Stays -1 when no channel is found, which is how the answer below says that the
            // server is full.
            std::int64_t room = -1;
            if (!IsCommunity(link.server)) {
                if (roomId <= 0) {
                    proxy.ResponseLogon(remote, reliable, ChatResultCode::ERROR_ROOM_ID_INVALID, 0);
                    return true;
                }
                // A guild's room is its members': the room the client names is checked, never taken.
                if (!gradeCheck || gradeCheck(*userNo, roomId) == 0) {
                    Warn(ChatDrop::NotMember, "account " + std::to_string(*userNo) +
                                                  " is no member of guild " + std::to_string(roomId) +
                                                  "; its logon to the guild's room is refused");
                    proxy.ResponseLogon(remote, reliable, ChatResultCode::ERROR_ROOM_ID_INVALID, 0);
                    return true;
                }
                room = roomId;
            } else if (faults[link.server] != ChatFault::Full) {
                const std::int64_t first = FirstChannel(link.server);
                // The first channel with a free place is taken, so channels fill from the lowest
                // up; on a community server the room the client asked for is not looked at.
                for (std::int64_t channel = first; channel < first + RoomDefine::MAX_ROOM; ++channel) {
                    if (RoomCount(link.server, channel) < RoomDefine::MAX_ROOM_USER) {
                        room = channel;
                        break;
                    }
                }
            }
            if (room == -1) {
                // The result is OK and only the room of -1 tells the client that there was no
                // place. The link is not signed on.
                proxy.ResponseLogon(remote, reliable, ChatResultCode::OK, -1);
                return true;
            }
            link.loggedOn = true;
            link.userNo = *userNo;
            link.room = room;
            // Set before BoundLinks, which counts this link too and sorts by this number; as the
            // highest it is the last to be let go.
            link.loggedOnOrder = ++logonsSoFar;
            // Called for its side effect: it makes the account's entry now, and a second logon
            // finds the old tokens instead of a full burst.
            Refilled(*userNo);
            BoundLinks(*userNo);
            ++logons[link.server];
            proxy.ResponseLogon(remote, reliable, ChatResultCode::OK, room);
            for (const ChatNotice& notice : notices) {
                proxy.ResponseNotice(remote, reliable, notice.notice, notice.interval, notice.popup,
                                     notice.page);
            }
            return true;
        };
        stub.RequestChannelChange = [this, reliable](eng::HostID remote, const eng::RmiContext&,
                                                     std::int64_t roomId) {
            Link& link = *current;
            if (!link.loggedOn || !IsCommunity(link.server)) {
                proxy.ResponseChannelChange(remote, reliable, ChatResultCode::PacketError, roomId);
                return true;
            }
            const std::int64_t first = FirstChannel(link.server);
            // With MAX_ROOM channels a server, server 1 takes MAX_ROOM + 1 to 2 * MAX_ROOM and
            // refuses the numbers of the other servers.
            if (roomId < first || roomId >= first + RoomDefine::MAX_ROOM) {
                proxy.ResponseChannelChange(remote, reliable, ChatResultCode::ERROR_ROOM_ID_INVALID, roomId);
                return true;
            }
            // The link's own channel is exempt, because the count includes the link itself and a
            // full channel would refuse a member who asks to stay.
            if (roomId != link.room && RoomCount(link.server, roomId) >= RoomDefine::MAX_ROOM_USER) {
                proxy.ResponseChannelChange(remote, reliable, ChatResultCode::ERROR_ROOM_USER_MAX, roomId);
                return true;
            }
            link.room = roomId;
            proxy.ResponseChannelChange(remote, reliable, ChatResultCode::OK, roomId);
            return true;
        };
        stub.RequestChat = [this, reliable](eng::HostID, const eng::RmiContext&,
                                            const std::string& /*claimed nickname*/, std::uint8_t chat_type,
                                            std::uint8_t get_type, const std::string& chat,
                                            std::int32_t index, const std::string& user_seq,
                                            std::int32_t card_index, const std::string& chat_dt) {
            Link& link = *current;
            // The logon is checked first because the rate is kept by account. The rate comes
            // before the other checks, so a line that is dropped for its size or text has still
            // used a token. The sender gets no chat answer for a dropped line.
            if (!link.loggedOn || !Paced(link)) {
                return true;
            }
            // This is the size of the whole call, not of its text alone.
            if (currentBytes > limits.maxLineBytes) {
                Warn(ChatDrop::OverSize, Named(link) + ": a line of " + std::to_string(currentBytes) +
                                             " bytes, past the bound of " +
                                             std::to_string(limits.maxLineBytes) + ", was dropped");
                return true;
            }
            const auto type = static_cast<NChatType>(chat_type);
            if (type == NChatType::Tip || type == NChatType::Notice || !eng::EnumIsDefined(type)) {
                Warn(ChatDrop::SystemLine, "a client sent a line of type " + std::to_string(chat_type) +
                                               "; system lines come from the servers only");
                return true;
            }
            // A forbidden word does not drop the line; Starred masks it further down. The other
            // faults do.
            if (const NPlayerTextFault fault = texts.Check(NPlayerTextKind::Chat, chat);
                fault != NPlayerTextFault::None && fault != NPlayerTextFault::BadWord) {
                Warn(ChatDrop::BadLine, "a client's line was dropped: " + eng::EnumToString(fault));
                return true;
            }
            // A gain is announced for what the account gained, once each; the client's word is not taken.
            if ((type == NChatType::GainItem || type == NChatType::GainCard) &&
                (index < 0 || !gainCheck ||
                 !gainCheck(link.userNo, type, static_cast<std::uint32_t>(index)))) {
                Warn(ChatDrop::UnheldGain, Named(link) + ": a " + eng::EnumToString(type) + " line for row " +
                                               std::to_string(index) +
                                               ", which the account did not just gain, was dropped");
                return true;
            }
            // The sender is who signed on, whatever the line claims: its number and its own nickname.
            const std::string nick = nickCheck ? nickCheck(link.userNo) : std::string();
            const std::string said = texts.Starred(NPlayerTextKind::Chat, chat);
            // Keeps user_seq as the client claimed it, while the relay below carries the number of
            // the account that signed on.
            Keep({link.server, link.room, nick, chat_type, said, index, user_seq, chat_dt});
            const std::vector<eng::HostID> members = RoomMembers(link.server, link.room);
            proxy.ResponseChat(members, reliable, nick, chat_type, get_type, said, index,
                               std::to_string(link.userNo), card_index, chat_dt);
            return true;
        };
        stub.RequestNotice = [this](eng::HostID, const eng::RmiContext&, const std::string&, std::int32_t,
                                    const std::string&, const std::string&, const std::string&) {
            Warn(ChatDrop::SystemLine, "a client sent a notice; notices come from the servers only");
            return true;
        };
        stub.RequestUserDeportation = [this, reliable](eng::HostID remote, const eng::RmiContext&,
                                                       const std::string& userNo) {
            // Only the guild's master or sub-master may expel, on the guild server, in the guild's own room.
            Link& link = *current;
            constexpr std::int32_t kMaster = 1;
            constexpr std::int32_t kSubMaster = 2;
            // Grade 0 stands for no right at all: not signed on, not on the guild server, or no
            // grade check set. The room is the one checked at the logon, so a master has power in
            // his own guild only.
            const std::int32_t grade = link.loggedOn && !IsCommunity(link.server) && gradeCheck
                                           ? gradeCheck(link.userNo, link.room)
                                           : 0;
            if (grade != kMaster && grade != kSubMaster) {
                proxy.ResponseDeportation(remote, reliable, ChatResultCode::PacketError);
                return true;
            }
            // Recorded for Deportations once the right is proven, even when the member has no link
            // in the room.
            deportations.push_back({link.room, userNo});
            // The answer is the expelled member's notice: it goes to that member's connections in the room,
            // never back to the one who expelled (whose client would take itself for expelled).
            std::vector<eng::HostID> expelled;
            for (const eng::HostID member : RoomMembers(link.server, link.room)) {
                const auto found = links.find(member);
                // Compared as text, so "42" finds account 42 and "042" finds nobody.
                if (found != links.end() && std::to_string(found->second->userNo) == userNo) {
                    expelled.push_back(member);
                }
            }
            if (!expelled.empty()) {
                proxy.ResponseDeportation(expelled, reliable, ChatResultCode::OK);
            }
            return true;
        };
    }
};

ChatServer::ChatServer(ChatLogonSecrets secrets, SessionCheck check)
    : ChatServer(std::move(secrets), std::move(check), Limits{}) {}

ChatServer::ChatServer(ChatLogonSecrets secrets, SessionCheck check, Limits limits)
    : m_Impl(std::make_unique<Impl>(std::move(secrets), std::move(check), limits)) {
    // Both must point at the host, and the handlers must be in place, before Start lets the first
    // byte in.
    m_Impl->stub.m_core = m_Impl.get();
    m_Impl->proxy.m_core = m_Impl.get();
    m_Impl->InstallHandlers();
}

// Destroying a std::thread that is still joinable ends the program, so the loop is stopped and
// joined first.
ChatServer::~ChatServer() {
    Stop();
}

// Opens the listeners, then starts the loop's thread; false when an address does not parse or no
// common port was found in 8 tries. One object serves one start, since stopping is not set back
// after Stop.
bool ChatServer::Start(std::vector<std::string> communityAddresses, std::string guildAddress) {
    Impl& impl = *m_Impl;
    std::vector<std::string> addresses = std::move(communityAddresses);
    addresses.push_back(std::move(guildAddress));
    // The first listener takes a port from the system; the others must get the same one on their addresses.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Each try begins afresh. If the system gives 40001 for the first address and 40001 is
        // taken on the second, both are given up and the next try asks for a new port.
        impl.acceptors.clear();
        std::uint16_t port = 0;
        bool ok = true;
        for (const std::string& address : addresses) {
            asio::error_code error;
            const asio::ip::address ip = asio::ip::make_address(address, error);
            if (error) {
                return false;
            }
            auto acceptor = std::make_unique<asio::ip::tcp::acceptor>(impl.io);
            const asio::ip::tcp::endpoint endpoint(ip, port);
            acceptor->open(endpoint.protocol(), error);
            if (!error) {
                // Lets the bind succeed while old connections on the port are still in TIME_WAIT.
                acceptor->set_option(asio::ip::tcp::acceptor::reuse_address(true), error);
                acceptor->bind(endpoint, error);
            }
            if (!error) {
                acceptor->listen(asio::socket_base::max_listen_connections, error);
            }
            if (error) {
                ok = false;
                break;
            }
            if (port == 0) {
                port = acceptor->local_endpoint().port();
            }
            impl.acceptors.push_back(std::move(acceptor));
        }
        if (ok) {
            impl.port = port;
            break;
        }
    }
    // A failed try breaks off before its acceptor is added, so fewer listeners than addresses
    // means that the last try failed too.
    if (impl.acceptors.size() != addresses.size()) {
        impl.acceptors.clear();
        return false;
    }
    impl.guildServer = addresses.size() - 1;
    // Sized and cleared here, so a fault set before Start has no effect.
    impl.faults.assign(addresses.size(), ChatFault::None);
    impl.logons.assign(addresses.size(), 0);
    impl.acceptRetries.clear();
    for (std::size_t server = 0; server < impl.acceptors.size(); ++server) {
        // The timer must exist before Accept, whose handler finds it by index. No lock is needed
        // yet, because the loop's thread starts only at the end.
        impl.acceptRetries.push_back(std::make_unique<asio::steady_timer>(impl.io));
        impl.Accept(server);
    }
    impl.Sweep();
    impl.work.emplace(asio::make_work_guard(impl.io));
    impl.thread = std::thread([&impl] { impl.io.run(); });
    return true;
}

void ChatServer::Stop() {
    Impl& impl = *m_Impl;
    // Makes a second Stop, or one without a Start, do nothing; the destructor relies on it.
    if (!impl.thread.joinable()) {
        return;
    }
    // asio's sockets and timers may not be used from two threads at once, so the closing is done
    // on the loop's own thread.
    asio::post(impl.io, [&impl] {
        std::lock_guard lock(impl.mutex);
        impl.stopping = true;
        impl.sweep.cancel();
        for (auto& retry : impl.acceptRetries) {
            retry->cancel();
        }
        impl.warnings.FlushAll();
        for (auto& acceptor : impl.acceptors) {
            if (acceptor) {
                asio::error_code ignored;
                acceptor->close(ignored);
            }
        }
        // A copy, because Close erases from the map that is being walked; its shared_ptrs also
        // keep each link alive through its Close.
        const auto links = impl.links;
        for (const auto& [id, link] : links) {
            impl.Close(*link);
        }
    });
    // Every socket closed on the servers' own thread, its handlers end with an error and nothing is left to
    // run: the thread ends by itself, and no socket outlives the loop it belongs to.
    impl.work.reset();
    impl.thread.join();
}

// Read without the lock, as only Start writes it, before the loop's thread runs.
std::uint16_t ChatServer::Port() const {
    return m_Impl->port;
}

std::size_t ChatServer::GuildServer() const {
    return m_Impl->guildServer;
}

// Takes effect from the next logon on; links already signed on get nothing until SendNotice is
// used.
void ChatServer::SetNotices(std::vector<ChatNotice> notices) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->notices = std::move(notices);
}

// A missing file is a success with no notices. A file that does not read sets error and leaves the
// notices as they were.
bool ChatServer::ReadNotices(const std::string& samples, std::string& error) {
    const std::string path = (std::filesystem::path(samples) / "ChatServer" / "Notices.json").string();
    if (!std::filesystem::exists(path)) {
        // A sample folder without notices: the servers push none.
        SetNotices({});
        return true;
    }
    const std::optional<std::string> text = eng::Files::ReadAll(path);
    NoticeFile file;
    if (!text || !eng::JsonCodec::Decode(*text, file)) {
        error = "the sample chat notices " + path + " do not read";
        return false;
    }
    SetNotices(std::move(file.notices));
    return true;
}

// Works on links that join afterwards, except Full, which is looked up at each logon. An index
// past the last server is ignored.
void ChatServer::SetFault(std::size_t server, ChatFault fault) {
    std::lock_guard lock(m_Impl->mutex);
    if (server < m_Impl->faults.size()) {
        m_Impl->faults[server] = fault;
    }
}

// Closes one server's listener and links and returns only when that is done. It waits for the
// loop, so the loop must be running, and a call from the loop's own thread would wait for ever.
void ChatServer::StopServer(std::size_t server) {
    Impl& impl = *m_Impl;
    std::promise<void> done;
    auto finished = done.get_future();
    asio::post(impl.io, [&impl, server, &done] {
        std::lock_guard lock(impl.mutex);
        if (server < impl.acceptors.size() && impl.acceptors[server]) {
            asio::error_code ignored;
            impl.acceptors[server]->close(ignored);
        }
        const auto links = impl.links;
        for (const auto& [id, link] : links) {
            if (link->server == server) {
                impl.Close(*link);
            }
        }
        done.set_value();
    });
    // The posted work refers to done on this stack, so returning earlier would leave it a dead
    // reference.
    finished.wait();
}

// Returns before the notice is sent, which is why the notice is copied into the posted work. It
// reaches those signed on at that moment on all the servers and is not kept for later logons.
void ChatServer::SendNotice(const ChatNotice& notice) {
    Impl& impl = *m_Impl;
    asio::post(impl.io, [&impl, notice] {
        std::lock_guard lock(impl.mutex);
        // The ids are gathered first because sending may close a slow link and change the map.
        std::vector<eng::HostID> signedOn;
        for (const auto& [id, link] : impl.links) {
            if (link->loggedOn) {
                signedOn.push_back(id);
            }
        }
        impl.proxy.ResponseNotice(signedOn, eng::RmiContext::ReliableSend(), notice.notice, notice.interval,
                                  notice.popup, notice.page);
    });
}

void ChatServer::SetNickNameCheck(NickNameCheck check) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->nickCheck = std::move(check);
}

void ChatServer::SetForbiddenWords(const std::vector<std::string>& words) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->texts.SetForbiddenWords(words);
}

void ChatServer::SetGuildGradeCheck(GuildGradeCheck check) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->gradeCheck = std::move(check);
}

std::vector<ChatServer::Deportation> ChatServer::Deportations() const {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->deportations;
}

// A copy, oldest first, of at most heldLines lines; older ones have been let go.
std::vector<ChatServer::Line> ChatServer::Lines() const {
    std::lock_guard lock(m_Impl->mutex);
    return {m_Impl->lines.begin(), m_Impl->lines.end()};
}

void ChatServer::SetGainCheck(GainCheck check) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->gainCheck = std::move(check);
}

// A snapshot under one lock. queuedBytes is the sum over the links open now, mostQueuedBytes the
// peak of a single link: two links with 300 bytes each can give 600 and 300.
ChatServer::Held ChatServer::HeldNow() const {
    std::lock_guard lock(m_Impl->mutex);
    Held held;
    for (const auto& [id, link] : m_Impl->links) {
        held.queuedBytes += link->queuedBytes;
    }
    held.mostQueuedBytes = m_Impl->mostQueued;
    held.lines = m_Impl->lines.size();
    held.lineBytes = m_Impl->lineBytes;
    held.links = m_Impl->links.size();
    return held;
}

std::uint64_t ChatServer::Count(ChatDrop kind) const {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->warnings.Total(eng::EnumToString(kind));
}

// Counts successful logons, so a link that logs on twice counts twice and one that leaves is not
// taken off.
std::size_t ChatServer::LogonCount(std::size_t server) const {
    std::lock_guard lock(m_Impl->mutex);
    return server < m_Impl->logons.size() ? m_Impl->logons[server] : 0;
}

// One entry per signed-on link in the order of their ids, so a room with three links appears three
// times.
std::vector<std::int64_t> ChatServer::Rooms(std::size_t server) const {
    std::lock_guard lock(m_Impl->mutex);
    std::vector<std::int64_t> rooms;
    for (const auto& [id, link] : m_Impl->links) {
        if (link->server == server && link->loggedOn) {
            rooms.push_back(link->room);
        }
    }
    return rooms;
}

}  // namespace testing_chatserver

#pragma once

#include "engine/core/CountedWarnings.h"

#include <httplib.h>
// netdb.h (through httplib) defines NO_DATA, the name of a result code that a later source of the same unity
// batch declares.
#undef NO_DATA

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <set>
#include <string>

namespace testing_gameserver {

// An HTTP server of the stand-ins that a careless or hostile peer cannot hold: one request a connection, read
// under a deadline counted from the accept (the library's own read timeout starts again at every byte, so a
// peer sending a byte a second held a worker for ever), a body over the limit refused with 413 from its
// declared length before a byte of it is read, a body without a declared length refused with 411, ranges
// served only on a file's answer and only a few, and a bounded pool of workers whose queue sheds its oldest
// connection past its bound. Stop lets go of every
// connection at once, so that a stop ends the process whatever the peers do.
class GuardedHttpServer : public httplib::Server {
public:
    struct Limits {
        // The largest body taken. The client's largest request (a store purchase with its receipt and
        // signature, or a sale or troop list at the inventory's 200) is a few kilobytes enciphered.
        std::size_t bodyBytes = 256 * 1024;
        // The request line and headers together.
        std::size_t headerBytes = 64 * 1024;
        // From the accept to the last byte of the request.
        std::chrono::milliseconds requestDeadline{5000};
        // From the request read to the last byte of the answer (a bundle to a slow reader).
        std::chrono::milliseconds answerDeadline{60000};
        std::size_t workers = 64;
        // Accepted connections not yet served (their requests gathering, or whole and waiting for a
        // worker), and the bytes they hold together; past either the one that waited longest is closed. The
        // count is kept within a quarter of the process's descriptor table (256 under 1,024).
        std::size_t queued = 1024;
        std::size_t heldBytes = 32 * 1024 * 1024;
        // The same for each peer (a source address): past its count its own oldest goes, so that one peer's
        // idle or endless connections never push out another's. Many real clients share an address (every
        // client on this machine comes from 127.0.0.1, 200 walks at once among them), each with a request or
        // two gathering for a few milliseconds: 256 holds them with room.
        std::size_t peerQueued = 256;
        // The workers one peer's requests hold at once (a slow or absent reader keeps its worker up to the
        // answer's deadline): its other requests wait while other peers' are served.
        std::size_t peerWorkers = 16;
        // The ranges a file's answer serves; past them, or overlapping, the whole answer is sent once.
        std::size_t ranges = 4;
    };

    // `name` heads the counted warnings ("game stand-in", "resource host").
    explicit GuardedHttpServer(const std::string& name, Limits limits);
    explicit GuardedHttpServer(const std::string& name) : GuardedHttpServer(name, Limits{}) {}
    ~GuardedHttpServer() override;

    // Binds to the host's port (0: a free one) with a wide queue of connections not yet accepted; the port,
    // or -1 when it cannot. The library listens with a queue of 5, so that a burst of connections, or an
    // accepting thread a busy machine runs late, met refused handshakes and a second's retry each.
    int Bind(const std::string& host, int port);
    // Serves on the bound socket until Stop, on the calling thread. The library's accept loop ends at an
    // accept error other than a full descriptor table or an interrupt (closing the socket), which left a
    // stand-in up but deaf: the socket is bound again on its port and served again, the warning naming it,
    // the tries spaced up to a second apart while the port cannot be had.
    void Listen();
    // Closes every connection being served and stops listening; the workers end at once. Before the listening
    // thread runs as well: that thread then ends as it starts.
    void Stop();
    const Limits& GetLimits() const { return m_Limits; }
    // Whether an answer serves the ranges a request asks: a GET's (or HEAD's) up to `most` of them, apart
    // and rising; never a POST's, whose answer is a result of its own and is sent whole (1,000 ranges made a
    // 3 KB request a 3.87 MB answer).
    static bool RangesServed(const std::string& method, const httplib::Ranges& ranges, std::size_t most);
    // Requests refused for their body's size, and connections closed at their deadline or shed.
    std::uint64_t RefusedBodies() const { return Counted(m_TooLarge); }
    std::uint64_t ClosedSlow() const { return Counted(m_Slow); }
    std::uint64_t Shed() const { return Counted(m_Shed) + Counted(m_PeerShed); }
    // Connections of one peer closed past that peer's own bound (counted in Shed too).
    std::uint64_t ShedOfPeer() const { return Counted(m_PeerShed); }
    // How often the listening socket was lost and bound again.
    std::uint64_t Relistened() const { return Counted(m_Relisten); }
    // A warning a handler's peer sets off, counted with the server's own (`kind` a fixed name, `text` the
    // first one's words, its cause included).
    void Warn(const std::string& kind, const std::string& text);
    std::uint64_t WarningCount(const std::string& kind) const { return Counted(kind); }

private:
    class Pool;
    class DeadlineStream;
    bool process_and_close_socket(socket_t sock) override;
    // One whole request (its bytes as gathered) answered on the calling worker, then the connection closed.
    void Serve(socket_t sock, std::chrono::steady_clock::time_point accepted, std::string gathered,
               bool continued);
    httplib::Server::HandlerResponse CheckDeclaredBody(const httplib::Request& request,
                                                       httplib::Response& response);

    Limits m_Limits;
    std::atomic<bool> m_Stopping{false};
    std::mutex m_Mutex;
    // The connections workers are serving, which Stop shuts.
    std::set<socket_t> m_Serving;
    // What a peer sets off, counted (the workers share it under its own lock); each kind is its text.
    void Note(const std::string& kind);
    std::uint64_t Counted(const std::string& kind) const;
    const std::string m_TooLarge;
    const std::string m_Slow;
    const std::string m_Shed;
    const std::string m_PeerShed;
    const std::string m_Relisten;
    // Where Bind bound (Listen binds there again), and what keeps a bind again from crossing a stop.
    std::string m_Host;
    int m_Port = -1;
    std::mutex m_ListenMutex;
    mutable std::mutex m_WarningsMutex;
    eng::CountedWarnings m_Warnings;
};

}  // namespace testing_gameserver

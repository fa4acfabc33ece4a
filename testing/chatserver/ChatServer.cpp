#include "testing/chatserver/ChatServer.h"

#include "client/model/social/tsChatData.h"
#include "client/net/packets/social/ChatC2S.h"
#include "client/net/packets/social/ChatS2C.h"
#include "client/data/AES256Cipher.h"
#include "client/wire/RoomDefine.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/rpc/RpcFrame.h"
#include "testing/gameserver/PlayerTexts.h"

#include <asio.hpp>

#include <array>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace testing_chatserver {
namespace {

struct NoticeFile {
    std::vector<ChatNotice> notices;
    ENG_RECORD(NoticeFile, ENG_FIELD(notices))
};

}  // namespace

struct ChatServer::Impl : eng::RpcHost {
    struct Link : std::enable_shared_from_this<Link> {
        Link(Impl& impl, std::size_t server, asio::ip::tcp::socket socket)
            : impl(impl), server(server), socket(std::move(socket)) {}

        Impl& impl;
        std::size_t server;
        asio::ip::tcp::socket socket;
        eng::HostID id = eng::HostID_None;
        std::vector<std::uint8_t> hello;
        bool joined = false;
        eng::RpcFrame::Splitter splitter;
        std::uint32_t taken = 0;
        bool loggedOn = false;
        std::uint64_t userNo = 0;
        std::int64_t room = 0;
        std::array<std::uint8_t, 8192> buffer{};
        std::deque<std::vector<std::uint8_t>> writes;
        bool writing = false;
        bool closeAfterWrite = false;
        bool closed = false;
        // A dripping server sends nothing after its half frame.
        bool muted = false;
    };

    Impl(ChatLogonSecrets secrets, SessionCheck check)
        : secrets(std::move(secrets)), check(std::move(check)) {}

    ChatLogonSecrets secrets;
    SessionCheck check;
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    std::vector<std::unique_ptr<asio::ip::tcp::acceptor>> acceptors;
    std::vector<ChatFault> faults;
    std::vector<std::size_t> logons;
    std::size_t guildServer = 0;
    std::uint16_t port = 0;
    std::map<eng::HostID, std::shared_ptr<Link>> links;
    eng::HostID nextId = 2;
    std::vector<ChatNotice> notices;
    std::vector<Line> lines;
    GuildGradeCheck gradeCheck;
    NickNameCheck nickCheck;
    testing_gameserver::PlayerTexts texts;
    std::vector<Deportation> deportations;
    ChatC2S::Stub stub;
    ChatS2C::Proxy proxy;
    Link* current = nullptr;
    mutable std::mutex mutex;

    bool Send(std::span<const eng::HostID> remotes, const eng::RmiContext&, const eng::RpcMessage& message,
              std::string_view, eng::RmiID) override {
        for (eng::HostID remote : remotes) {
            auto it = links.find(remote);
            if (it != links.end() && !it->second->closed) {
                Write(*it->second, eng::RpcFrame::MessageFrame(it->second->taken, message.Bytes()));
            }
        }
        return true;
    }

    void ReportWarning(std::string_view text) override { eng::Log::Warning("chat stand-in: {}", text); }

    void Write(Link& link, std::vector<std::uint8_t> bytes) {
        if (link.muted) {
            return;
        }
        link.writes.push_back(std::move(bytes));
        WriteNext(link.shared_from_this());
    }

    void WriteNext(const std::shared_ptr<Link>& link) {
        if (link->writing || link->closed) {
            return;
        }
        if (link->writes.empty()) {
            if (link->closeAfterWrite) {
                Close(*link);
            }
            return;
        }
        link->writing = true;
        asio::async_write(link->socket, asio::buffer(link->writes.front()),
                          [this, link](const asio::error_code& error, std::size_t) {
                              std::lock_guard lock(mutex);
                              link->writing = false;
                              if (!link->writes.empty()) {
                                  link->writes.pop_front();
                              }
                              if (error) {
                                  Close(*link);
                                  return;
                              }
                              WriteNext(link);
                          });
    }

    void Close(Link& link) {
        if (link.closed) {
            return;
        }
        link.closed = true;
        asio::error_code ignored;
        link.socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        link.socket.close(ignored);
        links.erase(link.id);
    }

    void Accept(std::size_t server) {
        acceptors[server]->async_accept(
            [this, server](const asio::error_code& error, asio::ip::tcp::socket socket) {
                std::lock_guard lock(mutex);
                if (error || !acceptors[server]) {
                    return;
                }
                auto link = std::make_shared<Link>(*this, server, std::move(socket));
                link->id = nextId++;
                links[link->id] = link;
                Read(link);
                Accept(server);
            });
    }

    void Read(const std::shared_ptr<Link>& link) {
        link->socket.async_read_some(asio::buffer(link->buffer),
                                     [this, link](const asio::error_code& error, std::size_t n) {
                                         std::lock_guard lock(mutex);
                                         if (link->closed) {
                                             return;
                                         }
                                         if (error) {
                                             Close(*link);
                                             return;
                                         }
                                         Take(*link, std::span<const std::uint8_t>(link->buffer.data(), n));
                                         if (!link->closed) {
                                             Read(link);
                                         }
                                     });
    }

    void Take(Link& link, std::span<const std::uint8_t> bytes) {
        if (!link.joined) {
            const std::size_t need = eng::RpcFrame::kHelloBytes - link.hello.size();
            const std::size_t part = std::min(need, bytes.size());
            link.hello.insert(link.hello.end(), bytes.begin(),
                              bytes.begin() + static_cast<std::ptrdiff_t>(part));
            bytes = bytes.subspan(part);
            if (link.hello.size() < eng::RpcFrame::kHelloBytes) {
                return;
            }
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
            ++link.taken;
            eng::RpcReceivedMessage received;
            received.remoteHostID = link.id;
            received.message = eng::RpcMessage(std::move(frame->call));
            current = &link;
            if (!stub.ProcessReceivedMessage(received, nullptr)) {
                ReportWarning("a call no chat server knows");
            }
            current = nullptr;
            if (link.closed) {
                return;
            }
            Write(link, eng::RpcFrame::TakenFrame(link.taken));
        }
        if (link.splitter.Error() != eng::RpcErrorType::Ok) {
            Write(link, eng::RpcFrame::CloseFrame(link.splitter.ErrorText()));
            link.closeAfterWrite = true;
        }
    }

    bool Join(Link& link) {
        const std::optional<eng::RpcGuid> version = eng::RpcFrame::ReadHello(link.hello);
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
            case ChatFault::Burst: {
                const int count = fault == ChatFault::Flood ? kFloodLines : kBurstLines;
                const eng::HostID to[] = {link.id};
                for (int i = 0; i < count; ++i) {
                    proxy.ResponseChat(to, eng::RmiContext::ReliableSend(), "flood", 0, 0,
                                       "line " + std::to_string(i), 0, "99", 0, "");
                }
                return true;
            }
            case ChatFault::Silent:
                link.muted = true;
                return true;
            default:
                return true;
        }
    }

    void Refuse(Link& link, std::string_view reason) {
        Write(link, eng::RpcFrame::Refuse(reason));
        link.closeAfterWrite = true;
    }

    static const char* NetManagerVersion() { return "3ae33249-ecc6-4980-bc5d-7b0a999c0739"; }

    bool IsCommunity(std::size_t server) const { return server != guildServer; }

    std::int64_t FirstChannel(std::size_t server) const {
        return static_cast<std::int64_t>(server) * RoomDefine::MAX_ROOM + 1;
    }

    std::size_t RoomCount(std::size_t server, std::int64_t room) const {
        std::size_t count = 0;
        for (const auto& [id, link] : links) {
            count += link->server == server && link->loggedOn && link->room == room ? 1 : 0;
        }
        return count;
    }

    std::vector<eng::HostID> RoomMembers(std::size_t server, std::int64_t room) const {
        std::vector<eng::HostID> members;
        for (const auto& [id, link] : links) {
            if (link->server == server && link->loggedOn && link->room == room) {
                members.push_back(id);
            }
        }
        return members;
    }

    void InstallHandlers() {
        const eng::RmiContext reliable = eng::RmiContext::ReliableSend();
        stub.RequestLogon = [this, reliable](eng::HostID remote, const eng::RmiContext&,
                                             const std::string& authkey, std::int64_t roomId,
                                             const std::string& sessionKey) {
            Link& link = *current;
            std::optional<std::uint64_t> userNo;
            if (authkey == secrets.password) {
                if (auto plain = AES256Cipher::AES_decrypt(sessionKey, secrets.key, secrets.iv)) {
                    userNo = check ? check(*plain) : std::nullopt;
                }
            }
            if (!userNo) {
                proxy.ResponseLogon(remote, reliable, ChatResultCode::PacketError, 0);
                return true;
            }
            std::int64_t room = -1;
            if (!IsCommunity(link.server)) {
                if (roomId <= 0) {
                    proxy.ResponseLogon(remote, reliable, ChatResultCode::ERROR_ROOM_ID_INVALID, 0);
                    return true;
                }
                room = roomId;
            } else if (faults[link.server] != ChatFault::Full) {
                const std::int64_t first = FirstChannel(link.server);
                for (std::int64_t channel = first; channel < first + RoomDefine::MAX_ROOM; ++channel) {
                    if (RoomCount(link.server, channel) < RoomDefine::MAX_ROOM_USER) {
                        room = channel;
                        break;
                    }
                }
            }
            if (room == -1) {
                proxy.ResponseLogon(remote, reliable, ChatResultCode::OK, -1);
                return true;
            }
            link.loggedOn = true;
            link.userNo = *userNo;
            link.room = room;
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
            if (roomId < first || roomId >= first + RoomDefine::MAX_ROOM) {
                proxy.ResponseChannelChange(remote, reliable, ChatResultCode::ERROR_ROOM_ID_INVALID, roomId);
                return true;
            }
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
            if (!link.loggedOn) {
                return true;
            }
            const auto type = static_cast<NChatType>(chat_type);
            if (type == NChatType::Tip || type == NChatType::Notice || !eng::EnumIsDefined(type)) {
                ReportWarning("a client sent a line of type " + std::to_string(chat_type) +
                              "; system lines come from the servers only");
                return true;
            }
            if (const NPlayerTextFault fault = texts.Check(NPlayerTextKind::Chat, chat);
                fault != NPlayerTextFault::None && fault != NPlayerTextFault::BadWord) {
                ReportWarning("a client's line was dropped: " + eng::EnumToString(fault));
                return true;
            }
            // The sender is who signed on, whatever the line claims: its number and its own nickname.
            const std::string nick = nickCheck ? nickCheck(link.userNo) : std::string();
            const std::string said = texts.Starred(NPlayerTextKind::Chat, chat);
            lines.push_back({link.server, link.room, nick, chat_type, said, index, user_seq, chat_dt});
            const std::vector<eng::HostID> members = RoomMembers(link.server, link.room);
            proxy.ResponseChat(members, reliable, nick, chat_type, get_type, said, index,
                               std::to_string(link.userNo), card_index, chat_dt);
            return true;
        };
        stub.RequestNotice = [this](eng::HostID, const eng::RmiContext&, const std::string&, std::int32_t,
                                    const std::string&, const std::string&, const std::string&) {
            ReportWarning("a client sent a notice; notices come from the servers only");
            return true;
        };
        stub.RequestUserDeportation = [this, reliable](eng::HostID remote, const eng::RmiContext&,
                                                       const std::string& userNo) {
            // Only the guild's master or sub-master may expel, on the guild server, in the guild's own room.
            Link& link = *current;
            constexpr std::int32_t kMaster = 1;
            constexpr std::int32_t kSubMaster = 2;
            const std::int32_t grade = link.loggedOn && !IsCommunity(link.server) && gradeCheck
                                           ? gradeCheck(link.userNo, link.room)
                                           : 0;
            if (grade != kMaster && grade != kSubMaster) {
                proxy.ResponseDeportation(remote, reliable, ChatResultCode::PacketError);
                return true;
            }
            deportations.push_back({link.room, userNo});
            // The answer is the expelled member's notice: it goes to that member's connections in the room,
            // never back to the one who expelled (whose client would take itself for expelled).
            std::vector<eng::HostID> expelled;
            for (const eng::HostID member : RoomMembers(link.server, link.room)) {
                const auto found = links.find(member);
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
    : m_Impl(std::make_unique<Impl>(std::move(secrets), std::move(check))) {
    m_Impl->stub.m_core = m_Impl.get();
    m_Impl->proxy.m_core = m_Impl.get();
    m_Impl->InstallHandlers();
}

ChatServer::~ChatServer() {
    Stop();
}

bool ChatServer::Start(std::vector<std::string> communityAddresses, std::string guildAddress) {
    Impl& impl = *m_Impl;
    std::vector<std::string> addresses = std::move(communityAddresses);
    addresses.push_back(std::move(guildAddress));
    // The first listener takes a port from the system; the others must get the same one on their addresses.
    for (int attempt = 0; attempt < 8; ++attempt) {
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
    if (impl.acceptors.size() != addresses.size()) {
        impl.acceptors.clear();
        return false;
    }
    impl.guildServer = addresses.size() - 1;
    impl.faults.assign(addresses.size(), ChatFault::None);
    impl.logons.assign(addresses.size(), 0);
    for (std::size_t server = 0; server < impl.acceptors.size(); ++server) {
        impl.Accept(server);
    }
    impl.work.emplace(asio::make_work_guard(impl.io));
    impl.thread = std::thread([&impl] { impl.io.run(); });
    return true;
}

void ChatServer::Stop() {
    Impl& impl = *m_Impl;
    if (!impl.thread.joinable()) {
        return;
    }
    asio::post(impl.io, [&impl] {
        std::lock_guard lock(impl.mutex);
        for (auto& acceptor : impl.acceptors) {
            if (acceptor) {
                asio::error_code ignored;
                acceptor->close(ignored);
            }
        }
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

std::uint16_t ChatServer::Port() const {
    return m_Impl->port;
}

std::size_t ChatServer::GuildServer() const {
    return m_Impl->guildServer;
}

void ChatServer::SetNotices(std::vector<ChatNotice> notices) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->notices = std::move(notices);
}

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

void ChatServer::SetFault(std::size_t server, ChatFault fault) {
    std::lock_guard lock(m_Impl->mutex);
    if (server < m_Impl->faults.size()) {
        m_Impl->faults[server] = fault;
    }
}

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
    finished.wait();
}

void ChatServer::SendNotice(const ChatNotice& notice) {
    Impl& impl = *m_Impl;
    asio::post(impl.io, [&impl, notice] {
        std::lock_guard lock(impl.mutex);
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

std::vector<ChatServer::Line> ChatServer::Lines() const {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->lines;
}

std::size_t ChatServer::LogonCount(std::size_t server) const {
    std::lock_guard lock(m_Impl->mutex);
    return server < m_Impl->logons.size() ? m_Impl->logons[server] : 0;
}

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

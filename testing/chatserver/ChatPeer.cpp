#include "testing/chatserver/ChatPeer.h"

#include "client/data/AES256Cipher.h"
#include "client/net/packets/social/ChatC2S.h"
#include "client/net/packets/social/ChatS2C.h"
#include "client/net/packets/social/NetManager.h"
#include "engine/rpc/RpcFrame.h"
#include "engine/rpc/RpcHost.h"

#include <asio.hpp>
#include <poll.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace testing_chatserver {

struct ChatPeer::Impl : eng::RpcHost {
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
    ChatC2S::Proxy proxy;
    ChatS2C::Stub stub;
    eng::RpcFrame::Splitter splitter;
    std::vector<std::uint8_t> answer;
    bool joined = false;
    bool closed = false;
    std::optional<std::pair<ChatResultCode, std::int64_t>> logon;
    std::vector<std::string> heard;
    std::size_t heardCount = 0;
    std::string reason;

    bool Send(std::span<const eng::HostID>, const eng::RmiContext&, const eng::RpcMessage& message,
              std::string_view, eng::RmiID) override {
        return Write(eng::RpcFrame::MessageFrame(0, message.Bytes()));
    }

    bool Write(std::span<const std::uint8_t> bytes) {
        if (closed || !socket.is_open()) {
            return false;
        }
        asio::error_code error;
        asio::write(socket, asio::buffer(bytes.data(), bytes.size()), error);
        if (error) {
            closed = true;
        }
        return !error;
    }

    // The server's answer to the hello: 0 and an id, or 1 and a reason.
    void TakeAnswer(std::span<const std::uint8_t>& bytes) {
        while (!joined && !closed && !bytes.empty()) {
            answer.push_back(bytes.front());
            bytes = bytes.subspan(1);
            if (answer[0] == 0 && answer.size() == 5) {
                joined = true;
            } else if (answer[0] != 0 && answer.size() >= 3 &&
                       answer.size() == 3u + (answer[1] | (answer[2] << 8))) {
                reason.assign(answer.begin() + 3, answer.end());
                closed = true;
            }
        }
    }

    void Take(std::span<const std::uint8_t> bytes) {
        TakeAnswer(bytes);
        splitter.Feed(bytes);
        while (auto payload = splitter.Next()) {
            const auto frame = eng::RpcFrame::Parse(*payload);
            if (!frame) {
                continue;
            }
            if (frame->kind == eng::RpcFrame::Kind::Close) {
                reason = frame->reason;
                closed = true;
            } else if (frame->kind == eng::RpcFrame::Kind::Message) {
                eng::RpcReceivedMessage received;
                received.remoteHostID = eng::HostID_Server;
                received.message = eng::RpcMessage(frame->call);
                stub.ProcessReceivedMessage(received, nullptr);
            }
        }
    }
};

ChatPeer::ChatPeer() : m_Impl(std::make_unique<Impl>()) {
    Impl& impl = *m_Impl;
    impl.proxy.m_core = &impl;
    impl.stub.m_core = &impl;
    impl.stub.ResponseLogon = [&impl](eng::HostID, const eng::RmiContext&, ChatResultCode result,
                                      std::int64_t room) {
        impl.logon = {result, room};
        return true;
    };
    impl.stub.ResponseChat = [&impl](eng::HostID, const eng::RmiContext&, const std::string&, std::uint8_t,
                                     std::uint8_t, const std::string& chat, std::int32_t, const std::string&,
                                     std::int32_t, const std::string&) {
        // A flood's peer keeps its first lines only, so that what is measured is the server.
        if (impl.heard.size() < kHeardKept) {
            impl.heard.push_back(chat);
        }
        ++impl.heardCount;
        return true;
    };
    impl.stub.ResponseNotice = [](auto&&...) { return true; };
    impl.stub.ResponseChannelChange = [](auto&&...) { return true; };
    impl.stub.ResponseDeportation = [](auto&&...) { return true; };
}

ChatPeer::~ChatPeer() {
    asio::error_code ignored;
    m_Impl->socket.close(ignored);
}

bool ChatPeer::Connect(const std::string& address, std::uint16_t port, bool hello) {
    Impl& impl = *m_Impl;
    asio::error_code error;
    const asio::ip::address ip = asio::ip::make_address(address, error);
    if (!error) {
        impl.socket.connect({ip, port}, error);
    }
    if (error) {
        impl.closed = true;
        return false;
    }
    impl.socket.set_option(asio::ip::tcp::no_delay(true), error);
    if (!hello) {
        return true;
    }
    const auto version = eng::RpcGuid::Parse(NetManager::kVersionText).value_or(eng::RpcGuid{});
    return impl.Write(eng::RpcFrame::Hello(version));
}

bool ChatPeer::SendRaw(std::span<const std::uint8_t> bytes) {
    return m_Impl->Write(bytes);
}

bool ChatPeer::Logon(const ChatLogonSecrets& secrets, std::int64_t room, const std::string& sessionKey) {
    const std::optional<std::string> sealed = AES256Cipher::AES_encrypt(sessionKey, secrets.key, secrets.iv);
    return sealed && m_Impl->proxy.RequestLogon(eng::HostID_Server, eng::RmiContext::ReliableSend(),
                                                secrets.password, room, *sealed);
}

bool ChatPeer::Chat(NChatType type, const std::string& text, std::int32_t index) {
    return m_Impl->proxy.RequestChat(eng::HostID_Server, eng::RmiContext::ReliableSend(), "peer",
                                     static_cast<std::uint8_t>(type), 0, text, index, "", 0, "");
}

bool ChatPeer::Read(double seconds, std::size_t lines) {
    Impl& impl = *m_Impl;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    const bool awaitLogon = !impl.logon && lines == 0;
    while (!impl.closed && impl.socket.is_open()) {
        if ((awaitLogon && impl.logon) || (lines > 0 && impl.heardCount >= lines)) {
            break;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        // At least one look, so that a read of no time takes what has come.
        pollfd ready{impl.socket.native_handle(), POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) {
            if (left.count() <= 0) {
                break;
            }
            continue;
        }
        std::array<std::uint8_t, 16384> buffer{};
        asio::error_code error;
        const std::size_t n = impl.socket.read_some(asio::buffer(buffer), error);
        if (error) {
            impl.closed = true;
            break;
        }
        impl.Take(std::span<const std::uint8_t>(buffer.data(), n));
    }
    return !impl.closed;
}

bool ChatPeer::Joined() const {
    return m_Impl->joined;
}

bool ChatPeer::Closed() const {
    return m_Impl->closed;
}

std::optional<std::pair<ChatResultCode, std::int64_t>> ChatPeer::LogonAnswer() const {
    return m_Impl->logon;
}

const std::vector<std::string>& ChatPeer::Heard() const {
    return m_Impl->heard;
}

std::size_t ChatPeer::HeardCount() const {
    return m_Impl->heardCount;
}

const std::string& ChatPeer::CloseReason() const {
    return m_Impl->reason;
}

}  // namespace testing_chatserver

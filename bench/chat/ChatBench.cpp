// A busy channel: thousands of relayed lines on loopback, taken by the client's whole road (pump, stub,
// handler, the store and the open chat window at its row cap) against a bare asio loop that reads, splits
// and decodes the same frames, keeps the lines at the same cap and writes each into a plain row.
#include "bench/common/Ratio.h"
#include "client/base/NUtil.h"
#include "client/content/NClientContent.h"
#include "client/net/packets/social/ChatC2S.h"
#include "client/net/packets/social/ChatS2C.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/NChatManager.h"
#include "client/social/chat/NChatWindowGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/rpc/RpcClient.h"
#include "engine/rpc/RpcFrame.h"
#include "engine/testing/Testing.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <asio.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kN = 1000;
// A flood: the lines a hostile server sends at once.
constexpr std::size_t kFlood = 100'000;
const char* const kVersion = "3ae33249-ecc6-4980-bc5d-7b0a999c0739";

// The relayed lines a server sends for one trigger: `count` ResponseChat frames.
std::vector<std::uint8_t> Blob(std::size_t count) {
    std::vector<std::uint8_t> blob;
    for (std::size_t i = 0; i < count; ++i) {
        eng::RpcMessage message;
        message.Write(ChatS2C::Common::ResponseChat);
        ChatRmi::WriteArgs(
            message, std::string("Player") + std::to_string(i % 97), std::uint8_t{0}, std::uint8_t{0},
            std::string("a line of a busy channel, number ") + std::to_string(i), std::int32_t{0},
            std::to_string(1000 + i % 200), std::int32_t{100001}, std::string("12:34"));
        const auto frame = eng::RpcFrame::MessageFrame(0, message.Bytes());
        blob.insert(blob.end(), frame.begin(), frame.end());
    }
    return blob;
}

// A bare server: each connection's hello is accepted, and each frame it sends is answered with the blob
// of as many lines as the frame's chat text says.
class Peer {
public:
    Peer() : m_Acceptor(m_Io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        m_Blobs = {{kN, Blob(kN)}, {8 * kN, Blob(8 * kN)}, {kFlood, Blob(kFlood)}};
        m_Thread = std::thread([this] { AcceptLoop(); });
    }
    ~Peer() {
        // Closing the acceptor from here does not wake an accept that blocks in the other thread (it does
        // not under valgrind): one last connection does, and the stop flag ends the loop.
        m_Stopping = true;
        asio::error_code ignored;
        asio::ip::tcp::socket waker(m_Io);
        waker.connect(m_Acceptor.local_endpoint(), ignored);
        m_Thread.join();
        waker.close(ignored);
        m_Acceptor.close(ignored);
        for (auto& serving : m_Serving) {
            serving.join();
        }
    }
    std::uint16_t Port() const { return m_Acceptor.local_endpoint().port(); }

private:
    void AcceptLoop() {
        while (true) {
            auto socket = std::make_shared<asio::ip::tcp::socket>(m_Io);
            asio::error_code error;
            m_Acceptor.accept(*socket, error);
            if (error || m_Stopping) {
                return;
            }
            m_Serving.emplace_back([this, socket] { Serve(*socket); });
        }
    }
    void Serve(asio::ip::tcp::socket& socket) {
        asio::error_code error;
        std::array<std::uint8_t, eng::RpcFrame::kHelloBytes> hello{};
        asio::read(socket, asio::buffer(hello), error);
        asio::write(socket, asio::buffer(eng::RpcFrame::Accept(2)), error);
        while (!error) {
            std::array<std::uint8_t, 4> header{};
            asio::read(socket, asio::buffer(header), error);
            if (error) {
                return;
            }
            std::vector<std::uint8_t> payload(header[0] | (header[1] << 8) | (header[2] << 16));
            asio::read(socket, asio::buffer(payload), error);
            auto frame = eng::RpcFrame::Parse(payload);
            if (error || !frame) {
                return;
            }
            eng::RpcMessage call(std::move(frame->call));
            eng::RmiID id = 0;
            std::string nick;
            std::uint8_t type = 0;
            std::uint8_t get = 0;
            std::string chat;
            call.Read(id);
            ChatRmi::ReadArgs(call, nick, type, get, chat);
            const auto blob = m_Blobs.find(static_cast<std::size_t>(std::stoul(chat)));
            if (blob != m_Blobs.end()) {
                asio::write(socket, asio::buffer(blob->second), error);
            }
        }
    }

    asio::io_context m_Io;
    asio::ip::tcp::acceptor m_Acceptor;
    std::map<std::size_t, std::vector<std::uint8_t>> m_Blobs;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
    std::vector<std::thread> m_Serving;
};

Peer& ThePeer() {
    static Peer peer;
    return peer;
}

// The client's road, with the store and the open window filled to their caps.
struct ClientSide {
    ClientSide() {
        eng::testing::ResetEngine();
        NClientContent::Register();
        eng::SceneObject::Create("Chat")->AddComponent<NChatManager>();
        NObjectTemplate::Find(NChatWindowGui::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        for (std::size_t i = 0; i < NChatManager::MAX_CHAT_COUNT; ++i) {
            auto line = std::make_shared<tsChatData>();
            line->chat = "filler";
            NChatManager::Add_Chat(line, true);
        }
        stub.ResponseChat = [this](eng::HostID, const eng::RmiContext&, const std::string& nick_name,
                                   std::uint8_t chat_type, std::uint8_t get_type, const std::string& chat,
                                   std::int32_t index, const std::string& user_seq, std::int32_t card_index,
                                   const std::string& chat_dt) {
            auto line = std::make_shared<tsChatData>();
            line->nick_name = nick_name;
            line->seq = user_seq;
            line->chat_type = chat_type;
            line->get_type = get_type;
            line->chat = chat;
            line->index = index;
            line->master_card_index = card_index;
            line->chat_dt = chat_dt;
            NChatManager::Add_Chat(std::move(line), true);
            ++received;
            return true;
        };
        client.AttachProxy(&proxy);
        client.AttachStub(&stub);
        eng::RpcConnectionParam param;
        param.m_serverIP = "127.0.0.1";
        param.m_serverPort = ThePeer().Port();
        param.m_protocolVersion = *eng::RpcGuid::Parse(kVersion);
        param.m_limits.maxSendQueueBytes = 1 << 20;
        client.Connect(param);
        while (!client.HasServerConnection()) {
            client.FrameMove();
        }
    }
    eng::RpcClient client;
    ChatC2S::Proxy proxy;
    ChatS2C::Stub stub;
    std::size_t received = 0;
};

ClientSide& Client() {
    static ClientSide side;
    return side;
}

[[gnu::noinline]] std::size_t ClientReceive(std::size_t count) {
    ClientSide& side = Client();
    side.received = 0;
    side.proxy.RequestChat(eng::HostID_Server, eng::RmiContext::ReliableSend(), "", 0, 0,
                           std::to_string(count), 0, "", 0, "");
    while (side.received < count) {
        side.client.FrameMove();
    }
    return side.received;
}

// The bare side: one socket, the frames read, split and their calls decoded, each line kept in a store at
// the client's cap and written, its nickname and text escaped into the channel's line format, into the next
// of as many plain rows as the window shows. Its rows live in the client side's world, made first, whose
// set-up resets the engine.
struct BareSide {
    BareSide() : socket(io) {
        Client();
        format = NUtil::Localize("Format_Chat_Channel");
        eng::SceneObject* plain = eng::SceneObject::Create("BareRows");
        for (std::size_t i = 0; i < NChatManager::MAX_CHAT_COUNT; ++i) {
            rows.push_back(eng::SceneObject::Create("Row", plain)->AddComponent<eng::GuiLabel>());
        }
        socket.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), ThePeer().Port()));
        asio::write(socket, asio::buffer(eng::RpcFrame::Hello(*eng::RpcGuid::Parse(kVersion))));
        std::array<std::uint8_t, 5> accept{};
        asio::read(socket, asio::buffer(accept));
    }
    asio::io_context io;
    asio::ip::tcp::socket socket;
    std::array<std::uint8_t, 16 * 1024> buffer{};
    std::string format;
    std::deque<std::shared_ptr<tsChatData>> store;
    std::vector<eng::GuiLabel*> rows;
    std::size_t nextRow = 0;
};

BareSide& Bare() {
    static BareSide side;
    return side;
}

[[gnu::noinline]] std::size_t BareDecode(std::size_t count) {
    BareSide& side = Bare();
    eng::RpcMessage trigger;
    trigger.Write(ChatC2S::Common::RequestChat);
    ChatRmi::WriteArgs(trigger, std::string(), std::uint8_t{0}, std::uint8_t{0}, std::to_string(count));
    asio::write(side.socket, asio::buffer(eng::RpcFrame::MessageFrame(0, trigger.Bytes())));
    eng::RpcFrame::Splitter splitter;
    std::size_t decoded = 0;
    while (decoded < count) {
        const std::size_t n = side.socket.read_some(asio::buffer(side.buffer));
        splitter.Feed(std::span<const std::uint8_t>(side.buffer.data(), n));
        while (auto payload = splitter.Next()) {
            auto frame = eng::RpcFrame::Parse(*payload);
            eng::RpcMessage call(std::move(frame->call));
            eng::RmiID id = 0;
            auto line = std::make_shared<tsChatData>();
            if (call.Read(id) &&
                ChatRmi::ReadArgs(call, line->nick_name, line->chat_type, line->get_type, line->chat,
                                  line->index, line->seq, line->master_card_index, line->chat_dt)) {
                side.rows[side.nextRow]->SetText(fmt::format(fmt::runtime(side.format),
                                                             eng::GuiLabel::EscapeMarkup(line->nick_name),
                                                             eng::GuiLabel::EscapeMarkup(line->chat)));
                side.nextRow = (side.nextRow + 1) % side.rows.size();
                if (side.store.size() >= NChatManager::MAX_CHAT_COUNT) {
                    side.store.pop_front();
                }
                side.store.push_back(std::move(line));
                ++decoded;
            }
        }
    }
    return decoded;
}

// A flood of kFlood lines against a connection of its own: the most calls one frame handed over, and the
// frames until the connection closed (its incoming queue past its bound); none when it never closed.
struct FloodFigures {
    std::size_t mostCallsAFrame = 0;
    std::optional<std::size_t> framesToClose;
};

FloodFigures Flood() {
    static const FloodFigures figures = [] {
        FloodFigures out;
        eng::RpcClient client;
        ChatC2S::Proxy proxy;
        ChatS2C::Stub stub;
        std::size_t calls = 0;
        bool left = false;
        stub.ResponseChat = [&calls](eng::HostID, const eng::RmiContext&, const std::string&, std::uint8_t,
                                     std::uint8_t, const std::string&, std::int32_t, const std::string&,
                                     std::int32_t, const std::string&) {
            ++calls;
            return true;
        };
        client.LeaveServerHandler = [&left](const eng::RpcErrorInfo&) { left = true; };
        client.AttachProxy(&proxy);
        client.AttachStub(&stub);
        eng::RpcConnectionParam param;
        param.m_serverIP = "127.0.0.1";
        param.m_serverPort = ThePeer().Port();
        param.m_protocolVersion = *eng::RpcGuid::Parse(kVersion);
        // Under callgrind the peer writes slowly enough to trip the stall bound: only the flood's may close.
        param.m_limits.stallSeconds = 1e9;
        client.Connect(param);
        while (!client.HasServerConnection()) {
            client.FrameMove();
        }
        proxy.RequestChat(eng::HostID_Server, eng::RmiContext::ReliableSend(), "", 0, 0,
                          std::to_string(kFlood), 0, "", 0, "");
        for (std::size_t frame = 1; frame <= 100'000 && !left; ++frame) {
            const std::size_t before = calls;
            client.FrameMove();
            out.mostCallsAFrame = std::max(out.mostCallsAFrame, calls - before);
            if (left) {
                out.framesToClose = frame;
            }
        }
        return out;
    }();
    return figures;
}

void BM_ChatReceiveN(benchmark::State& state) {
    ClientReceive(kN);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ClientReceive, kN));
    }
}
BENCHMARK(BM_ChatReceiveN)->Unit(benchmark::kMillisecond);

void BM_ChatReceive8N(benchmark::State& state) {
    ClientReceive(8 * kN);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ClientReceive, 8 * kN));
    }
}
BENCHMARK(BM_ChatReceive8N)->Unit(benchmark::kMillisecond);

void BM_BareDecode8N(benchmark::State& state) {
    BareDecode(8 * kN);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(BareDecode, 8 * kN));
    }
}
BENCHMARK(BM_BareDecode8N)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::RunWithRatios(
        argc, argv,
        {{"chat_receive_vs_bare_decode", "BM_ChatReceive8N", "BM_BareDecode8N", 2.0},
         {"chat_receive_growth_8x", "BM_ChatReceive8N", "BM_ChatReceiveN", 12.0},
         // A flood of 100,000 lines: no frame hands over more than its bound of calls, and the connection
         // closes (its incoming queue past its bound) instead of reading it all (1 when it never closed).
         {.name = "chat_flood_most_calls_a_frame",
          .limit = 64.0,
          .form = benchsupport::GoalForm::Figure,
          .figure = [] { return std::optional<double>(static_cast<double>(Flood().mostCallsAFrame)); }},
         {.name = "chat_flood_never_closed",
          .limit = 0.0,
          .form = benchsupport::GoalForm::Figure,
          .figure = [] {
              const FloodFigures figures = Flood();
              if (figures.framesToClose) {
                  std::printf("chat_flood: closed after %zu frames, at most %zu calls a frame\n",
                              *figures.framesToClose, figures.mostCallsAFrame);
              }
              return std::optional<double>(figures.framesToClose ? 0.0 : 1.0);
          }}});
}

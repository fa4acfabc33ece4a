// The session's housekeeping packets: heartbeat, echo, pause and logout with their flushes.
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/net/session/NSession.h"
#include "client/net/session/WebPacketEcho.h"
#include "client/net/session/WebPacketHeartBeat.h"
#include "client/net/session/WebPacketLogout.h"
#include "client/net/session/WebPacketPause.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"

#include <chrono>
#include <memory>
#include <thread>

namespace {

// Steps the queue on this thread until it is empty, the flag is set or the bound has passed. No frame runs
// meanwhile, so the transfers are polled here too.
void PumpQueue(const std::shared_ptr<bool>& received) {
    auto start = std::chrono::steady_clock::now();
    auto bound = std::chrono::duration<double>(NSession::FlushBoundSeconds);
    while (std::chrono::steady_clock::now() - start <= bound && NSession::IsWait2S() && !*received) {
        eng::Http::Client().Poll();
        NSession::UpdateCoSend();
        std::this_thread::sleep_for(std::chrono::milliseconds(NSession::FlushSleepMilliseconds));
    }
}

}  // namespace

void NSession::UpdateHeartBeat() {
    if (m_SessoinKey.empty()) {
        return;
    }
    eng::DateTime now = eng::DateTime::Now();
    if ((now - m_LastHeartBeatTime).TotalSeconds() > NConstantsCS::CommunicationContract::HEAR_BEAT_TIME) {
        m_LastHeartBeatTime = now;
        if (NSession* session = sm_Session()) {
            session->StartTask(session->Process_HeartBeat());
        }
    }
}

eng::Task NSession::Process_HeartBeat() {
    auto packet = std::make_shared<WebPacket::HeartBeat>();
    packet->SetIsScreenCover(false);
    packet->Send(
        [this, packet] {
            m_RecvHeartBeatTime = eng::DateTime::Now();
            // A reply without the server's time keeps the clock: taking the empty date would put "now"
            // at the year 1 for every day change, charge and period until the next login.
            const eng::DateTime serverTime = packet->RecvPacket().server_time;
            if (serverTime != eng::DateTime()) {
                SetServerTimeNow(serverTime);
            }
        },
        [] {});
    co_return;
}

eng::Task NSession::Process_Echo(std::uint64_t echoSeq) {
    auto packet = std::make_shared<WebPacket::Echo>();
    packet->SendPacket().req = echoSeq;
    packet->Send([this, packet] {
        std::uint64_t res = packet->RecvPacket().res;
        mRecvEchoList.push_back(res);
        ChechEcho(res);
    });
    co_return;
}

void NSession::ChechEcho(std::uint64_t res) const {
    if (mRecvEchoList.size() < 2) {
        return;
    }
    std::uint64_t before = mRecvEchoList[mRecvEchoList.size() - 2];
    if (res != before + 1) {
        eng::Log::Info("Echo {} after {}", res, before);
    }
}

void NSession::PausePacket() {
    if (CurrentStage() == NSceneStage::SceneStage_Title || m_SessoinKey.empty()) {
        return;
    }
    eng::DateTime now = eng::DateTime::Now();
    if ((now - m_LastPauseTime).TotalSeconds() < NConstants::PAUSE_PACKET_WAIT_TIME) {
        return;
    }
    m_LastPauseTime = now;
    auto received = std::make_shared<bool>(false);
    auto packet = std::make_shared<WebPacket::Pause>();
    packet->SetIsScreenCover(false);
    packet->Send([received] {
        eng::Log::Warning("PausePacket");
        *received = true;
    });
    PumpQueue(received);
}

void NSession::FlushLogoutPacket(bool /*onExit*/) {
    if (m_SessoinKey.empty()) {
        return;
    }
    auto received = std::make_shared<bool>(false);
    auto packet = std::make_shared<WebPacket::Logout>();
    packet->SetIsScreenCover(false);
    packet->Send([received] {
        eng::Log::Warning("FlushLogoutPacket");
        *received = true;
    });
    PumpQueue(received);
    m_SessoinKey.clear();
}

eng::Task NSession::FlushLogoutPacketCo() {
    if (m_SessoinKey.empty()) {
        eng::Application::Quit();
        co_return;
    }
    auto received = std::make_shared<bool>(false);
    auto packet = std::make_shared<WebPacket::Logout>();
    packet->SetIsScreenCover(false);
    packet->Send([received] {
        eng::Log::Warning("FlushLogoutPacket");
        *received = true;
        eng::Application::Quit();
    });
    double elapsed = 0.0;
    while (IsWait2S() && elapsed <= FlushBoundSeconds && !*received) {
        UpdateCoSend();
        co_await eng::EndOfFrame{};
        elapsed += eng::Time::UnscaledDeltaTime();
    }
    m_SessoinKey.clear();
    // Offline the answer never comes: the quit still happens once the bound is over.
    if (!*received) {
        eng::Application::Quit();
    }
}

void NSession::OnApplicationPause(bool paused) {
    if (paused) {
        PausePacket();
    }
}

void NSession::OnApplicationQuit() {
    FlushLogoutPacket(true);
}

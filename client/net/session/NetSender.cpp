/*
 * Queues byte payloads and posts them one at a time from a coroutine. Send only appends an entry
 * to _sendList; nothing is posted until UpdateCoSend runs, which takes entries from the front and
 * waits for one post to end before starting the next. A post without an error goes to the entry's
 * receive handler, the other outcomes to its failure handler through Fail.
 */
#include "client/net/session/NetSender.h"

#include "client/net/platform/FBSender.h"
#include "client/wire/NPacketType.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"

#include <exception>

namespace {

// A std::exception from the handler is caught here, since it would otherwise unwind through
// UpdateCoSend and end its loop.
void Fail(const FBSender& entry, const std::string& error) {
    eng::Log::Error("{} error :  {}", entry.PacketName, error);
    if (entry.FailHandler) {
        try {
            entry.FailHandler(error);
        } catch (const std::exception& e) {
            eng::Log::Error("{} failure handler: {}", entry.PacketName, e.what());
        }
    }
}

}  // namespace

void NetSender::Send(const std::string& packetName, std::vector<std::uint8_t> sendData, RecvAction recvAction,
                     FailAction failAction) {
    // An empty payload is dropped without a call to either handler.
    if (sendData.empty()) {
        return;
    }
    auto entry = std::make_unique<FBSender>();
    entry->SendData = std::move(sendData);
    entry->PacketName = packetName;
    entry->HostUrl = (sm_GameServer ? sm_GameServer() : std::string()) + packetName;
    entry->RecvHandler = std::move(recvAction);
    entry->FailHandler = std::move(failAction);
    _sendList.push_back(std::move(entry));
}

eng::Task NetSender::UpdateCoSend() {
    // Every pass starts with the pause, even after a continue, so the third of three queued
    // entries leaves at least one second after the first.
    for (;;) {
        // Unscaled, so a paused game does not hold the transport.
        co_await eng::RealSeconds(0.5f);
        if (_sendList.empty()) {
            continue;
        }
        // The entry leaves the queue before its post, so a failed one is not retried. The raw
        // pointer below stays valid only while taken lives.
        std::unique_ptr<ISender> taken = std::move(_sendList.front());
        _sendList.pop_front();
        auto* entry = dynamic_cast<FBSender*>(taken.get());
        if (!entry) {
            eng::Log::Error("net send data is null");
            continue;
        }
        // The key is a deployment setting; without it nothing is posted.
        std::string ssKey = eng::Settings::Main().GetString(SSKeySetting);
        if (ssKey.empty()) {
            Fail(*entry, "no snapshot key is set");
            continue;
        }
        std::string body(entry->SendData.begin(), entry->SendData.end());
        // The length is read here because the body is moved away in Post.
        eng::HttpHeaders headers = {{"Content-Type", "application/x-www-form-urlencoded;charset=UTF-8"},
                                    {"Content-Length", std::to_string(body.size())},
                                    {"PACKNAME", entry->PacketName},
                                    {"PACKTYPE", std::string(eng::EnumName(NPacketType::FlattBuffer))},
                                    {"SSKEY", ssKey}};
        std::shared_ptr<eng::HttpTransfer> post =
            eng::Http::Client().Post(entry->HostUrl, std::move(body), std::move(headers));
        co_await post->Wait();
        if (!post->Error().empty()) {
            Fail(*entry, post->Error());
            continue;
        }
        try {
            if (entry->RecvHandler) {
                const std::string& reply = post->Reply();
                entry->RecvHandler(std::vector<std::uint8_t>(reply.begin(), reply.end()));
            }
        } catch (const std::exception& e) {
            eng::Log::Error("{} answer: {}", entry->PacketName, e.what());
        }
    }
}

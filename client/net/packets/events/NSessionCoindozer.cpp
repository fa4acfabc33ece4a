// The coin pusher's requests: the sync of its counts and the spin of its slot. Both replies carry the
// server's record of the event, which replaces the client's counts.
#include "client/model/social/NEventInven.h"
#include "client/net/packets/events/WebPacketEventCoindozer.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/net/session/NSession.h"

#include <memory>

eng::Task NSession::Process_EventCoindozer(std::uint32_t nor_coin, std::uint32_t star_coin, std::uint32_t box,
                                           std::uint32_t ruby, std::uint32_t gold,
                                           std::function<void(bool)> onDone) {
    auto packet = std::make_shared<WebPacket::EventCoindozer>();
    packet->SetIsScreenCover(false);
    auto& request = packet->SendPacket();
    request.Need_Coin = nor_coin;
    request.Add_Star = star_coin;
    request.Box_Reward = box;
    request.Ruby_Reward = ruby;
    request.Goldbar_Reward = gold;
    packet->Send(
        [packet, onDone] {
            if (NEventInven* events = NEventInven::sm_Instance.Get()) {
                events->SetEventInfo(packet->RecvPacket().netEventInfo);
            }
            if (onDone) {
                onDone(true);
            }
            NSocialReplyHooks::OnCoindozerSynced.Run();
        },
        [packet, onDone] {
            // A refusal is the server's answer too; only a request that got none is lost.
            if (onDone) {
                onDone(packet->RecvPacket().ret_code != WebResultCode::OK);
            }
        });
    co_return;
}

eng::Task NSession::Process_EventCoindozerRoulette(std::function<void(bool)> onDone) {
    auto packet = std::make_shared<WebPacket::EventCoindozerRoulette>();
    packet->Send(
        [packet, onDone] {
            const auto& reply = packet->RecvPacket();
            if (NEventInven* events = NEventInven::sm_Instance.Get()) {
                events->SetEventInfo(reply.netEventInfo);
            }
            if (onDone) {
                onDone(true);
            }
            NSocialReplyHooks::OnCoindozerRolled.Run(reply.RollingReward);
            NSocialReplyHooks::OnCoindozerSynced.Run();
        },
        [onDone] {
            if (onDone) {
                onDone(false);
            }
        });
    co_return;
}

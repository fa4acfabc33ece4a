// The raid's requests: the bosses on show, a boss's detail and ranking, an attack's start and end, and a
// beaten boss's reward.
#include "client/battle/NGameManager.h"
#include "client/battle/NStageInstance.h"
#include "client/items/NItemInven.h"
#include "client/model/NUserInstance.h"
#include "client/modes/NRaidInven.h"
#include "client/net/NModeReply.h"
#include "client/net/NSession.h"
#include "client/net/WebPacketRaidDetailInfo.h"
#include "client/net/WebPacketRaidGameClear.h"
#include "client/net/WebPacketRaidGameStart.h"
#include "client/net/WebPacketRaidInfo.h"
#include "client/net/WebPacketRaidRank.h"
#include "client/net/WebPacketRaidReward.h"

#include <algorithm>
#include <memory>

// The argument is ignored: the reply replaces the whole list. The coroutine ends right after Send,
// so the handler's copy of the pointer is what keeps the packet readable when the reply comes.
eng::Task NSession::Process_RaidInfoList(int) {
    auto packet = std::make_shared<WebPacket::RaidInfo>();
    packet->Send([packet] {
        if (NRaidInven* raids = NRaidInven::sm_Instance.Get()) {
            raids->m_RaidList = packet->RecvPacket().raidList;
        }
    });
    co_return;
}

eng::Task NSession::Process_RaidDetailinfo(std::uint64_t raidSeq) {
    auto packet = std::make_shared<WebPacket::RaidDetailInfo>();
    packet->SendPacket().RaidSeq = raidSeq;
    packet->Send([packet, raidSeq] {
        if (NRaidInven* raids = NRaidInven::sm_Instance.Get()) {
            // Adds the boss's detail or overwrites the one held. The reward and start requests
            // look it up later, for the reward flag and the accumulated damage.
            raids->m_Details[raidSeq] = packet->RecvPacket().info;
        }
    });
    co_return;
}

eng::Task NSession::Process_RaidRank(std::uint64_t raidSeq) {
    auto packet = std::make_shared<WebPacket::RaidRank>();
    packet->SendPacket().RaidSeq = raidSeq;
    packet->Send([packet, raidSeq] {
        if (NRaidInven* raids = NRaidInven::sm_Instance.Get()) {
            // The ranking is replaced as a whole under its boss, so entries of an earlier answer
            // do not linger.
            raids->m_Rankings[raidSeq] = packet->RecvPacket().raidRankList;
        }
    });
    co_return;
}

eng::Task NSession::Process_RaidReward(std::uint64_t raidSeq) {
    auto packet = std::make_shared<WebPacket::RaidReward>();
    packet->SendPacket().RaidSeq = raidSeq;
    packet->Send([packet, raidSeq] {
        if (NRaidInven* raids = NRaidInven::sm_Instance.Get()) {
            // Uses find, not the index operator, which would add an empty detail for a boss whose
            // detail was never received.
            if (auto found = raids->m_Details.find(raidSeq); found != raids->m_Details.end()) {
                found->second.IsRecvReward = true;
            }
        }
    });
    co_return;
}

eng::Task NSession::Process_RaidStartGame(std::uint64_t raidSeq, std::uint8_t isRuby,
                                          std::optional<NetUseMaterial> freeTicket) {
    auto packet = std::make_shared<WebPacket::RaidGameStart>();
    auto& request = packet->SendPacket();
    request.RaidSeq = raidSeq;
    request.select_troops_no = 1;
    request.isRuby = isRuby;
    request.freeTicket = freeTicket;
    packet->Send([packet, raidSeq] {
        NStageInstance* stage = NStageInstance::sm_Instance.Get();
        NRaidInven* raids = NRaidInven::sm_Instance.Get();
        if (raids) {
            // Remembered only once the start is answered. The clear request carries no boss number
            // of its own, and its reply handler finds the boss through this value.
            raids->m_TryRaidSeq = raidSeq;
            // The accumulated damage before the attack, so that the result shows what this one added.
            if (auto found = raids->m_Details.find(raidSeq); found != raids->m_Details.end() && stage) {
                stage->ResultGameData().Raid_LastPoint = static_cast<std::int64_t>(found->second.Damage);
            }
        }
        if (stage) {
            // The new key is stored and the old trap list dropped before OnProcess_RaidStart, so
            // the stage does not go on with data of the previous attempt.
            stage->TryGameData().m_GameKey = packet->RecvPacket().game_key;
            stage->TryGameData().m_WaveTrapList.reset();
            stage->OnProcess_RaidStart();
        }
    });
    co_return;
}

// Reports the attack's damage and outcome, then turns the reply into the result record, the boss's
// remaining hit points, the wallet and the rewards.
eng::Task NSession::Process_RaidGameClear(float waitTime, std::uint64_t raidDamage, NGameResult gameResult) {
    auto packet = std::make_shared<WebPacket::RaidGameClear>();
    packet->SendPacket().damage = raidDamage;
    NModeReply::FillResult(packet->SendPacket().result, gameResult, false);
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // Copied before sending, because the handler resets the result and later overwrites
    // Raid_LastPoint; the points gained are counted from this value. Without a stage it counts
    // from 0.
    const std::int64_t lastPoint = stage ? stage->ResultGameData().Raid_LastPoint : 0;
    packet->Send(
        [packet, waitTime, gameResult, lastPoint] {
            // An abandoned attack is still sent to the server, but its reply changes nothing here
            // and no clear is handed over.
            if (gameResult == NGameResult::EXIT) {
                return;
            }
            const auto& reply = packet->RecvPacket();
            NResultGameData* result = NModeReply::ResetResult(gameResult == NGameResult::CLEAR);
            NRaidInven* raids = NRaidInven::sm_Instance.Get();
            // Null when the list no longer holds the attacked boss; then only the result figures
            // and the boss's hit points are skipped, while ruby, ticket and rewards below still
            // apply.
            NetRaidInfo* raid = raids ? raids->FindRaid(raids->m_TryRaidSeq) : nullptr;
            if (result && raid) {
                result->Raid_BossHp = reply.remaind_hp;
                result->Raid_Damage = static_cast<std::int64_t>(packet->SendPacket().damage);
                // Capped before the cast: a total above the signed range would otherwise turn
                // negative and make the gain below 0.
                const auto total =
                    static_cast<std::int64_t>(std::min<std::uint64_t>(reply.totalDamage, INT64_MAX));
                // With 1000 before and a total of 1500, this attack shows 500 and the new last
                // point is 1500. A total not above the earlier one shows 0, never a negative gain.
                result->Raid_CurPoint = lastPoint < total ? total - lastPoint : 0;
                result->Raid_LastPoint = total;
                // The boss's hit points are shared by every attacker: the listed boss shows what is left.
                raid->CurHP = static_cast<std::int64_t>(std::min<std::uint64_t>(reply.remaind_hp, INT64_MAX));
            }
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->SetRuby(reply.po_ruby);
            }
            // An item number of 0 means no ticket to take out of the inventory.
            if (reply.freeTicket.ItemSeq != 0) {
                NItemInven::Instance().RemoveItem(reply.freeTicket.ItemSeq,
                                                  static_cast<int>(reply.freeTicket.UseCount));
            }
            // The hand-over comes last, so the result and the rewards have been processed by the
            // time it is called.
            NModeReply::ApplyRewards(reply.reward_data_list);
            NModeReply::WealthWriteBack();
            NModeReply::HandOverClear(waitTime);
        },
        NModeReply::LeaveBattleOnFail());
    co_return;
}

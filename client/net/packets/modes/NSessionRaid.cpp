// The raid's requests: the bosses on show, a boss's detail and ranking, an attack's start and end, and a
// beaten boss's reward.
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/modes/NRaidInven.h"
#include "client/net/packets/modes/NModeReply.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/modes/WebPacketRaidDetailInfo.h"
#include "client/net/packets/modes/WebPacketRaidGameClear.h"
#include "client/net/packets/modes/WebPacketRaidGameStart.h"
#include "client/net/packets/modes/WebPacketRaidInfo.h"
#include "client/net/packets/modes/WebPacketRaidRank.h"
#include "client/net/packets/modes/WebPacketRaidReward.h"
#include "client/net/session/NSession.h"

#include <algorithm>
#include <memory>

// Each request builds a packet, fills it, gives Send a callback and ends without awaiting the
// answer, so the real work happens in the callbacks. They meet in NRaidInven, where details and
// rankings are kept by raid number and m_SelectRaidSeq names the boss under attack. A detail
// answer has to be stored before an attack starts, because the start copies its Damage into
// Raid_LastPoint and the clear subtracts that from the new total. The clear then writes damage,
// attack count and hit points back, which the reward's message and the next attack read.
eng::Task NSession::Process_RaidInfoList(int type) {
    // The callback captures this shared pointer by value, which keeps the packet and references
    // into its reply valid after the coroutine has ended.
    auto packet = std::make_shared<WebPacket::RaidInfo>();
    packet->Send([packet, type] {
        const std::vector<NetRaidInfo>& raidList = packet->RecvPacket().raidList;
        // The store merges every answer, so that new marks and removals do not hang on the screen.
        if (NRaidInven* raids = NRaidInven::sm_Instance.Get()) {
            raids->AddRaidData(raidList);
        }
        // The hook gets the reply's own list, not the merged store, and runs even without a store.
        // The type is not sent; it only travels through to the listeners.
        NModeReplyHooks::OnRaidInfoList.Run(raidList, type);
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetShowRaid(false);
        }
    });
    co_return;
}

eng::Task NSession::Process_RaidDetailinfo(std::uint64_t raidSeq) {
    auto packet = std::make_shared<WebPacket::RaidDetailInfo>();
    packet->SendPacket().RaidSeq = raidSeq;
    packet->Send([packet, raidSeq] {
        const NetRaidDetailInfo& info = packet->RecvPacket().info;
        if (NRaidInven* raids = NRaidInven::sm_Instance.Get()) {
            // Filed under the requested number and replaced whole, so a fresh detail also
            // overwrites the Damage and IsRecvReward that the clear and the reward wrote here.
            raids->m_Details[raidSeq] = info;
        }
        NModeReplyHooks::OnRaidDetailInfo.Run(raidSeq, info);
    });
    co_return;
}

eng::Task NSession::Process_RaidRank(std::uint64_t raidSeq) {
    auto packet = std::make_shared<WebPacket::RaidRank>();
    packet->SendPacket().RaidSeq = raidSeq;
    packet->Send([packet, raidSeq] {
        const std::vector<RaidRankingInfo>& rankList = packet->RecvPacket().raidRankList;
        if (NRaidInven* raids = NRaidInven::sm_Instance.Get()) {
            // The old ranking is replaced, not merged: an empty answer leaves an empty list.
            raids->m_Rankings[raidSeq] = rankList;
        }
        NModeReplyHooks::OnRaidRank.Run(raidSeq, rankList);
    });
    co_return;
}

eng::Task NSession::Process_RaidReward(std::uint64_t raidSeq) {
    auto packet = std::make_shared<WebPacket::RaidReward>();
    packet->SendPacket().RaidSeq = raidSeq;
    packet->Send([packet, raidSeq] {
        NRaidInven* raids = NRaidInven::sm_Instance.Get();
        if (!raids) {
            return;
        }
        // A lookup with find, since operator[] would create a blank detail for a boss whose detail
        // was never loaded.
        if (auto found = raids->m_Details.find(raidSeq); found != raids->m_Details.end()) {
            found->second.IsRecvReward = true;
        }
        // The reward itself goes by post; the box says whether the boss fell.
        const NetRaidInfo* boss = raids->FindRaid(raids->m_SelectRaidSeq);
        // With no listed boss the received mark above stays, but neither the box nor the hook
        // follows.
        if (!boss) {
            return;
        }
        NOkMessageBox::OpenMessageBox(
            NUtil::Localize("Message_Raid_RaidReward_Name"),
            NUtil::Localize(boss->CurHP != 0 ? "Message_Raid_FailReward" : "Message_Raid_RaidReward"),
            nullptr, "");
        NModeReplyHooks::OnRaidRewardTaken.Run();
    });
    co_return;
}

eng::Task NSession::Process_RaidStartGame(std::uint64_t raidSeq, std::uint8_t isRuby,
                                          std::optional<NetUseMaterial> freeTicket) {
    auto packet = std::make_shared<WebPacket::RaidGameStart>();
    // A reference into the packet, so these assignments fill what Send transmits.
    auto& request = packet->SendPacket();
    request.RaidSeq = raidSeq;
    request.select_troops_no = 1;
    request.isRuby = isRuby;
    request.freeTicket = freeTicket;
    packet->Send([packet, raidSeq] {
        NStageInstance* stage = NStageInstance::sm_Instance.Get();
        NRaidInven* raids = NRaidInven::sm_Instance.Get();
        if (raids) {
            // The clear is given no raid number; it finds the boss and its detail through this
            // field.
            raids->m_SelectRaidSeq = raidSeq;
            // The accumulated damage before the attack, so that the result shows what this one added.
            if (auto found = raids->m_Details.find(raidSeq); found != raids->m_Details.end() && stage) {
                stage->ResultGameData().Raid_LastPoint = static_cast<std::int64_t>(found->second.Damage);
            }
        }
        if (stage) {
            // The key and the emptied trap list are in place before OnProcess_RaidStart, so that
            // the stage does not begin with values from an earlier attempt.
            stage->TryGameData().m_GameKey = packet->RecvPacket().game_key;
            stage->TryGameData().m_WaveTrapList.reset();
            stage->OnProcess_RaidStart();
        }
    });
    co_return;
}

eng::Task NSession::Process_RaidGameClear(float waitTime, std::uint64_t raidDamage, NGameResult gameResult) {
    auto packet = std::make_shared<WebPacket::RaidGameClear>();
    packet->SendPacket().damage = raidDamage;
    NModeReply::FillResult(packet->SendPacket().result, gameResult, false);
    // The reset below empties the result record, so the damage total before the attack is read now.
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // Without a stage this is 0, and the reply's whole total then counts as this attack's points.
    const std::int64_t lastPoint = stage ? stage->ResultGameData().Raid_LastPoint : 0;
    packet->Send(
        [packet, waitTime, gameResult, lastPoint] {
            const auto& reply = packet->RecvPacket();
            // The start's price is settled here, for a left attack too.
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->SetRuby(reply.po_ruby);
            }
            // An ItemSeq of 0 means that no ticket was used, so nothing leaves the inventory.
            if (reply.freeTicket.ItemSeq != 0) {
                NItemInven::Instance().RemoveItem(reply.freeTicket.ItemSeq,
                                                  static_cast<int>(reply.freeTicket.UseCount));
            }
            // A left attack stops here: the price is settled, but the result record, the boss and
            // the rewards stay untouched.
            if (gameResult == NGameResult::EXIT) {
                NModeReply::WealthWriteBack();
                return;
            }
            NResultGameData* result = NModeReply::ResetResult(gameResult == NGameResult::CLEAR);
            // Zeroed first, so that a boss missing from the list leaves no points of an earlier
            // attack on show.
            if (result) {
                result->Raid_CurPoint = 0;
            }
            if (NRaidInven* raids = NRaidInven::sm_Instance.Get()) {
                raids->m_RewardList = reply.reward_data_list;
                NetRaidInfo* raid = raids->FindRaid(raids->m_SelectRaidSeq);
                if (raid && result) {
                    result->Raid_BossHp = reply.remaind_hp;
                    result->Raid_Damage = static_cast<std::int64_t>(packet->SendPacket().damage);
                    // The total is unsigned; capping it at INT64_MAX keeps the cast from turning a
                    // huge value negative.
                    const auto total =
                        static_cast<std::int64_t>(std::min<std::uint64_t>(reply.totalDamage, INT64_MAX));
                    // With 5000 before and a total of 8000 this attack shows 3000; a total of 5000
                    // or less shows 0, never a negative number.
                    result->Raid_CurPoint = lastPoint < total ? total - lastPoint : 0;
                    result->Raid_LastPoint = total;
                }
                // The player's damage so far is now the reply's total, so that an attack started again
                // from the result panel counts its own points from there.
                if (auto found = raids->m_Details.find(raids->m_SelectRaidSeq);
                    found != raids->m_Details.end()) {
                    // Never lowers the stored figure: with 9000 stored and 8000 in the reply, 9000
                    // stays.
                    found->second.Damage = std::max<std::uint64_t>(found->second.Damage, reply.totalDamage);
                }
                // Checked apart from the result record, so the listed boss is updated even when
                // there is no record to fill.
                if (raid) {
                    raid->AttackCount = reply.attackCount;
                    // The boss's hit points are shared by every attacker: the listed boss shows what is left.
                    raid->CurHP =
                        static_cast<std::int64_t>(std::min<std::uint64_t>(reply.remaind_hp, INT64_MAX));
                    // Tested after the reply's count is stored, so the attack that reaches the
                    // limit ends the raid at once.
                    if (raid->AttackCount >= NConstantsCS::Raid::MAX_ATTACK_COUNT) {
                        raid->IsProgress = RaidProgress::End;
                    }
                }
            }
            // The result fields are complete before the clear is handed over, and the wealth is
            // written back only after the ruby and the rewards have been applied.
            NModeReply::HandOverClear(waitTime);
            NModeReply::ApplyRewards(reply.reward_data_list);
            NModeReply::WealthWriteBack();
        },
        NModeReply::LeaveBattleOnFail());
    co_return;
}

// The towers' requests: their cleared floors and pattern, a floor's start in either tower and its end.
#include "client/data/NDataManager.h"
#include "client/data/NTowerData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/net/packets/modes/NModeReply.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/modes/WebPacketInfinityGoldStartGame.h"
#include "client/net/packets/modes/WebPacketInfinityTowerClearGame.h"
#include "client/net/packets/modes/WebPacketInfinityTowerInfo.h"
#include "client/net/packets/modes/WebPacketInfinityTowerStartGame.h"
#include "client/net/session/NSession.h"

#include <memory>

namespace {

template <class Packet>
void StartFloor(const std::shared_ptr<Packet>& packet, NGameMode mode) {
    packet->SendPacket().stage_index = static_cast<std::int32_t>(NModeReply::TriedStageIndex());
    packet->SendPacket().select_troops_no = NCardTroopInven::SelectedTroopsNo();
    packet->Send([packet, mode] {
        const auto& reply = packet->RecvPacket();
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->BaseInfo().light_key = reply.po_lightkey;
        }
        NModeReply::WealthWriteBack();
        if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
            stage->TryGameData().m_GameKey = reply.game_key;
            stage->TryGameData().m_WaveTrapList.reset();
            if constexpr (requires { reply.rewardCardIndexList; }) {
                stage->TryGameData().m_RewardCardIndexList = reply.rewardCardIndexList;
            }
            if (mode == NGameMode::Dragon) {
                stage->OnProcess_InfinityGoldStart();
            } else {
                stage->OnProcess_InfinityTowerStart();
            }
        }
    });
}

}  // namespace

eng::Task NSession::Process_InfinityTowerInfo() {
    auto packet = std::make_shared<WebPacket::InfinityTowerInfo>();
    packet->Send(
        [packet] {
            const auto& reply = packet->RecvPacket();
            // The server's progress stands also across a pattern change: it knows what the new pattern left
            // of each ladder.
            const int infinity = reply.infinity_clear_stage;
            const int gold = reply.dragon_clear_stage;
            if (NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get()) {
                if (NDataManager* data = NDataManager::sm_Instance.Get()) {
                    std::shared_ptr<const NTowerData> row = data->FindTowerData(reply.monster_pattern);
                    towers->SetTowerData(row ? std::optional<NTowerData>(*row) : std::nullopt);
                }
                towers->m_MonsterPattern = reply.monster_pattern;
                towers->SetNextUpdateTime(reply.next_update_time);
                towers->m_InfinityClearStage = infinity;
                towers->m_DragonClearStage = gold;
            }
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                // The only answer that lowers the towers' depths.
                user->SetStageDepth(NStageDepth::Infinity, infinity, false);
                user->SetStageDepth(NStageDepth::Dragon, gold, false);
            }
            NModeReplyHooks::OnInfinityTowerInfo.Run(reply.next_update_time);
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->SetTowerKey(reply.remained_key);
            }
            NModeReply::WealthWriteBack();
        },
        [] {
            if (NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get()) {
                towers->OnInfoRequestFailed();
            }
        });
    co_return;
}

eng::Task NSession::Process_InfinityTowerStartGame() {
    StartFloor(std::make_shared<WebPacket::InfinityTowerStartGame>(), NGameMode::Infinity);
    co_return;
}

eng::Task NSession::Process_InfinityGoldStartGame() {
    StartFloor(std::make_shared<WebPacket::InfinityGoldStartGame>(), NGameMode::Dragon);
    co_return;
}

eng::Task NSession::Process_InfinityClear(float waitTime, NGameResult gameResult) {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (stage) {
        stage->ResultGameData().SetSuccess(gameResult == NGameResult::CLEAR);
    }
    auto packet = std::make_shared<WebPacket::InfinityTowerClearGame>();
    NModeReply::RequireWonResult(*packet, gameResult);
    NModeReply::FillResult(packet->SendPacket().result, gameResult, true);
    if (gameResult == NGameResult::CLEAR) {
        std::vector<std::uint64_t> fallen;
        NModeReply::TroopPartition(packet->SendPacket().lives_deck, fallen);
    }
    packet->Send(
        [packet, waitTime, gameResult] {
            if (gameResult == NGameResult::EXIT) {
                return;
            }
            const auto& reply = packet->RecvPacket();
            if (!NModeReply::ApplyClear(packet, reply.game_result, gameResult, true)) {
                return;
            }
            if (NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get()) {
                towers->m_InfinityClearStage =
                    std::max(towers->m_InfinityClearStage, reply.infinity_last_clear_stage);
                towers->m_DragonClearStage =
                    std::max(towers->m_DragonClearStage, reply.dragon_last_clear_stage);
            }
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->SetStageDepth(NStageDepth::Infinity, reply.infinity_last_clear_stage, true);
                user->SetStageDepth(NStageDepth::Dragon, reply.dragon_last_clear_stage, true);
            }
            NModeReply::HandOverClear(waitTime);
        },
        NModeReply::LeaveBattleOnFail());
    co_return;
}

// The daily dungeon's requests: today's entries, a start (free, in rubies or with a free pass) and the end.
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/packets/modes/NModeReply.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/modes/WebPacketDailyDungeonClear.h"
#include "client/net/packets/modes/WebPacketDailyDungeonInfo.h"
#include "client/net/packets/modes/WebPacketDailyDungeonStart.h"
#include "client/net/session/NSession.h"

#include <memory>

// Today's entry state is read, a run is started and its end is settled, with the server's answer
// deciding what is stored. A start puts the server's game key on the stage instance, and the clear
// request sends the attempt's key back with its result. The methods do not await Send, so a
// finished task does not mean an answered request. The packet is captured by its own handler,
// which keeps the reply alive until it is read.
eng::Task NSession::Process_DailyDungeonInfo() {
    auto packet = std::make_shared<WebPacket::DailyDungeonInfo>();
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        // Today's free run belongs to the account, whichever screen is up when the answer arrives.
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->BaseInfo().daily_update_time = NSession::ServerNow().Date();
            user->SetDaily(reply.CanFreeStart ? 1 : 0);
        }
        NModeReplyHooks::OnDailyDungeonInfo.Run(reply.CanFreeStart, reply.DailyStartCount);
    });
    co_return;
}

eng::Task NSession::Process_DailyDungeonStart(int DayOfWeek, std::uint8_t isRuby,
                                              std::optional<NetUseMaterial> material) {
    auto packet = std::make_shared<WebPacket::DailyDungeonStart>();
    auto& request = packet->SendPacket();
    request.StageIndex = NModeReply::TriedStageIndex();
    request.dayOfWeek = DayOfWeek;
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // The row is null without a stage instance or a stage row; the difficulty then keeps the
    // request's default.
    if (const auto& row = stage ? stage->TryGameData().TryStageData() : nullptr) {
        request.difficultyType = row->m_LevelOfDifficulty;
    }
    request.select_troops_no = NCardTroopInven::SelectedTroopsNo();
    request.isRuby = isRuby;
    request.freeTicket = material;
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        // The instance is looked up again because the answer can come after the one read above is
        // gone. The key and the reward cards are in place before OnProcess_DailyDungeonStart runs.
        if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
            stage->TryGameData().m_GameKey = reply.GameKey;
            stage->TryGameData().m_WaveTrapList.reset();
            stage->TryGameData().m_RewardCardIndexList = reply.rewardCardIndexList;
            stage->OnProcess_DailyDungeonStart();
        }
    });
    co_return;
}

eng::Task NSession::Process_DailyDungeonClear(float waitTime, NGameResult gameResult) {
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        // The success flag is set before the request leaves, so it holds even if no answer comes.
        stage->ResultGameData().SetSuccess(gameResult == NGameResult::CLEAR);
    }
    auto packet = std::make_shared<WebPacket::DailyDungeonClear>();
    NModeReply::RequireWonResult(*packet, gameResult);
    NModeReply::FillResult(packet->SendPacket().result, gameResult, true);
    packet->Send(
        [packet, waitTime, gameResult] {
            const auto& reply = packet->RecvPacket();
            // What the start paid comes back for every result, a lost or left one too, so the balances never
            // keep the price of an entry the server refunded.
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->SetRuby(reply.AfterRuby);
            }
            // A sequence number of 0 means that no pass was used, so nothing leaves the inventory.
            if (reply.freeTicket.ItemSeq != 0) {
                NItemInven::Instance().RemoveItem(reply.freeTicket.ItemSeq,
                                                  static_cast<int>(reply.freeTicket.UseCount));
            }
            if (gameResult == NGameResult::EXIT) {
                return;
            }
            // On a loss ApplyClear has already moved the battle to its fail state, so only a clear
            // reaches the hand-over below.
            if (!NModeReply::ApplyClear(packet, reply.game_result, gameResult, true)) {
                return;
            }
            NModeReply::HandOverClear(waitTime);
        },
        NModeReply::LeaveBattleOnFail());
    co_return;
}

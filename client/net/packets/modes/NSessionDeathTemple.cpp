// The death temple's requests: the league record, a run's start, its intervals and end, the rankings, the
// season's reward and the kept run's reward.
#include "client/data/NDataManager.h"
#include "client/data/NRewardDeathTempleData.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/net/packets/modes/NModeReply.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/modes/WebPacketDeathTempleInfo.h"
#include "client/net/packets/modes/WebPacketDeathTempleRank.h"
#include "client/net/packets/modes/WebPacketDeathTempleReward.h"
#include "client/net/packets/modes/WebPacketDeathTempleSeasonReward.h"
#include "client/net/packets/modes/WebPacketDeathTempleStartGame.h"
#include "client/net/packets/modes/WebPacketDeathTempleWaveClear.h"
#include "client/net/packets/modes/WebPacketDeathTemplelClearGame.h"
#include "client/model/battle/NBattleStartHooks.h"
#include "client/net/session/NSession.h"

#include <algorithm>
#include <memory>
#include <optional>

// The requests of a death temple season, from the league record to the collection of rewards, keep
// the survival store in step with the server. A start stores the skulls and the game key, which
// the interval reports and the final clear send back. A run left after a wave is kept as the
// current score and wave until its reward is collected, while a finished run goes straight into
// the last-run figures. Handlers look their stores up when the answer arrives and skip the parts
// whose store is gone.
eng::Task NSession::Process_SurvivalInfo(bool isForce) {
    auto packet = std::make_shared<WebPacket::DeathTempleInfo>();
    packet->SetIsScreenCover(isForce);
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get();
        if (!survival) {
            return;
        }
        survival->OnProcess_SurvivalInfo(reply);
        NModeReplyHooks::OnSurvivalInfoChanged.Run();
    });
    co_return;
}

eng::Task NSession::Process_SurvivalStart(int stageIndex) {
    auto packet = std::make_shared<WebPacket::DeathTempleStartGame>();
    packet->SendPacket().stage_index = stageIndex;
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get()) {
            // The store's counter has 16 bits, so the value is capped before the cast: 70000
            // becomes 65535, where a bare cast would leave 4464. The player model below receives
            // the uncapped number.
            survival->m_DeathTempleInfo.m_Skull =
                static_cast<std::uint16_t>(std::min<std::uint32_t>(reply.po_skull, 0xFFFF));
            survival->m_DeathTempleInfo.m_SkullLastUpdateTime = reply.skull_update_time;
        }
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetSkulStamina(reply.po_skull);
            user->BaseInfo().skull_update_time = reply.skull_update_time;
        }
        if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
            // The key is stored before OnProcess_SurvivalStart, so that step already finds the new
            // run's key.
            stage->TryGameData().m_GameKey = reply.game_key;
            stage->OnProcess_SurvivalStart();
        }
    });
    co_return;
}

eng::Task NSession::Process_DeathTempleWaveClear(int survivalPoint, int clear_wave) {
    auto packet = std::make_shared<WebPacket::DeathTempleWaveClear>();
    auto& request = packet->SendPacket();
    request.game_key = NModeReply::TriedGameKey();
    // The field has 8 bits: wave 300 is sent as 255 instead of wrapping to 44, and a negative wave
    // as 0.
    request.clear_wave = static_cast<std::uint8_t>(std::clamp(clear_wave, 0, 255));
    // Without a play time the field keeps its default. Otherwise a negative time becomes 0 and
    // fractions are dropped, so 12.9 seconds are sent as 12.
    if (const std::optional<eng::TimeSpan> playTime = NBattleStartHooks::PlayTime()) {
        request.play_time = static_cast<std::uint32_t>(std::max(playTime->TotalSeconds(), 0.0));
    }
    request.point = static_cast<std::uint32_t>(std::max(survivalPoint, 0));
    // The run goes on while the interval is reported.
    packet->SetIsScreenCover(false);
    // The handler is empty because the report changes nothing on this side; points and rewards are
    // settled by the answer to Process_SurvivalClear.
    packet->Send([packet] {});
    co_return;
}

eng::Task NSession::Process_SurvivalClear(int survivalPoint, float, int waveIndex, eng::TimeSpan playTime,
                                          NGameResult gameResult) {
    auto packet = std::make_shared<WebPacket::DeathTemplelClearGame>();
    auto& request = packet->SendPacket();
    request.point = static_cast<std::uint32_t>(std::max(survivalPoint, 0));
    request.wave = static_cast<std::uint8_t>(std::clamp(waveIndex, 0, 255));
    request.result.gameKey = NModeReply::TriedGameKey();
    request.result.playTime = playTime;
    request.result.result = gameResult;
    packet->Send(
        [packet, gameResult, survivalPoint, waveIndex] {
            const auto& reply = packet->RecvPacket();
            NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get();
            // Leaving returns before the result record is reset and before rewards are applied.
            // With waveIndex 0 no wave was finished, and a run kept earlier stays as it is.
            if (gameResult == NGameResult::EXIT) {
                // A run left after a wave is kept for later collection.
                if (waveIndex >= 1 && survival) {
                    survival->m_DeathTempleInfo.m_playTime = 0;
                    survival->m_DeathTempleInfo.m_CurrentScore =
                        static_cast<std::uint32_t>(std::max(survivalPoint, 0));
                    survival->m_DeathTempleInfo.m_CurrentWave = static_cast<std::uint32_t>(waveIndex);
                }
                return;
            }
            // The result may be null without a stage instance, which is why it is tested again
            // before the experience is written.
            NResultGameData* result = NModeReply::ResetResult(gameResult == NGameResult::CLEAR);
            if (survival && reply.deathTempleInfo) {
                NDeathTempleInfo& info = survival->m_DeathTempleInfo;
                const NetDeathTempleInfo& league = *reply.deathTempleInfo;
                // The old league points must be read before the setter replaces them, since
                // LAST_GET_LP is the difference. The subtraction is signed: going from 1200 to
                // 1185 gives -15, not a huge positive number.
                const std::int64_t oldLp = info.SurvivalLeaguePoint();
                info.SetSurvivalLeaguePoint(league.lp);
                info.m_playTime = league.dt_play_time;
                info.m_lastWave = league.dt_wave;
                info.m_BestSurvivalPoint = league.dt_point;
                info.m_tierRank = league.my_tier_rank;
                info.m_myRank = league.my_rank;
                // This copy is for display; the rewards themselves are applied further down. A
                // missing list empties the previous run's list.
                survival->m_RewardList = reply.reward_data_list.value_or(std::vector<NetRewardData>{});
                survival->LAST_POINT = static_cast<std::uint32_t>(std::max(survivalPoint, 0));
                survival->LAST_WAVE = static_cast<std::uint32_t>(std::max(waveIndex, 0));
                survival->LAST_GET_LP = static_cast<std::int64_t>(league.lp) - oldLp;
            }
            if (NUserInstance* user = NUserInstance::sm_Instance.Get(); user && result) {
                // The experience is noted before ApplyRewards runs, so the result keeps the value
                // from before this run's rewards.
                result->m_LastUserExp = user->UserExp();
            }
            // The deck's heroes take the experience of the waves played.
            if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
                stage->ProcWaveLevelUp();
            }
            if (reply.reward_data_list) {
                NModeReply::ApplyRewards(*reply.reward_data_list);
            }
            // A won and a lost run both end in the clear state at once.
            NBattleStartHooks::OnBattleStateSettled.Run(NGameState::NGameState_GameClear);
        },
        NModeReply::LeaveBattleOnFail());
    co_return;
}

eng::Task NSession::Process_SurvivalRank(int type, TierGroup tier) {
    auto packet = std::make_shared<WebPacket::DeathTempleRank>();
    packet->SendPacket().type = static_cast<std::uint8_t>(std::clamp(type, 0, 255));
    // A request without a tier asks for TierGroup::Brons.
    packet->SendPacket().tier = tier == TierGroup::None ? TierGroup::Brons : tier;
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        // The type is read back from the request, so the ranking is filed under the clamped value
        // the server was asked for.
        const int type = packet->SendPacket().type;
        NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get();
        // The range is checked before the cast to RankingsType; an answer for a type at or beyond
        // Max is dropped and no redraw is announced.
        if (survival && type >= 0 && type < static_cast<int>(RankingsType::Max)) {
            // A reply without a list passes null, which lets the store tell it from an empty
            // ranking.
            survival->OnRecv_PvpRankingLists(static_cast<RankingsType>(type),
                                             reply.rank_list ? &*reply.rank_list : nullptr);
            NModeReplyHooks::OnSurvivalInfoChanged.Run();
        }
    });
    co_return;
}

eng::Task NSession::Process_SurvivalSeasonReward() {
    auto packet = std::make_shared<WebPacket::DeathTempleSeasonReward>();
    // The season's reward arrives by post; the answer shows its band and empties the uncollected reward.
    packet->Send([packet] {
        if (NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get()) {
            NDeathTempleInfo& info = survival->m_DeathTempleInfo;
            NDataManager* data = NDataManager::sm_Instance.Get();
            // The row is found through the stored reward id, so the lookup has to come before the
            // id is set to 0 below. Without a row the notice is skipped, but the reward is still
            // emptied.
            const std::shared_ptr<const NRewardDeathTempleData> row =
                data ? data->FindRewardDeathTempleData(static_cast<int>(info.m_seasonRewardID)) : nullptr;
            if (row) {
                NModeReplyHooks::OnSurvivalSeasonRewardNotice.Run(*row);
            }
            info.m_seasonReward = 0;
            info.m_seasonRewardID = 0;
        }
        // This runs even without the survival store, after the reward fields were cleared, so
        // listeners see the record without the reward.
        NModeReplyHooks::OnSurvivalSeasonRewardTaken.Run();
    });
    co_return;
}

eng::Task NSession::Process_DeathTempleReward() {
    auto packet = std::make_shared<WebPacket::DeathTempleReward>();
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (reply.reward_data_list) {
            NModeReply::ApplyRewards(*reply.reward_data_list);
        }
        if (NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get()) {
            // The kept run is collected: its figures become the last run's, for the reward panel.
            survival->m_RewardList = reply.reward_data_list.value_or(std::vector<NetRewardData>{});
            NDeathTempleInfo& info = survival->m_DeathTempleInfo;
            // The kept figures are copied before they are zeroed. A kept run with score 4200 and
            // wave 7 leaves LAST_POINT 4200, LAST_WAVE 7 and both current fields at 0.
            survival->LAST_POINT = info.m_CurrentScore;
            survival->LAST_WAVE = info.m_CurrentWave;
            info.m_CurrentScore = 0;
            info.m_CurrentWave = 0;
        }
        NModeReplyHooks::OnDeathTempleRewardTaken.Run();
    });
    co_return;
}

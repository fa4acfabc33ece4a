// The guild war's battle requests: an attack on an enemy gate and its end.
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"
#include "client/net/packets/guild/WebPacketGuildCastleInfo.h"
#include "client/net/packets/guild/WebPacketGuildWarClearGame.h"
#include "client/net/packets/guild/WebPacketGuildWarStartGame.h"
#include "client/net/packets/modes/NModeReply.h"
#include "client/net/session/NBattleStartHooks.h"
#include "client/net/session/NSession.h"

#include <array>
#include <memory>

eng::Task NSession::Process_GuildWarStartGame(std::uint64_t guildSeq, NGuildGate gate) {
    auto packet = std::make_shared<WebPacket::GuildWarStartGame>();
    packet->SendPacket().enemy_guild_seq = guildSeq;
    packet->SendPacket().gate = gate;
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (guilds && guilds->GuildWarInst) {
            guilds->GuildWarInst->m_GuildSkillInfoList = reply.enemyGuildSkillInfoList;
        }
        NStageInstance* stage = NStageInstance::sm_Instance.Get();
        if (stage) {
            stage->TryGameData().m_GameKey = reply.game_key;
        }
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetSeal(reply.po_seal);
        }
        NModeReply::WealthWriteBack();
        if (stage) {
            stage->OnProcess_GuildWarStart();
        }
    });
    co_return;
}

eng::Task NSession::Process_GuildWarClearGame(float waitTime, int totalDamage, NGameResult gameResult) {
    auto packet = std::make_shared<WebPacket::GuildWarClearGame>();
    auto& request = packet->SendPacket();
    request.game_key = NModeReply::TriedGameKey();
    // The damage travels as the 32 bits it was counted in, widened with zeroes.
    request.damage = static_cast<std::int64_t>(static_cast<std::uint32_t>(totalDamage));
    // The war's report carries only the outcome and the play time: the key travels beside it.
    request.result.result = gameResult;
    if (auto playTime = NBattleStartHooks::PlayTime()) {
        request.result.playTime = *playTime;
    }
    packet->Send(
        [packet, waitTime, gameResult] {
            if (gameResult == NGameResult::EXIT) {
                return;
            }
            const auto& reply = packet->RecvPacket();
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->SetGold(reply.po_gold);
            }
            NGuildInven* guilds = NGuildInven::sm_Instance.Get();
            if (guilds) {
                const std::shared_ptr<NGuildInstance> enemy = guilds->Find_GuildInst(guilds->EnemyGuildSeq);
                if (enemy && enemy->GuildCastleInst) {
                    const std::array<std::int64_t, 4> gates{reply.gate1hp, reply.gate2hp, reply.gate3hp,
                                                            reply.gate4hp};
                    for (int gate = 1; gate <= 4; ++gate) {
                        enemy->GuildCastleInst->SetGateHp(static_cast<NGuildGate>(gate),
                                                          gates[static_cast<std::size_t>(gate - 1)]);
                    }
                }
                // The player's share is the damage this report sent; the answer's own figure is not read.
                guilds->m_GetWar_Contributiveness = static_cast<std::uint32_t>(packet->SendPacket().damage);
                guilds->m_TotalWar_contributiveness = reply.total_guild_war_contributiveness;
                guilds->m_LastGetGold = reply.get_gold;
            }
            NModeReply::ResetResult(gameResult == NGameResult::CLEAR);
            NModeReply::WealthWriteBack();
            NModeReply::HandOverClear(waitTime);
            if (guilds) {
                guilds->LastWarState = NGuildWarState::War;
            }
        },
        NModeReply::LeaveBattleOnFail());
    co_return;
}

eng::Task NSession::Process_GuildCastleInfo(std::uint64_t guildSeq) {
    auto packet = std::make_shared<WebPacket::GuildCastleInfo>();
    packet->SendPacket().guild_seq = guildSeq;
    packet->SetIsScreenCover(false);
    packet->Send([packet, guildSeq] {
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (!guilds) {
            return;
        }
        if (auto guild = guilds->Find_GuildInst(guildSeq); guild && guild->GuildCastleInst) {
            guild->GuildCastleInst->SetNetGuildCastleInfo(packet->RecvPacket().guild_castle);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Castle);
    });
    co_return;
}

// The guild war's families: matching, the war state, gate attacks and their end, the gates' troops and
// history, the rankings, the result and its reward.
#include "client/base/NUtil.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"
#include "client/net/packets/guild/WebPacketGuildWar.h"
#include "client/net/packets/guild/WebPacketGuildWarClearGame.h"
#include "client/net/packets/guild/WebPacketGuildWarStartGame.h"
#include "client/net/packets/modes/NModeReply.h"
#include "client/model/battle/NBattleStartHooks.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"

#include <array>
#include <memory>

namespace {

// Takes a localization key and looks the text up itself, so callers must not pass text that is
// already translated.
void WarNotify(std::string_view key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(key), nullptr, {});
}

// The result can be null and each caller tests it. Callbacks ask for it when the answer arrives
// instead of keeping a pointer from the time of sending, since the store may have changed in
// between.
NGuildInven* WarStore() {
    return NGuildInven::sm_Instance.Get();
}

}  // namespace

// Enters matching, with one country passed along as the banned one. The answer both sets the own
// guild to Matching and brings its gold after the request.
eng::Task NSession::Process_GuildWarMatching(NCountry nation) {
    auto packet = std::make_shared<WebPacket::GuildWarMatching>();
    packet->SendPacket().ban_country = nation;
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        NGuildInven* guilds = WarStore();
        if (NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr) {
            own->SetWar_State(NGuildWarState::Matching);
            own->SetGold(reply.po_guild_gold);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Castle);
        // A nonzero sequence means an opponent is already known, so the war info is requested at
        // once and the "matching started" message is left out. With 0 the search goes on and the
        // player is told so.
        if (reply.matchGuildSeq != 0) {
            if (guilds) {
                guilds->Request_GuildWarInfo(true);
            }
        } else {
            WarNotify("Guild_Matching_Start");
        }
        NSessionHooks::OnWalletChanged.Run();
    });
    co_return;
}

// Undoes the matching on the own guild's record: the gold is replaced by the answer's balance and
// the state returns to None. The message and the wallet hook do not depend on that record being
// present.
eng::Task NSession::Process_GuildWarMatchingCancle() {
    auto packet = std::make_shared<WebPacket::GuildWarMatchingCancle>();
    packet->Send([packet] {
        NGuildInven* guilds = WarStore();
        if (NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr) {
            own->SetGold(packet->RecvPacket().po_guild_gold);
            own->SetWar_State(NGuildWarState::None);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Castle);
        WarNotify("Guild_Matching_Cancle");
        NSessionHooks::OnWalletChanged.Run();
    });
    co_return;
}

// Brings the war's state up to date and reacts to changes in it. Stored data is written on each
// answer, but messages, window closing and castle refreshes happen only when the state differs
// from the last one, so repeated requests during the same phase do not show them again.
eng::Task NSession::Process_GuildWarInfo() {
    auto packet = std::make_shared<WebPacket::GuildWarInfo>();
    packet->SetIsScreenCover(false);
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        NGuildInven* guilds = WarStore();
        if (guilds) {
            // The info is handed over even when the answer has none, while the enemy's record is
            // touched only when it is present.
            guilds->SetGuildWarInfo(reply.netGuildWarInfo);
            if (reply.netGuildWarInfo) {
                if (auto enemy = guilds->Push_GuildInst(reply.netGuildWarInfo->enemy_guild_seq,
                                                        reply.netGuildWarInfo->enemy_guild_name)) {
                    enemy->SetWar_State(reply.war_state);
                }
            }
            // The old state must be read before SetWarState; read afterwards, the comparison would
            // see the new value twice and no transition would be noticed. Answers of Ready, War,
            // War from None give the ready message, then the start notice, then nothing.
            const NGuildWarState prev = guilds->WarState();
            guilds->SetWarState(reply.war_state);
            if (prev != reply.war_state) {
                switch (reply.war_state) {
                    case NGuildWarState::War:
                        guilds->RefreshCastleInfo(true);
                        guilds->RefreshEnemyCastleInfo(true);
                        NGuildReplyHooks::Close(NGuildWarClose::GateManagement);
                        NNotice::OpenNotice(NUtil::Localize("Guild_War_StartMessage"));
                        break;
                    case NGuildWarState::Ready:
                        guilds->RefreshCastleInfo(true);
                        guilds->RefreshEnemyCastleInfo(true);
                        NGuildReplyHooks::Close(NGuildWarClose::Matching);
                        NGuildReplyHooks::Close(NGuildWarClose::GuildTroopIn);
                        WarNotify("Guild_War_ReadyMessage");
                        break;
                    case NGuildWarState::None:
                        guilds->RefreshCastleInfo(true);
                        NGuildReplyHooks::Close(NGuildWarClose::WarAttack);
                        // Only a step from War to None asks for a result. Going from Ready to None
                        // refreshes the own castle and closes the attack screen, but no battle
                        // phase was seen, so no result is requested.
                        if (prev == NGuildWarState::War) {
                            guilds->Request_GuildWarResult(true);
                        }
                        break;
                    // States such as Matching and Rest are stored but trigger no window or message
                    // here.
                    default:
                        break;
                }
            }
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Castle);
    });
    co_return;
}

// Opens an attack on one gate of the enemy guild. The answer's data is spread over war record,
// stage and user first, and the stage is told to start last.
eng::Task NSession::Process_GuildWarStartGame(std::uint64_t guildSeq, NGuildGate gate) {
    auto packet = std::make_shared<WebPacket::GuildWarStartGame>();
    packet->SendPacket().enemy_guild_seq = guildSeq;
    packet->SendPacket().gate = gate;
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        NGuildInven* guilds = WarStore();
        // The enemy's guild skills are kept on the war record, so they are dropped when no war
        // record exists; the rest of the answer is still applied.
        if (guilds && guilds->GuildWarInst()) {
            guilds->GuildWarInst()->m_GuildSkillInfoList = reply.enemyGuildSkillInfoList;
        }
        NStageInstance* stage = NStageInstance::sm_Instance.Get();
        if (stage) {
            stage->TryGameData().m_GameKey = reply.game_key;
        }
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetSeal(reply.po_seal);
        }
        // Called once the new seal amount is in place, just as the clear handler below calls it
        // after setting the gold.
        NModeReply::WealthWriteBack();
        if (stage) {
            // Must stay the last step: by now the game key, the enemy skills and the seal are
            // stored, so the stage does not start with values from an earlier attempt.
            stage->OnProcess_GuildWarStart();
        }
    });
    co_return;
}

// Reports the end of a gate attack and applies the answer. The damage goes through uint32 before
// int64 so that a count above the int range survives: 3000000000 arrives here as -1294967296,
// becomes 3000000000 again as uint32 and stays positive when widened. A direct cast to int64 would
// send the negative number.
eng::Task NSession::Process_GuildWarClearGame(float waitTime, int totalDamage, NGameResult gameResult) {
    auto packet = std::make_shared<WebPacket::GuildWarClearGame>();
    auto& request = packet->SendPacket();
    request.game_key = NModeReply::TriedGameKey();
    // The damage travels as the 32 bits it was counted in, widened with zeroes.
    request.damage = static_cast<std::int64_t>(static_cast<std::uint32_t>(totalDamage));
    // The war's report carries only the outcome and the play time: the key travels beside it.
    request.result.result = gameResult;
    // Without a known play time the field keeps the value the request was created with.
    if (auto playTime = NBattleStartHooks::PlayTime()) {
        request.result.playTime = *playTime;
    }
    // The second handler is whatever LeaveBattleOnFail returns; that function is called here,
    // while the arguments are built, and not at the time of a failure.
    packet->Send(
        [packet, waitTime, gameResult] {
            // An abandoned battle is still reported, but its answer is ignored: no gold, gate or
            // contributiveness figures are taken over and nothing is handed to the result flow.
            if (gameResult == NGameResult::EXIT) {
                return;
            }
            const auto& reply = packet->RecvPacket();
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->SetGold(reply.po_gold);
            }
            NGuildInven* guilds = WarStore();
            if (guilds) {
                // Holding the shared pointer keeps the enemy guild alive while its gates are
                // written. The castle is tested separately because a guild record can exist
                // without one.
                const std::shared_ptr<NGuildInstance> enemy = guilds->Find_GuildInst(guilds->EnemyGuildSeq());
                if (enemy && enemy->GuildCastleInst) {
                    const std::array<std::int64_t, 4> gates{reply.gate1hp, reply.gate2hp, reply.gate3hp,
                                                            reply.gate4hp};
                    // Gates are numbered from 1 while the array starts at 0, so gate 3 takes
                    // gates[2], which is gate3hp. Both the loop bounds and the array size must
                    // change together.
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
            // Only CLEAR counts as a win; other outcomes that get this far pass false.
            // HandOverClear comes after the result and wealth steps, when the gold and war figures
            // it may lead on to are already stored.
            NModeReply::ResetResult(gameResult == NGameResult::CLEAR);
            NModeReply::WealthWriteBack();
            NModeReply::HandOverClear(waitTime);
            if (guilds) {
                guilds->SetLastWarState(NGuildWarState::War);
            }
            // The war ended meanwhile: the attack screen closes and the war's state is asked for.
            if (reply.state == NGuildWarState::None || reply.state == NGuildWarState::Rest) {
                NGuildReplyHooks::Close(NGuildWarClose::WarAttack);
                if (guilds) {
                    guilds->Request_GuildWarInfo(true);
                }
            }
        },
        NModeReply::LeaveBattleOnFail());
    co_return;
}

// Fetches the outcome of a war. CheckEndOfWar does not affect the request; it is carried through
// to the OnWarResult listeners unchanged.
eng::Task NSession::Process_GuildWarResult(bool CheckEndOfWar) {
    auto packet = std::make_shared<WebPacket::GuildWarResult>();
    packet->Send(
        [packet, CheckEndOfWar] {
            if (NGuildInven* guilds = WarStore()) {
                // Raised on any answer, including one without a result, and before the listeners
                // run. The failure handler raises the same flag, so it ends up true whichever way
                // the request finishes.
                guilds->m_Dirty_WarResultWait = true;
            }
            const auto& reply = packet->RecvPacket();
            // A war sequence of 0 marks an answer without a result; the listeners are then not run
            // and the player gets a message instead.
            if (reply.result.guildWarInfo.guild_war_seq != 0) {
                NGuildReplyHooks::OnWarResult.Run(CheckEndOfWar, reply.result, reply.rank_list);
            } else {
                WarNotify("Guild_War_NotExistResult");
            }
        },
        [] {
            // Without this a result lost once would never be asked for again.
            if (NGuildInven* guilds = WarStore()) {
                guilds->m_Dirty_WarResultWait = true;
            }
        });
    co_return;
}

// The answer is not read: its arrival means the reward was granted.
eng::Task NSession::Process_GuildWarReward() {
    auto packet = std::make_shared<WebPacket::GuildWarReward>();
    packet->Send([] {
        if (NGuildInven* guilds = WarStore()) {
            // Cleared locally so the views redrawn below no longer find the claimed reward; the
            // next Process_GuildRewardInfo answer overwrites this with the server's index.
            guilds->m_GuildWarRewardIndex = 0;
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::WarReward);
        NGuildReplyHooks::Redraw(NGuildRedraw::Castle);
        NGuildReplyHooks::Redraw(NGuildRedraw::NewMarks);
        NGuildReplyHooks::Redraw(NGuildRedraw::WarRank);
        NNotice::OpenNotice(NUtil::Localize("Message_GuildWar_Result_Mail"));
    });
    co_return;
}

// Loads the troops at one gate of the given guild. Guild and gate are captured from the request,
// so the answer is filed under what was asked even if the player has since moved to another gate.
eng::Task NSession::Process_GuildWarCastleTroop(std::uint64_t guildSeq, NGuildGate guildGate) {
    auto packet = std::make_shared<WebPacket::GuildWarCastleTroop>();
    packet->SendPacket().enemy_guild_seq = guildSeq;
    packet->SendPacket().gate = guildGate;
    packet->Send([packet, guildSeq, guildGate] {
        if (NGuildInven* guilds = WarStore()) {
            // Looks the guild up without adding it: if it is no longer stored, its troops are
            // dropped and only the redraw follows.
            if (auto guild = guilds->Find_GuildInst(guildSeq)) {
                guild->OnGuildWarCastleTroop(guildGate, packet->RecvPacket().castleGateTroop);
            }
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::WarAttack);
    });
    co_return;
}

// Counterpart for the own castle, which is why no guild sequence is sent. The gate is captured
// because it tells the store which gate the card list belongs to.
eng::Task NSession::Process_GuildWarMyCastleTroop(NGuildGate gate) {
    auto packet = std::make_shared<WebPacket::GuildWarMyCastleTroop>();
    packet->SendPacket().gate = gate;
    packet->Send([packet, gate] {
        if (NGuildInven* guilds = WarStore()) {
            guilds->RefreshTroopDicBySimpleInfo(gate, packet->RecvPacket().cardList);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::GateManagement);
        NGuildReplyHooks::Redraw(NGuildRedraw::Castle);
    });
    co_return;
}

// War and gate only select what the server returns; the store is given the rows alone, without
// either of them.
eng::Task NSession::Process_GuildWarHistory(std::uint64_t war_seq, NGuildGate guildGate) {
    auto packet = std::make_shared<WebPacket::GuildWarHistory>();
    packet->SendPacket().guild_war_seq = war_seq;
    packet->SendPacket().guild_gate = guildGate;
    packet->Send([packet] {
        if (NGuildInven* guilds = WarStore()) {
            guilds->SetWarHistory(packet->RecvPacket().history_list);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::CombatLog);
    });
    co_return;
}

// Requests part of the guild ranking; both the start rank and the own-rank switch are always sent,
// leaving the choice between them to the server.
eng::Task NSession::Process_GuildWarRankList(int startRank, bool myGuildRank) {
    auto packet = std::make_shared<WebPacket::GuildWarRankList>();
    packet->SendPacket().start_rank = startRank;
    packet->SendPacket().isMyRank = myGuildRank;
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        NGuildInven* guilds = WarStore();
        // The list may be absent, in which case the stored ranking is left as it is and the views
        // are still redrawn. It must be tested before being dereferenced.
        if (guilds && reply.guild_list) {
            // Push_WarRank updates the own record from its entry too.
            guilds->Push_WarRank(*reply.guild_list);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::WarRank);
        NGuildReplyHooks::Redraw(NGuildRedraw::GuildInfo);
    });
    co_return;
}

// Loads the members' contributiveness ranking and the player's own row, which is stored separately
// from the list.
eng::Task NSession::Process_GuildWarContributivenessRank() {
    auto packet = std::make_shared<WebPacket::GuildWarContributivenessRank>();
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (NGuildInven* guilds = WarStore()) {
            // A copy, because the reply is const and the row may have to be filled in here. If the
            // answer has no row and there is no user instance either, an empty value is stored.
            std::optional<NetGuildWarRankInfo> mine = reply.myRank;
            const NUserInstance* user = NUserInstance::sm_Instance.Get();
            if (!mine && user) {
                // A player without an entry yet still sees his own row, at rank 0.
                NetGuildWarRankInfo own;
                own.user_seq = user->UserSeq();
                own.user_level = static_cast<std::uint32_t>(user->UserLevel());
                // A player without a master card gets card index 0 instead of a null access.
                own.master_card_index = user->MasterCardInst ? user->MasterCardInst->CardIndex() : 0;
                own.nick_name = user->m_NickName();
                own.grade = static_cast<std::uint8_t>(guilds->GuildGrade());
                mine = own;
            }
            guilds->SetMyContributivenessRank(std::move(mine));
            guilds->SetContributivenessRank(reply.rank_list);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::ContributivenessRank);
    });
    co_return;
}

// Sends nothing and changes no state; it only waits one frame, so a caller awaiting it still
// resumes normally.
eng::Task NSession::Process_GuildWarSimpleInfo() {
    // The compact war state is never asked: the war follows the war, castle and guild answers.
    co_await eng::NextFrame{};
}

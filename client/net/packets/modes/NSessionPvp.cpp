// The league's requests: battle start and end, the league record, season join and rewards, the league
// troop, rankings, match selection, opponents and history, and the friendly match.
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NAchieveData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NRewardPvpData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInfo.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/model/modes/NVisitInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NPostInven.h"
#include "client/net/packets/modes/NModeReply.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/modes/WebPacketFriendlyMatch.h"
#include "client/net/packets/modes/WebPacketPvpClearGame.h"
#include "client/net/packets/modes/WebPacketPvpDeckIn.h"
#include "client/net/packets/modes/WebPacketPvpDeckOut.h"
#include "client/net/packets/modes/WebPacketPvpFriendRank.h"
#include "client/net/packets/modes/WebPacketPvpHallOfFameRank.h"
#include "client/net/packets/modes/WebPacketPvpHallOfFameRankSeasonInfo.h"
#include "client/net/packets/modes/WebPacketPvpHallOfFameRankUserInfo.h"
#include "client/net/packets/modes/WebPacketPvpHistoryInfo.h"
#include "client/net/packets/modes/WebPacketPvpInfo.h"
#include "client/net/packets/modes/WebPacketPvpMyRank.h"
#include "client/net/packets/modes/WebPacketPvpRegister.h"
#include "client/net/packets/modes/WebPacketPvpRivalInfo.h"
#include "client/net/packets/modes/WebPacketPvpSeasonReward.h"
#include "client/net/packets/modes/WebPacketPvpSelectMatch.h"
#include "client/net/packets/modes/WebPacketPvpStartGame.h"
#include "client/net/packets/modes/WebPacketPvpThisWeeklyRank.h"
#include "client/net/packets/modes/WebPacketPvpTierRank.h"
#include "client/model/battle/NBattleStartHooks.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/text/NumberText.h"

#include <memory>
#include <optional>

namespace {

using Flag = NChallengeInven::NChallengeFlag;

// The opponent's heroes and skill macros; an answer without a troop keeps the earlier ones.
void PlaceOpponent(NPvpEnemyInfo& enemy, const std::optional<std::vector<NetCardInfo>>& deck,
                   const std::optional<NetSkillMacroData>& macros) {
    // An absent troop differs from an empty one: without a troop the macros of the answer are
    // ignored too, while an empty list still clears the opponent's heroes.
    if (!deck) {
        return;
    }
    // Cleared first, so that heroes of the previous opponent do not stay beside the new ones.
    enemy.m_TroopDic.Clear();
    enemy.m_TroopDic.PlacementCard(*deck);
    // The list has to exist before it is cleared and filled. Afterwards it is present even when
    // the answer brings no macros, and then it is empty instead of holding the last opponent's.
    if (!enemy.m_PvpSkillMacroInfoList) {
        enemy.m_PvpSkillMacroInfoList.emplace();
    }
    enemy.m_PvpSkillMacroInfoList->clear();
    if (macros) {
        for (const NetSkillMacroInfo& macro : macros->skillmacro_info_list) {
            enemy.m_PvpSkillMacroInfoList->push_back(macro);
        }
    }
}

// The league troop's hero to move: the one sent, which the screens may have deselected since.
std::shared_ptr<NCardInstance> SentHero(std::uint64_t cardSeq) {
    // Number 0 means no card and is not looked up. SelectedCardSeq gives 0 when nothing usable is
    // selected, so that case ends in the same message as an unknown card.
    auto hero = cardSeq != 0 ? NCardTroopInven::TroopDic().FindCardInst(cardSeq) : nullptr;
    if (!hero) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("NotExistCard"),
                                      nullptr, "");
    }
    // Null after the message has been shown, so callers need just to stop and not report again.
    return hero;
}

// Turns the session's selected card text into a number. No session, an empty selection and a text
// that does not parse all give 0, so "12045" becomes 12045 and "abc" becomes 0.
std::uint64_t SelectedCardSeq() {
    const NSession* session = NSession::Existing();
    if (!session || session->SelectCardGuid().empty()) {
        return 0;
    }
    return eng::NumberText::ParseUInt64(session->SelectCardGuid()).value_or(0);
}

// Shared by the rankings whose request has no fields to fill. The packet type must offer a
// rank_list in its answer, and the type argument tells the store which list it replaces. The tier
// ranking sends a group and therefore has its own function.
template <class Packet>
eng::Task SendRanking(RankingsType type) {
    auto packet = std::make_shared<Packet>();
    packet->Send([packet, type] {
        if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
            league->OnRecv_PvpRankingLists(type, packet->RecvPacket().rank_list);
        }
        // Outside the store check, so waiting screens are told that the answer came even when
        // there was nowhere to keep it.
        NModeReplyHooks::OnPvpRankingsChanged.Run();
    });
    co_return;
}

// The finished season's reward rows in the notice that shows them one after another.
void OpenSeasonRewardNotice(const NPvpInfo& info) {
    // Reads the reward ids from the info, so it has to run before Process_PvpSeasonReward sets
    // them to 0.
    std::vector<std::shared_ptr<const NRewardPvpData>> rows;
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        for (std::uint32_t id : {info.m_SeasonRewardDataId, info.m_SeasonRewardDataId2}) {
            // An id without a table row is passed over. If just one of the two ids finds its row,
            // the notice gets one row.
            if (auto row = data->FindRewardPvpData(static_cast<int>(id))) {
                rows.push_back(row);
            }
        }
    }
    // With no row found, or no table data loaded, the notice is not opened at all.
    if (!rows.empty()) {
        NModeReplyHooks::OnPvpSeasonRewardNotice.Run(rows);
    }
}

// The platform's league achievements follow the league-battle achievement's progress, counted against the
// steps of its table row.
void UnlockLeagueAchievements() {
    constexpr int kLeagueProgress = 20401;
    constexpr int kLeagueRow = 40101;
    NAchieveInven* achieves = NAchieveInven::sm_Instance.Get();
    const NAchieveInven::AchieveInstance* progress =
        achieves ? achieves->FindAchieveInstances(kLeagueProgress) : nullptr;
    // Covers both a missing achievement store and an achievement without progress yet; in either
    // case there is nothing to count.
    if (!progress) {
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The table row is optional, unlike the progress: when it is missing, a null goes into the
    // total and the unlock call is still made.
    const std::shared_ptr<const NAchieveData> row = data ? data->FindAchieveDataMap(kLeagueRow) : nullptr;
    NAchieveInven::UnlockPlatformAchievements(NAchieveInven::ProgressTotal(*progress, row.get()),
                                              {5, 15, 50, 100}, 0, "achievement.league");
}

// A match that moved the league tier counts towards the repeat's promotion or demotion stop.
void CountTierChange(NRepeatGameInven& repeat, const NResultGameData* result, const NPvpInfo& info) {
    // Compares the points from before the match, held in the result, with the points in the info.
    // The caller must therefore have filled PvpLastPoint and then set the new points, or both
    // sides would show the same tier.
    if (!result || !NStageInstance::sm_Instance.Get()) {
        return;
    }
    const Tier before = NDataManager::FindPvpTierByLP(result->PvpLastPoint);
    const Tier after = NDataManager::FindPvpTierByLP(info.PvpPoint());
    if (before != after) {
        // The comparison relies on higher tiers having greater enum values. A move from 1190 to
        // 1210 points counts once, as a promotion, if the two fall into different tiers, and not
        // at all if they share one.
        repeat.Update_RepeatGame(after > before ? NRepeatGameInven::StopOption::PromotionPvp
                                                : NRepeatGameInven::StopOption::DemotionPvp,
                                 1);
    }
}

}  // namespace

// Asks for a league battle against the given rival. The answer fills the opponent, the user's
// points and stamina and the stage's game key, and then lets the stage go on.
eng::Task NSession::Process_PvpStartGame(bool bUseRuby, std::uint64_t rival_seq) {
    auto packet = std::make_shared<WebPacket::PvpStartGame>();
    auto& request = packet->SendPacket();
    NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    // Without a league store the request takes the value 1, as Process_PvpRivalInfo also does.
    // Otherwise it repeats the IsBot that the last match selection brought.
    request.isBot = league ? league->IsBot : 1;
    request.useRuby = bUseRuby;
    request.rivalseq = rival_seq;
    request.battle_point = NCardTroopInven::TroopDic().GetBsetBattlePoint(TroopType::Troop_Pvp);
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        // The store is fetched again instead of capturing the pointer from above, since it may
        // have gone before the answer arrives.
        NChallengeInven* league = NChallengeInven::sm_Instance.Get();
        // There is nowhere to put the opponent without the store, so the stage is not started with
        // half its data.
        if (!league) {
            eng::Log::Error("PvpStartGame: no league store");
            return;
        }
        // The offered opponents are used up once a battle is granted. A rival answer that arrives
        // later finds no entry to fill.
        league->ClearSelectMatchList();
        NPvpEnemyInfo& enemy = league->PvpEnemyInfo();
        if (reply.master_card) {
            enemy.m_MasterCardInst =
                std::make_shared<NCardInstance>(NCardInfo::ConverToNCardInfo(*reply.master_card));
        }
        league->m_PvpInfo.SetPvpPoint(reply.my_pvp_point);
        enemy.m_Seq = reply.user_seq;
        enemy.m_NickName = reply.nick_name;
        enemy.m_UserSkill = reply.user_skill;
        enemy.m_UserSpecialSkill = reply.user_special_skill;
        enemy.m_GuildSkillInfoList = reply.rivalGuildSkillInfoList;
        enemy.m_UserExp = reply.user_exp;
        enemy.m_PvpPoint = reply.rival_pvp_point;
        enemy.m_FormationType = reply.fmt;
        enemy.m_FormationLevel = reply.fmt_lv;
        PlaceOpponent(enemy, reply.pvp_deck, reply.skillmacro_info);
        NStageInstance* stage = NStageInstance::sm_Instance.Get();
        if (stage) {
            // Process_PvpClearGame sends this key back with the result, so it has to be in the
            // stage before the battle can end.
            stage->TryGameData().m_GameKey = reply.game_key;
        }
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            // The league's stamina is kept as the user's daggers. The count and its update time
            // come from the same answer and are set together.
            user->SetDagger(reply.pvp_stamina);
            user->BaseInfo().dagger_update_time = reply.pvp_stamina_update_time;
        }
        if (stage) {
            // Called after the opponent, the key and the stamina are written, because the stage
            // starts from these values.
            stage->OnProcess_PvpStart();
        }
        UnlockLeagueAchievements();
    });
    co_return;
}

// Reports the end of a league battle. The request is put together from the battle as it stands
// now; the answer then updates the result panel's data, the league record and the repeat run, and
// moves on after waitTime.
eng::Task NSession::Process_PvpClearGame(NGameResult gameResult, float waitTime) {
    auto packet = std::make_shared<WebPacket::PvpClearGame>();
    auto& request = packet->SendPacket();
    request.result.result = gameResult;
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        // The key received at the start ties this result to its battle. Without a stage the field
        // keeps its default.
        request.result.gameKey = stage->TryGameData().m_GameKey;
    }
    if (const std::optional<eng::TimeSpan> playTime = NBattleStartHooks::PlayTime()) {
        request.result.playTime = *playTime;
    }
    // Read before sending and captured by value, so the answer is handled by the mode the battle
    // had, even if the mode has changed in between.
    const NGameMode mode = NBattleStartHooks::GameMode();
    // The surviving heroes of both sides are reported for a win; for other outcomes the two fields
    // keep their defaults.
    if (gameResult == NGameResult::WIN) {
        request.deck_lives = NModeReply::LivingHeroes(NBattleSide::Player);
        request.rival_deck_lives = NModeReply::LivingHeroes(NBattleSide::Enemy);
    }
    packet->Send(
        [packet, gameResult, waitTime, mode] {
            const auto& reply = packet->RecvPacket();
            NChallengeInven* league = NChallengeInven::sm_Instance.Get();
            // Leaving a battle counts as a defeat in the league record: with 2 losses and 4 wins
            // in a row, the streaks become 3 and 0. The early return skips the result data, the
            // hand-over and the repeat count.
            if (gameResult == NGameResult::EXIT) {
                if (mode == NGameMode::Challenge && league) {
                    NPvpInfo& info = league->m_PvpInfo;
                    info.SetPvpPoint(reply.pvp_point);
                    ++info.m_LoseCount;
                    ++info.m_SuccessiveLoseCount;
                    info.m_SuccessiveWinCount = 0;
                }
                return;
            }
            // May give null, so the uses of the result below check it first.
            NResultGameData* result = NModeReply::ResetResult(gameResult == NGameResult::WIN);
            NUserInstance* user = NUserInstance::sm_Instance.Get();
            if (result && user) {
                // The reward panel shows the honour gained as the honour now minus the honour before.
                result->HonorLastPoint = user->Honor();
            }
            if (league) {
                NPvpInfo& info = league->m_PvpInfo;
                if (result) {
                    // Has to stand before SetPvpPoint below, since it saves the old points. With
                    // 1200 held and 1225 in the answer, the result keeps 1200 and the info moves
                    // to 1225; CountTierChange compares just these two.
                    result->PvpLastPoint = info.PvpPoint();
                    result->PvpLastGetPoint = reply.get_pvp_point;
                    // A group other than None in the answer means that this match brought the
                    // player into that tier group for the first time.
                    result->IsFistTierGroupJoin = reply.firstJoinTierGroup != TierGroup::None;
                    result->LastTrophy = reply.get_trophy;
                    result->LastBonusTrophy = reply.get_bonus_trophy;
                }
                info.SetPvpPoint(reply.pvp_point);
                if (user) {
                    // This is the new total, while the result above holds the trophies gained in
                    // this match.
                    user->SetTrophy(reply.trophy);
                }
                // The record is counted here and not read from the answer, so each win or loss
                // also has to end the opposite streak. A result that is neither leaves the
                // counters alone.
                if (gameResult == NGameResult::WIN) {
                    ++info.m_WinCount;
                    ++info.m_SuccessiveWinCount;
                    info.m_SuccessiveLoseCount = 0;
                } else if (gameResult == NGameResult::LOSE) {
                    ++info.m_LoseCount;
                    ++info.m_SuccessiveLoseCount;
                    info.m_SuccessiveWinCount = 0;
                }
                if (NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get()) {
                    CountTierChange(*repeat, result, info);
                    // The opponent may be missing, hence the null checks. An entry for the
                    // repeat's result list needs the master card, whose index is passed along with
                    // the nickname.
                    const NPvpEnemyInfo* rival = league->m_PvpEnemyInfo.get();
                    if (repeat->IsRepeatGame(NGameMode::Challenge) && rival && rival->m_MasterCardInst) {
                        repeat->Add_RepeatPvpResults(static_cast<int>(rival->m_MasterCardInst->CardIndex()),
                                                     rival->m_NickName, gameResult);
                    }
                }
            }
            // Comes after the result, points and trophies are written, and runs without a league
            // store as well, so the player still gets out of the battle.
            NModeReply::HandOverClear(waitTime);
            // The signed step for the repeat's count of defeats: a loss passes 1, a win passes the
            // whole failure limit as a negative number, and another outcome passes 0.
            const int defeat = gameResult == NGameResult::WIN    ? -NConstants::CHALLENGE_REPEAT_FAILED_COUNT
                               : gameResult == NGameResult::LOSE ? 1
                                                                 : 0;
            NRepeatGameInven::CountRoundOf(defeat);
        },
        NModeReply::LeaveBattleOnFail());
    co_return;
}

// Fetches the player's league record. The isForce argument does not change what is asked; it
// decides whether the screen is covered during the request.
eng::Task NSession::Process_PvpInfo(bool isForce) {
    auto packet = std::make_shared<WebPacket::PvpInfo>();
    packet->SetIsScreenCover(isForce);
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
            // The store gets the address of the answer inside the packet, which is valid while
            // this callback holds the packet; it must not be kept for later.
            league->OnProcess_PvpInfo(&reply);
        }
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetDagger(reply.pvp_remain_stamina);
        }
        NModeReplyHooks::OnPvpInfoChanged.Run();
    });
    co_return;
}

// Joins the season. Neither path runs a hook, so whoever waits for the outcome has to look at
// m_SeasonJoin.
eng::Task NSession::Process_PvpRegister() {
    auto packet = std::make_shared<WebPacket::PvpRegister>();
    packet->Send(
        [packet] {
            if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
                league->m_PvpInfo.m_SeasonJoin = true;
            }
        },
        [] {
            if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
                // A failure sets the joined state back to false and also clears the registration's
                // dirty flag; success leaves that flag alone.
                league->m_PvpInfo.m_SeasonJoin = false;
                league->ClearDirtyFlag(Flag::PvpRegist);
            }
        });
    co_return;
}

eng::Task NSession::Process_PvpSeasonReward() {
    auto packet = std::make_shared<WebPacket::PvpSeasonReward>();
    packet->Send([packet] {
        if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
            NPvpInfo& info = league->m_PvpInfo;
            // Shown before the ids are reset, because the notice finds its rows by them. Once they
            // are 0, the info no longer names the rewards just taken.
            OpenSeasonRewardNotice(info);
            info.m_SeasonRewardDataId = 0;
            info.m_SeasonRewardId = 0;
            info.m_SeasonRewardDataId2 = 0;
            info.m_SeasonRewardId2 = 0;
        }
        NModeReplyHooks::OnPvpInfoChanged.Run();
        // The rewards themselves arrive by post.
        if (NPostInven* post = NPostInven::sm_Instance.Get()) {
            post->PostDirty = true;
        }
    });
    co_return;
}

// Puts the selected hero into a slot of the league troop. The local troop changes after the
// answer, so a failed request leaves it as it was.
eng::Task NSession::Process_PvpDeckIn(int posInTroops) {
    auto packet = std::make_shared<WebPacket::PvpDeckIn>();
    // The selection is read once, here. The callback takes the number back from the request, so
    // selecting another hero in the meantime does not move the wrong one.
    packet->SendPacket().card_seq = SelectedCardSeq();
    packet->SendPacket().troop_pos = posInTroops;
    packet->Send([packet, posInTroops] {
        auto hero = SentHero(packet->SendPacket().card_seq);
        // The range check protects the narrowing below: without it, position 256 would turn into
        // slot 0 and -1 into slot 255.
        if (!hero || posInTroops < 0 || posInTroops > 255) {
            return;
        }
        const auto slot = static_cast<std::uint8_t>(posInTroops);
        NTroopDic& heroes = NCardTroopInven::TroopDic();
        // Looked up before the hero moves; afterwards the slot would belong to the new hero and
        // the old one could not be found through it.
        auto displaced = heroes.FindCardInst(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, slot);
        // The hero leaves the dictionary under its old position, gets the new one and rejoins at
        // the end. Keep the position change between Withdraw and TroopJoin, so that the dictionary
        // does not hold a hero whose place changed underneath it.
        heroes.Withdraw(hero.get());
        hero->BaseInfo().SetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, slot);
        // A hero dropped on its own slot is its own predecessor and must not lose its place.
        // Another hero gives up its league position but rejoins the dictionary, so it stays in the
        // collection.
        if (displaced && displaced != hero) {
            heroes.Withdraw(displaced.get());
            displaced->BaseInfo().RemoveCardTroopInfo(TroopType::Troop_Pvp);
            heroes.TroopJoin(displaced);
        }
        heroes.TroopJoin(hero);
        // True tells listeners that a hero was put in; Process_PvpDeckOut passes false.
        NModeReplyHooks::OnPvpDeckChanged.Run(true);
    });
    co_return;
}

// Takes the selected hero out of the league troop. No slot is sent, since the card number is
// enough to find the hero.
eng::Task NSession::Process_PvpDeckOut() {
    auto packet = std::make_shared<WebPacket::PvpDeckOut>();
    packet->SendPacket().card_seq = SelectedCardSeq();
    packet->Send([packet] {
        auto hero = SentHero(packet->SendPacket().card_seq);
        if (!hero) {
            return;
        }
        NTroopDic& heroes = NCardTroopInven::TroopDic();
        // The same order as when putting a hero in: out of the dictionary, position removed, back
        // in. Without the last step the hero would vanish from the collection.
        heroes.Withdraw(hero.get());
        hero->BaseInfo().RemoveCardTroopInfo(TroopType::Troop_Pvp);
        heroes.TroopJoin(hero);
        NModeReplyHooks::OnPvpDeckChanged.Run(false);
    });
    co_return;
}

// Not a coroutine itself: this and the next two hand back the task of SendRanking, and differ in
// the packet and in the list that is filled.
eng::Task NSession::Process_PvpThisWeeklyRank() {
    return SendRanking<WebPacket::PvpThisWeeklyRank>(RankingsType::High);
}

eng::Task NSession::Process_PvpFriendRank() {
    return SendRanking<WebPacket::PvpFriendRank>(RankingsType::Friend);
}

eng::Task NSession::Process_PvpMyRank() {
    return SendRanking<WebPacket::PvpMyRank>(RankingsType::MyRnak);
}

// Like SendRanking, but with a tier group in the request.
eng::Task NSession::Process_PvpTierRank(TierGroup tierGroup) {
    auto packet = std::make_shared<WebPacket::PvpTierRank>();
    // None is not a group that can be ranked, so it asks for the Brons group; other values go out
    // unchanged.
    packet->SendPacket().tierGroup = tierGroup == TierGroup::None ? TierGroup::Brons : tierGroup;
    packet->Send([packet] {
        if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
            league->OnRecv_PvpRankingLists(RankingsType::Tier,
                                           packet->RecvPacket().rank_list);
        }
        NModeReplyHooks::OnPvpRankingsChanged.Run();
    });
    co_return;
}

// The hall of fame has its own handler in the store but shares the hook of the other rankings, so
// listeners must work out for themselves which list changed.
eng::Task NSession::Process_PvpHallOfFameRank() {
    auto packet = std::make_shared<WebPacket::PvpHallOfFameRank>();
    packet->Send([packet] {
        if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
            league->OnRecv_Hof(packet->RecvPacket().rank_list);
        }
        NModeReplyHooks::OnPvpRankingsChanged.Run();
    });
    co_return;
}

// The season's list is not stored: it goes straight to the hook, and a listener that needs it
// longer has to copy it before the packet goes.
eng::Task NSession::Process_PvpHallOfFameRankSeasonInfo(std::uint32_t season) {
    auto packet = std::make_shared<WebPacket::PvpHallOfFameRankSeasonInfo>();
    packet->SendPacket().SeasonNumber = season;
    packet->Send([packet] { NModeReplyHooks::OnPvpSeasonRankList.Run(packet->RecvPacket().rank_list); },
                 [] {
                     // An empty season panel would be left behind: it closes.
                     NModeReplyHooks::OnPvpSeasonRankFailed.Run();
                 });
    co_return;
}

// Visits a player from a hall of fame entry: the answer's troop and state are joined with what the
// entry already shows, then the scene changes.
eng::Task NSession::Process_PvpHallOfFameRankUserInfo(std::shared_ptr<const NPvpUserRankInfo> rank_info) {
    // Ends before a packet is made; nothing is sent and no hook tells the caller.
    if (!rank_info) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::PvpHallOfFameRankUserInfo>();
    packet->SendPacket().SeasonNumber = rank_info->SeasonNumber();
    packet->SendPacket().Rank = rank_info->rank();
    packet->Send([packet, rank_info] {
        const auto& reply = packet->RecvPacket();
        if (NVisitInven* visit = NVisitInven::sm_Instance.Get()) {
            // The name, number and master card come from the ranking entry, the experience and
            // state from the answer. The number becomes text because NetFriendInfo holds it that
            // way; Process_FriendlyMatch parses such a text back.
            NetFriendInfo player;
            player.user_seq = std::to_string(rank_info->user_seq());
            player.nick_name = rank_info->nick_name();
            player.master_card_index = rank_info->master_card_index();
            player.user_exp = reply.user_exp;
            player.state = reply.state;
            visit->FromMode = NVisitInven::From::PvpHOF;
            visit->SetFriendInfo(player);
            visit->SetTroop(TroopType::Troop_Pvp, reply.pvp_deck);
        }
        NSession* session = NSession::Existing();
        // Without a session the visit data stays filled but the scene does not change.
        if (!session) {
            return;
        }
        // The destination, the stage after it and the visit action are all set before the manager
        // loads, because loading goes by what the session holds at that moment.
        session->SetToSceneStage(NSceneStage::SceneStage_LobbyLoading);
        session->SetToSubSceneStage(NSceneStage::SceneStage_Lobby);
        session->SetSessionAction(NSessionAction::SessionAction_Visit);
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            manager->LoadToSceneStage();
        }
    });
    co_return;
}

// Asks for a set of opponents to choose from; isRuby set to 1 marks a selection paid with rubies.
eng::Task NSession::Process_PvpSelectMatch(std::uint8_t isRuby) {
    auto packet = std::make_shared<WebPacket::PvpSelectMatch>();
    packet->SendPacket().is_ruby = isRuby;
    packet->Send(
        [packet, isRuby] {
            const auto& reply = packet->RecvPacket();
            // The ruby balance is taken over for a paid selection. For a free one the answer's
            // figure is ignored and the user's rubies stay.
            if (NUserInstance* user = NUserInstance::sm_Instance.Get(); user && isRuby == 1) {
                user->SetRuby(reply.po_ruby);
            }
            if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
                // Kept for the requests that follow: Process_PvpRivalInfo and Process_PvpStartGame
                // both send this value back.
                league->IsBot = reply.isBot;
                // Turns the optional answer into a plain pointer, null when no opponents were
                // sent; dereferencing without the test would be undefined.
                league->RecvSelectMatchList(reply.rival_Info ? &*reply.rival_Info : nullptr);
            }
            NModeReplyHooks::OnPvpSelectMatchList.Run();
            NModeReply::WealthWriteBack();
        },
        [] {
            // The match selection panel closes, which empties the offered opponents; they are forgotten
            // without a panel too.
            if (NModeReplyHooks::SelectMatchPanelOpen()) {
                NModeReplyHooks::OnPvpSelectMatchFailed.Run();
            } else if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
                league->ClearSelectMatchList();
            }
        });
    co_return;
}

// Fetches the troop and formation of one offered opponent and writes them into its entry in the
// selection list.
eng::Task NSession::Process_PvpRivalInfo(std::uint64_t seq) {
    auto packet = std::make_shared<WebPacket::PvpRivalInfo>();
    NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    packet->SendPacket().isBot = league ? league->IsBot : 1;
    packet->SendPacket().rival_seq = seq;
    packet->Send([packet, seq] {
        NChallengeInven* league = NChallengeInven::sm_Instance.Get();
        // The list may have been emptied while the request was under way, as a battle start or a
        // failed selection does. The answer is then dropped, but the hook below still runs.
        if (league && league->m_SelectMatchList) {
            for (NChallengeInven::RivalInstance& rival : *league->m_SelectMatchList) {
                // Entries are matched by user number and not by position, since the list may have
                // been replaced since sending. The loop ends at the first match.
                if (rival.net && rival.net->user_seq == seq) {
                    const auto& reply = packet->RecvPacket();
                    // Set together with the details, so true here marks an entry whose troop has
                    // been filled in.
                    rival.dirty = true;
                    rival.rival_card_list = reply.rival_card_list;
                    rival.fmt = reply.fmt;
                    rival.fmt_lv = reply.fmt_lv;
                    break;
                }
            }
        }
        NModeReplyHooks::OnPvpRivalInfo.Run();
    });
    co_return;
}

// Hands the battle history straight to its listeners without storing it. On a failure no hook runs
// from here.
eng::Task NSession::Process_PvpHistoryInfo() {
    auto packet = std::make_shared<WebPacket::PvpHistoryInfo>();
    packet->Send([packet] { NModeReplyHooks::OnPvpHistoryList.Run(packet->RecvPacket().pvphistory_list); });
    co_return;
}

// Prepares a battle against a friend by filling the same opponent record that a league battle
// uses. The friend's data is taken by value so that the callback still has it later.
eng::Task NSession::Process_FriendlyMatch(NetFriendInfo friendInfo) {
    auto packet = std::make_shared<WebPacket::FriendlyMatch>();
    packet->SendPacket().user_seq = friendInfo.user_seq;
    packet->SendPacket().nickname = friendInfo.nick_name;
    // The friend is met with the troop set up for the league.
    packet->SendPacket().troop_type = TroopType::Troop_Pvp;
    packet->Send([packet, friendInfo] {
        const auto& reply = packet->RecvPacket();
        NChallengeInven* league = NChallengeInven::sm_Instance.Get();
        if (!league) {
            eng::Log::Error("FriendlyMatch: no league store");
            return;
        }
        NPvpEnemyInfo& enemy = league->PvpEnemyInfo();
        // Without this part the opponent's identity, skills and formation stay as they were,
        // although the troop and items below are still applied.
        if (reply.friendInfo) {
            NDataManager* data = NDataManager::sm_Instance.Get();
            // The master card is built from its table row, not from a card record as in
            // Process_PvpStartGame. If the row is not found, the earlier master card remains.
            if (auto row = data ? data->FindCardData(static_cast<int>(reply.friendInfo->master_card_index))
                                : nullptr) {
                enemy.m_MasterCardInst = std::make_shared<NCardInstance>(row);
            }
            // A decimal text that does not read leaves the opponent without a number.
            enemy.m_Seq = eng::NumberText::ParseUInt64(friendInfo.user_seq).value_or(0);
            enemy.m_NickName = friendInfo.nick_name;
            enemy.m_UserExp = friendInfo.user_exp;
            enemy.m_GuildSkillInfoList = reply.rivalGuildSkillInfoList;
            enemy.m_UserSkill = reply.rivalUserSkill;
            enemy.m_UserSpecialSkill = reply.user_special_skill;
            // Overwrites the points that an earlier league opponent may have left in the shared
            // record.
            enemy.m_PvpPoint = 0;
            enemy.m_FormationType = reply.fmt;
            enemy.m_FormationLevel = reply.fmt_lv;
        }
        // Has to come before the items, because they are given to heroes looked up in the troop
        // placed here.
        PlaceOpponent(enemy, reply.CardList, reply.skillmacro_info);
        if (reply.ItemList) {
            for (const auto& item : *reply.ItemList) {
                if (!item) {
                    continue;
                }
                // Each item names its hero by card number. One whose hero is not in the troop is
                // skipped.
                if (auto hero = enemy.m_TroopDic.FindCardInst(item->card_seq)) {
                    hero->EquipItem(*item);
                }
            }
        }
        // The number is parsed again from the request, so listeners learn whom the match is
        // against even when the answer had no friend data. A text that does not parse gives 0.
        NModeReplyHooks::OnFriendlyMatchOpponent.Run(
            eng::NumberText::ParseUInt64(packet->SendPacket().user_seq).value_or(0));
        if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
            // Last, once the opponent is complete and the listeners have been told.
            stage->OnProcess_FriendlyMatch();
        }
    });
    co_return;
}

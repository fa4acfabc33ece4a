#include "testing/gameserver/ModeSupport.h"

#include "client/data/NConstantsCS.h"
#include "client/model/NStageProgress.h"
#include "client/model/social/NPostInstance.h"
#include "client/model/social/NPostRules.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/text/EnumTable.h"
#include "testing/gameserver/GuildHandlers.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace testing_gameserver::mode_support {

using Account = AccountStore::Account;

std::string IssueKey(Account& account, const std::string& startPacket, std::uint32_t stage,
                     std::uint8_t troopNo, OneAttempt one) {
    // One attempt a mode: a start closes the earlier attempt of its start packet, open or spent, so that its
    // key is refused from now on and the saved account keeps no more attempts than there are starts.
    std::erase_if(account.modes.attempts, [&](const auto& kept) {
        return kept.second.startPacket == startPacket &&
               (one == OneAttempt::OfPacket || kept.second.stageIndex == stage);
    });
    std::string key = eng::SecureRandom::Uuid();
    ModeState::Attempt attempt;
    attempt.startPacket = startPacket;
    attempt.stageIndex = stage;
    attempt.troopNo = troopNo;
    account.modes.attempts[key] = std::move(attempt);
    return key;
}

bool ContentLocked(const Account& account, std::uint16_t unlockStage) {
    return !NStageProgress::IsClearStage(unlockStage, account.modes.adventureDepth);
}

namespace {

using Lock = NConstantsCS::ContentsLock_Tarn;

struct LockedRequests {
    std::uint16_t stage;
    std::vector<std::string_view> packets;
};

// What each content's screens send once it is open; the reads (the info, rank and history requests) still
// answer, since the lobby and the battle menu draw their locked buttons from them. A raid's harder
// difficulties wait for their own stages (RaidStartLocked); here the raids' first lock.
const LockedRequests kLockedRequests[] = {
    {Lock::infiTowerStage, {"InfinityTowerStartGame", "InfinityTowerClearGame"}},
    {Lock::dragonTowerStage, {"InfinityGoldStartGame"}},
    {Lock::pvpStage, {"PvpRegister", "PvpSelectMatch", "PvpStartGame", "PvpClearGame", "PvpSeasonReward"}},
    {Lock::dailyStage, {"DailyDungeonStart", "DailyDungeonClear"}},
    {Lock::raidStageEasy, {"RaidGameStart", "RaidGameClear", "RaidReward"}},
    {Lock::roadStage,
     {"RoadTrialMatchInfo", "RoadTrialStartGame", "RoadTrialClearGame", "RoadTrialSkip", "RoadTrialReward",
      "RoadTrialInit"}},
    {Lock::invadeStage,
     {"InvadeFindMatch", "InvadeRevenge", "InvadeStart", "InvadeClear", "InvadeResourceExtraction",
      "InvadeMineEnhance", "InvadeWeaponEnhance", "InvadeWeaponTroopChange"}},
    {Lock::deathTowerStage,
     {"DeathTempleStartGame", "DeathTempleWaveClear", "DeathTemplelClearGame", "DeathTempleReward",
      "DeathTempleSeasonReward"}},
};

// The troop type a start's battle is fought with, as the client's start takes it
// (`NSession::GetStageTroopType`): the towers, the raids, the road trial and the death temple their own
// troops, the league its own, the other stages the base troop. (The guild war's attack troop is checked by
// the attack dialog's own rule, GuildWarHandlers::CheckAttack.)
TroopType FoughtTroopType(std::string_view startPacket) {
    static constexpr std::pair<std::string_view, TroopType> kFought[] = {
        {"InfinityTowerStartGame", TroopType::Troop_Tower},
        {"InfinityGoldStartGame", TroopType::Troop_Dragon},
        {"RaidGameStart", TroopType::Troop_Raid},
        {"RoadTrialStartGame", TroopType::Troop_RoadTrial},
        {"DeathTempleStartGame", TroopType::Troop_DeathTemple},
        {"PvpStartGame", TroopType::Troop_Pvp},
    };
    for (const auto& [packet, type] : kFought) {
        if (packet == startPacket) {
            return type;
        }
    }
    return TroopType::Troop_Base;
}

}  // namespace

std::optional<std::uint16_t> LockStageOf(std::string_view packet) {
    for (const LockedRequests& content : kLockedRequests) {
        if (std::ranges::find(content.packets, packet) != content.packets.end()) {
            return content.stage;
        }
    }
    return std::nullopt;
}

std::optional<WebResultCode> LockRefusal(const AccountStore& store, const Account& account,
                                         std::string_view packet) {
    const std::optional<std::uint16_t> stage = LockStageOf(packet);
    if (!stage || !ContentLocked(account, *stage)) {
        return std::nullopt;
    }
    // A stand-in without a stage table has no campaign to open a content by, but for the starts (and the
    // invasion's target searches), which the families' own tests hold to the lock on a bare store too.
    static const std::vector<std::string_view> kJudgedBare = {
        "DailyDungeonStart", "InfinityTowerStartGame", "InfinityGoldStartGame",
        "RaidGameStart",     "RoadTrialStartGame",     "DeathTempleStartGame",
        "InvadeFindMatch",   "InvadeRevenge",          "InvadeStart"};
    if (!store.HasStageRules() && std::ranges::find(kJudgedBare, packet) == kJudgedBare.end()) {
        return std::nullopt;
    }
    // No code is given for a locked content: the general one, which the client shows with its own message.
    return WebResultCode::ERROR_NOT_ENOUGH_USER_LEVEL;
}

std::uint8_t StartTroopNo(std::int64_t named) {
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(named, 1, 4));
}

std::optional<WebResultCode> EmptyTroopRefusal(const AccountStore& store, const Account& account,
                                               std::string_view startPacket, std::int64_t troopNo,
                                               WebResultCode code) {
    if (troopNo < 0 || troopNo > 4) {
        return code;
    }
    // A stand-in without a stage table or a hero table (a family's bare store) judges no troop.
    if (!store.HasStageRules() || store.Groups().Empty()) {
        return std::nullopt;
    }
    const TroopType type = FoughtTroopType(startPacket);
    const auto no = static_cast<NTroopsNo>(StartTroopNo(troopNo));
    const bool manned = std::ranges::any_of(
        account.heroes, [&](const NetCardInfo& hero) { return hero.GetDeckSlotPos(type, no) != 0; });
    return manned ? std::nullopt : std::optional<WebResultCode>(code);
}

ModeState::Attempt* LiveAttempt(Account& account, const std::string& key,
                                std::initializer_list<const char*> startPackets) {
    auto found = account.modes.attempts.find(key);
    if (found == account.modes.attempts.end() || found->second.spent) {
        return nullptr;
    }
    for (const char* start : startPackets) {
        if (found->second.startPacket == start) {
            return &found->second;
        }
    }
    return nullptr;
}

ModeState::Attempt* ResultAttempt(AccountStore& store, Account& account, const std::string& key,
                                  std::initializer_list<const char*> startPackets) {
    // Counted beside the account, never in it: a refused result writes nothing.
    store.Run().NoteResult(account.userNo, key, account.modes.attempts);
    return LiveAttempt(account, key, startPackets);
}

bool KnownResult(NGameResult result) {
    // The enumeration's own table, so a result added to it is known here too.
    return eng::EnumIsDefined(result);
}

NetGameResultInfo GrantClear(Account& account, std::uint32_t gold, std::uint32_t userExp, bool firstClear) {
    NetUserInfo& user = account.userInfo;
    const std::uint32_t paid = RewardGrants::AddWealth(user.gold, NRewardReposit::GoldInven, gold);
    user.user_exp += userExp;
    NetGameResultInfo result;
    result.user_exp = userExp;
    result.reward_clear_gold = paid;
    result.reward_data_list.push_back(
        RewardGrants::Line(NRewardReposit::GoldInven,
                           firstClear ? static_cast<NRewardWay>(3) : NRewardWay::Clear, paid, user.gold));
    result.reward_data_list.push_back(
        RewardGrants::Line(NRewardReposit::AccountExpInven, NRewardWay::Clear, userExp, user.user_exp));
    return result;
}

namespace {

bool HasWay(const StageReward& entry, NRewardWay way) {
    return (static_cast<int>(entry.way) & static_cast<int>(way)) != 0;
}

}  // namespace

// The drops are decided here, not named by the start: the battle's own course stays that of its seed and
// input.
void GrantStageRewards(AccountStore& store, Account& account, const StageRule& rule, bool firstClear,
                       NetGameResultInfo& result) {
    std::vector<NetRewardData>& granted = result.reward_data_list;
    for (const StageReward& entry : rule.rewards) {
        const bool first = firstClear && HasWay(entry, NRewardWay::First);
        const bool drop = HasWay(entry, NRewardWay::Drop);
        if (!(first || drop || HasWay(entry, NRewardWay::Clear))) {
            continue;
        }
        if (std::optional<StageReward> drawn = RewardGrants::Draw(store.Drawing(), entry)) {
            const NRewardWay way = first ? NRewardWay::First : drop ? NRewardWay::Drop : NRewardWay::Clear;
            const std::size_t before = granted.size();
            RewardGrants::File(store, account, *drawn, way, granted);
            for (std::size_t line = before; line < granted.size(); ++line) {
                if (granted[line].RewardReposit == NRewardReposit::GoldInven) {
                    std::uint32_t& field = drop ? result.reward_drop_gold : result.reward_clear_gold;
                    field = static_cast<std::uint32_t>(
                        std::min<std::uint64_t>(std::uint64_t{field} + granted[line].RewardCount, UINT32_MAX));
                }
            }
        }
    }
}

NRewardData::ClearExp ClearExpOf(const StageRule& rule) {
    auto whole = [](std::uint32_t exp) { return static_cast<int>(std::min<std::uint32_t>(exp, INT32_MAX)); };
    return NRewardData::StageClearExp({whole(rule.clearUserExp), whole(rule.clearExp)},
                                      {whole(rule.rowUserExp), whole(rule.rowExp)});
}

NetGameResultInfo GrantStageClear(AccountStore& store, Account& account, const ModeState::Attempt& attempt,
                                  bool firstClear) {
    const StageRule* found = store.FindStageRule(attempt.stageIndex);
    const StageRule rule = found ? *found : StageRule{};
    const NRewardData::ClearExp exp = ClearExpOf(rule);
    NetGameResultInfo result =
        GrantClear(account, rule.clearGold, static_cast<std::uint32_t>(exp.account), firstClear);
    result.card_exp = static_cast<std::uint32_t>(exp.card);
    RewardGrants::GrantHeroExp(store, account, attempt.troopNo, result.card_exp, nullptr,
                               FoughtTroopType(attempt.startPacket));
    GrantStageRewards(store, account, rule, firstClear, result);
    return result;
}

const Account* Opponent(const AccountStore& store, const Account& account) {
    const AccountStore::Entry* best = nullptr;
    const auto distance = [&](const AccountStore::Entry& a) {
        return a.pvpPoint > account.modes.pvpPoint ? a.pvpPoint - account.modes.pvpPoint
                                                   : account.modes.pvpPoint - a.pvpPoint;
    };
    store.ForEachEntry([&](const AccountStore::Entry& other) {
        // The seeded guild's keepers are the guild's cast, no opponent of the other modes.
        if (other.userNo == account.userNo || GuildHandlers::IsOwnAccount(other)) {
            return;
        }
        if (!best || distance(other) < distance(*best)) {
            best = &other;
        }
    });
    return best ? store.AccountAt(best->userNo) : nullptr;
}

std::vector<NetCardInfo> PvpTroop(const Account& account) {
    std::vector<NetCardInfo> troop;
    for (const NetCardInfo& hero : account.heroes) {
        if (hero.GetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1) != 0) {
            troop.push_back(hero);
        }
    }
    return troop;
}

bool PostBoxHolds(const Account& account, std::size_t posts) {
    return NPostRules::HasRoom(NPostRules::OrdinaryPosts(account.social.posts), posts);
}

std::vector<NetRewardData> DrawPostLines(AccountStore& store, const std::vector<StageReward>& entries) {
    std::vector<NetRewardData> lines;
    for (const StageReward& entry : entries) {
        const std::optional<StageReward> drawn = RewardGrants::Draw(store.Drawing(), entry);
        if (!drawn || drawn->count == 0) {
            continue;
        }
        lines.push_back(RewardGrants::Line(drawn->reposit, NRewardWay::Post, drawn->count, 0));
        lines.back().RewardIndex = drawn->index;
    }
    return lines;
}

void PostRewards(Account& account, const std::vector<NetRewardData>& rewards, const std::string& message,
                 std::uint32_t arg1) {
    for (const NetRewardData& reward : rewards) {
        NetPostInfo post;
        post.message = message;
        post.arg1 = arg1;
        AccountStore::AddRewardPost(account, std::move(post), reward);
    }
}

void RecordInvasion(AccountStore& store, Account& attacker, Account* defender, std::uint8_t clearStep,
                    std::uint32_t takenOre, const eng::DateTime& when) {
    const auto entry = [&](const Account& owner, const Account* other, std::uint8_t type) {
        NetInvadeHistory history;
        history.history_seq = store.NextInvadeHistorySeq();
        history.user_seq = owner.userNo;
        history.invade_type = type;
        history.clear_step = clearStep;
        history.invade_gold_ore = takenOre;
        if (other) {
            history.target_user_seq = other->userNo;
            history.target_nick_name = other->nickName;
        }
        history.reg_dt = when;
        return history;
    };
    attacker.modes.invadeHistory.push_back(entry(attacker, defender, 0));
    if (defender) {
        defender->modes.invadeHistory.push_back(entry(*defender, &attacker, 1));
    }
}

std::optional<NetInvadeHistory> LastInvasionSuffered(const Account& account) {
    const NetInvadeHistory* last = nullptr;
    for (const NetInvadeHistory& kept : account.modes.invadeHistory) {
        if (kept.invade_type == 1 && (!last || kept.reg_dt >= last->reg_dt)) {
            last = &kept;
        }
    }
    return last ? std::optional<NetInvadeHistory>(*last) : std::nullopt;
}

}  // namespace testing_gameserver::mode_support

#include "testing/gameserver/ModeHandlers.h"

#include "client/net/WebPacketAchievementUpdate.h"
#include "client/net/WebPacketAdventureClear.h"
#include "client/net/WebPacketAdventureClearTicket.h"
#include "client/net/WebPacketAdventureCrystalInfo.h"
#include "client/net/WebPacketAdventureDungeonClear.h"
#include "client/net/WebPacketAdventureDungeonStart.h"
#include "client/net/WebPacketAdventureRewards.h"
#include "client/net/WebPacketAdventureStarReward.h"
#include "client/net/WebPacketAdventureStart.h"
#include "client/net/WebPacketAdventureWaveClear.h"
#include "client/net/WebPacketFriendlyMatch.h"
#include "client/net/WebPacketGameContinue.h"
#include "client/net/WebPacketPvpClearGame.h"
#include "client/net/WebPacketPvpDeckIn.h"
#include "client/net/WebPacketPvpDeckOut.h"
#include "client/net/WebPacketPvpFriendRank.h"
#include "client/net/WebPacketPvpHallOfFameRank.h"
#include "client/net/WebPacketPvpHallOfFameRankSeasonInfo.h"
#include "client/net/WebPacketPvpHallOfFameRankUserInfo.h"
#include "client/net/WebPacketPvpHistoryInfo.h"
#include "client/net/WebPacketPvpInfo.h"
#include "client/net/WebPacketPvpMyRank.h"
#include "client/net/WebPacketPvpRegister.h"
#include "client/net/WebPacketPvpRivalInfo.h"
#include "client/net/WebPacketPvpSeasonReward.h"
#include "client/net/WebPacketPvpSelectMatch.h"
#include "client/net/WebPacketPvpStartGame.h"
#include "client/net/WebPacketPvpThisWeeklyRank.h"
#include "client/net/WebPacketPvpTierRank.h"
#include "client/net/WebPacketSyncData.h"
#include "engine/codec/JsonCodec.h"
#include "engine/crypto/SecureRandom.h"

#include <algorithm>

namespace testing_gameserver {

namespace {

using C = WebResultCode;
using Account = AccountStore::Account;

// The stand-in's rules: what a start costs and what a clear of stage N grants.
constexpr std::uint32_t kAdventureCrystalCost = 6;
constexpr std::uint32_t kDungeonCrystalCost = 10;
constexpr std::uint32_t kContinueRubyCost = 30;
constexpr std::uint32_t kPvpDaggerCost = 1;
constexpr std::uint32_t kPvpWinPoint = 20;
constexpr std::uint32_t kPvpLosePoint = 10;
std::uint32_t ClearGold(std::uint32_t stage) {
    return 100 + 10 * stage;
}
constexpr std::uint32_t kClearExp = 20;

std::string Code(C code) {
    return "{\"ret_code\":" + std::to_string(static_cast<int>(code)) + "}";
}

template <class Record>
Record Read(const std::string& json) {
    Record record;
    eng::JsonCodec::Decode(json, record);
    return record;
}

template <class Record>
std::string Write(const Record& record) {
    return eng::JsonCodec::Encode(record);
}

std::string IssueKey(Account& account, const std::string& startPacket, std::uint32_t stage) {
    std::string key = eng::SecureRandom::Uuid();
    account.modes.attempts[key] = {startPacket, stage, false};
    return key;
}

// The attempt a clear names, when its key was issued by one of the starts and is not spent yet.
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

NetRewardData Reward(NRewardReposit reposit, NRewardWay way, std::uint32_t count, std::uint32_t final) {
    NetRewardData reward;
    reward.RewardReposit = reposit;
    reward.RewardWay = way;
    reward.RewardCount = count;
    reward.FinalCount = final;
    return reward;
}

// Grants a clear's gold and experience and reports them as the result block.
NetGameResultInfo GrantClear(Account& account, std::uint32_t stage, bool firstClear) {
    NetUserInfo& user = account.userInfo;
    const std::uint32_t gold = ClearGold(stage);
    user.gold += gold;
    user.user_exp += kClearExp;
    NetGameResultInfo result;
    result.user_exp = kClearExp;
    result.reward_clear_gold = gold;
    result.reward_data_list.push_back(Reward(NRewardReposit::GoldInven,
                                             firstClear ? static_cast<NRewardWay>(3) : NRewardWay::Clear,
                                             gold, user.gold));
    result.reward_data_list.push_back(
        Reward(NRewardReposit::AccountExpInven, NRewardWay::Clear, kClearExp, user.user_exp));
    return result;
}

std::string AdventureStart(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureStartRecords::Request>(json);
    NetUserInfo& user = account.userInfo;
    if (user.crystal < kAdventureCrystalCost) {
        return Code(C::ERROR_NOT_ENOUGH_CRYSTAL);
    }
    user.crystal -= kAdventureCrystalCost;
    WebPacket::AdventureStartRecords::Response reply;
    reply.game_key = IssueKey(account, "AdventureStart", request.stage_index);
    reply.drop_reward_info.is_drop_gold = true;
    reply.CrystalCount = static_cast<std::int32_t>(user.crystal);
    reply.total_gold = user.gold;
    reply.select_stage_index = static_cast<std::int32_t>(request.stage_index);
    return Write(reply);
}

std::string AdventureDungeonStart(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureDungeonStartRecords::Request>(json);
    NetUserInfo& user = account.userInfo;
    if (user.crystal < kDungeonCrystalCost) {
        return Code(C::ERROR_NOT_ENOUGH_CRYSTAL);
    }
    user.crystal -= kDungeonCrystalCost;
    WebPacket::AdventureDungeonStartRecords::Response reply;
    reply.game_key = IssueKey(account, "AdventureDungeonStart", request.stage_index);
    reply.CrystalCount = static_cast<std::int32_t>(user.crystal);
    reply.select_stage_index = static_cast<std::int32_t>(request.stage_index);
    return Write(reply);
}

std::string AdventureWaveClear(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureWaveClearRecords::Request>(json);
    if (!LiveAttempt(account, request.game_key, {"AdventureStart"})) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    return Write(WebPacket::AdventureWaveClearRecords::Response{});
}

std::string AdventureClear(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureClearRecords::Request>(json);
    ModeState::Attempt* attempt = LiveAttempt(account, request.result.gameKey, {"AdventureStart"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    attempt->spent = true;
    ModeState& modes = account.modes;
    WebPacket::AdventureClearRecords::Response reply;
    if (request.result.result == NGameResult::CLEAR) {
        const std::uint32_t stage = attempt->stageIndex;
        const bool firstClear = modes.adventureDepth < stage;
        reply.game_result = GrantClear(account, stage, firstClear);
        modes.adventureDepth = std::max(modes.adventureDepth, stage);
        std::uint8_t& stars = modes.adventureStars[stage];
        stars = std::max(stars, request.star);
        account.userInfo.highest_clear_advstage_index = modes.adventureDepth;
    }
    reply.adv_progress = static_cast<std::int32_t>(modes.adventureDepth);
    return Write(reply);
}

std::string AdventureDungeonClear(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureDungeonClearRecords::Request>(json);
    ModeState::Attempt* attempt = LiveAttempt(account, request.result.gameKey, {"AdventureDungeonStart"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    attempt->spent = true;
    WebPacket::AdventureDungeonClearRecords::Response reply;
    if (request.result.result == NGameResult::CLEAR) {
        reply.game_result = GrantClear(account, attempt->stageIndex, false);
    }
    return Write(reply);
}

std::string AdventureCrystalInfo(AccountStore&, Account& account, const std::string&) {
    WebPacket::AdventureCrystalInfoRecords::Response reply;
    reply.last_stage_index = static_cast<std::int32_t>(account.modes.adventureDepth);
    return Write(reply);
}

std::string GameContinue(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::GameContinueRecords::Request>(json);
    if (!LiveAttempt(account, request.game_key, {"AdventureStart", "AdventureDungeonStart"})) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    NetUserInfo& user = account.userInfo;
    std::uint32_t& balance = request.wealthType == WealthType::Diamond ? user.diamond : user.ruby;
    if (balance < kContinueRubyCost) {
        return Code(request.wealthType == WealthType::Diamond ? C::ERROR_NOT_ENOUGH_DIAMOND
                                                              : C::ERROR_NOT_ENOUGH_RUBY);
    }
    balance -= kContinueRubyCost;
    WebPacket::GameContinueRecords::Response reply;
    reply.ruby = user.ruby;
    reply.diamond = user.diamond;
    return Write(reply);
}

// The other stored account with the closest league points: the opponent a match finds.
const Account* Opponent(const AccountStore& store, const Account& account) {
    const Account* best = nullptr;
    for (const Account& other : store.Accounts()) {
        if (&other == &account) {
            continue;
        }
        auto distance = [&](const Account& a) {
            return a.modes.pvpPoint > account.modes.pvpPoint ? a.modes.pvpPoint - account.modes.pvpPoint
                                                             : account.modes.pvpPoint - a.modes.pvpPoint;
        };
        if (!best || distance(other) < distance(*best)) {
            best = &other;
        }
    }
    return best;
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

std::string PvpStartGame(AccountStore& store, Account& account, const std::string&) {
    NetUserInfo& user = account.userInfo;
    if (user.dagger < kPvpDaggerCost) {
        return Code(C::ERROR_NOT_ENOUGH_DAGGER);
    }
    user.dagger -= kPvpDaggerCost;
    WebPacket::PvpStartGameRecords::Response reply;
    reply.game_key = IssueKey(account, "PvpStartGame", 0);
    reply.pvp_stamina = user.dagger;
    reply.my_pvp_point = account.modes.pvpPoint;
    if (const Account* rival = Opponent(store, account)) {
        reply.user_seq = rival->userNo;
        reply.nick_name = rival->nickName;
        reply.user_exp = rival->userInfo.user_exp;
        reply.rival_pvp_point = rival->modes.pvpPoint;
        reply.pvp_deck = PvpTroop(*rival);
    }
    return Write(reply);
}

std::string PvpClearGame(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::PvpClearGameRecords::Request>(json);
    ModeState::Attempt* attempt = LiveAttempt(account, request.result.gameKey, {"PvpStartGame"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    attempt->spent = true;
    ModeState& modes = account.modes;
    WebPacket::PvpClearGameRecords::Response reply;
    if (request.result.result == NGameResult::WIN) {
        modes.pvpPoint += kPvpWinPoint;
        ++modes.pvpWin;
        ++modes.pvpSuccessiveWin;
        modes.pvpSuccessiveLose = 0;
        reply.get_pvp_point = static_cast<std::int32_t>(kPvpWinPoint);
        reply.get_trophy = 1;
        account.userInfo.trophy += 1;
    } else {
        const std::uint32_t lost = std::min(modes.pvpPoint, kPvpLosePoint);
        modes.pvpPoint -= lost;
        ++modes.pvpLose;
        ++modes.pvpSuccessiveLose;
        modes.pvpSuccessiveWin = 0;
        reply.get_pvp_point = -static_cast<std::int32_t>(lost);
    }
    reply.pvp_point = modes.pvpPoint;
    reply.pvp_total_game_count = modes.pvpWin + modes.pvpLose;
    reply.trophy = account.userInfo.trophy;
    return Write(reply);
}

std::string PvpInfo(AccountStore& store, Account& account, const std::string&) {
    const ModeState& modes = account.modes;
    WebPacket::PvpInfoRecords::Response reply;
    reply.win_count = modes.pvpWin;
    reply.lose_count = modes.pvpLose;
    reply.SuccessiveWinCount = static_cast<std::uint16_t>(modes.pvpSuccessiveWin);
    reply.SuccessiveLoseCount = static_cast<std::uint16_t>(modes.pvpSuccessiveLose);
    reply.pvp_point = modes.pvpPoint;
    reply.pvp_remain_stamina = account.userInfo.dagger;
    reply.IsSeasonJoin = modes.pvpSeasonJoin ? 1 : 0;
    reply.SeasonId = 1;
    std::uint64_t above = 0;
    for (const Account& other : store.Accounts()) {
        if (other.modes.pvpPoint > modes.pvpPoint) {
            ++above;
        }
    }
    reply.my_rank = above + 1;
    return Write(reply);
}

std::string PvpRegister(AccountStore&, Account& account, const std::string&) {
    account.modes.pvpSeasonJoin = true;
    return Code(C::OK);
}

// The stored accounts by league points, highest first, as ranking rows.
std::vector<std::optional<NetPvpRankingInfo>> Ranking(const AccountStore& store) {
    std::vector<const Account*> sorted;
    for (const Account& account : store.Accounts()) {
        sorted.push_back(&account);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Account* a, const Account* b) {
        return a->modes.pvpPoint > b->modes.pvpPoint;
    });
    std::vector<std::optional<NetPvpRankingInfo>> rows;
    std::uint64_t rank = 0;
    for (const Account* account : sorted) {
        NetPvpRankingInfo row;
        row.rank = ++rank;
        row.user_seq = account->userNo;
        row.user_exp = account->userInfo.user_exp;
        row.lp_point = account->modes.pvpPoint;
        row.nick_name = account->nickName;
        rows.emplace_back(std::move(row));
    }
    return rows;
}

template <class Records>
std::string RankingAnswer(AccountStore& store, Account&, const std::string&) {
    typename Records::Response reply;
    reply.rank_list = Ranking(store);
    return Write(reply);
}

std::string PvpSelectMatch(AccountStore& store, Account& account, const std::string&) {
    WebPacket::PvpSelectMatchRecords::Response reply;
    reply.isBot = 0;
    reply.po_ruby = account.userInfo.ruby;
    reply.rival_Info.emplace();
    for (const Account& other : store.Accounts()) {
        if (&other == &account) {
            continue;
        }
        NetRivalInfo rival;
        rival.user_seq = other.userNo;
        rival.nick_name = other.nickName;
        rival.mmr_point = other.modes.pvpPoint;
        reply.rival_Info->emplace_back(std::move(rival));
    }
    return Write(reply);
}

std::string PvpRivalInfo(AccountStore& store, Account&, const std::string& json) {
    auto request = Read<WebPacket::PvpRivalInfoRecords::Request>(json);
    WebPacket::PvpRivalInfoRecords::Response reply;
    for (const Account& other : store.Accounts()) {
        if (other.userNo == request.rival_seq) {
            reply.rival_card_list = PvpTroop(other);
        }
    }
    return Write(reply);
}

std::string FriendlyMatch(AccountStore& store, Account&, const std::string& json) {
    auto request = Read<WebPacket::FriendlyMatchRecords::Request>(json);
    WebPacket::FriendlyMatchRecords::Response reply;
    for (const Account& other : store.Accounts()) {
        if (std::to_string(other.userNo) == request.user_seq) {
            reply.CardList = PvpTroop(other);
            NetFriendInfo info;
            info.user_seq = request.user_seq;
            info.nick_name = other.nickName;
            reply.friendInfo = info;
        }
    }
    return Write(reply);
}

// The stored count of an auto-charging wealth; the stand-in charges nothing over time.
std::string SyncData(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::SyncDataRecords::Request>(json);
    const NetUserInfo& user = account.userInfo;
    WebPacket::SyncDataRecords::Response reply;
    reply.eWealthType = request.eWealthType;
    switch (request.eWealthType) {
        case WealthType::Crystal:
        case WealthType::Gcrystal:
            reply.count = user.crystal;
            break;
        case WealthType::Dagger:
            reply.count = user.dagger;
            break;
        case WealthType::LightKey:
            reply.count = user.light_key;
            break;
        case WealthType::Portal:
            reply.count = user.portal;
            break;
        case WealthType::Skull:
            reply.count = user.skull;
            break;
        case WealthType::Flag:
            reply.count = user.flag;
            break;
        default:
            break;
    }
    reply.update_time = eng::DateTime::Now();
    return Write(reply);
}

std::string Ok(AccountStore&, Account&, const std::string&) {
    return Code(C::OK);
}

template <class Response>
std::string Empty(AccountStore&, Account&, const std::string&) {
    return Write(Response{});
}

}  // namespace

const std::map<std::string, ModeHandlers::Handler>& ModeHandlers::Table() {
    static const std::map<std::string, Handler> table = {
        {"SyncData", SyncData},
        {"AchievementUpdate", Ok},
        {"AdventureStart", AdventureStart},
        {"AdventureDungeonStart", AdventureDungeonStart},
        {"AdventureWaveClear", AdventureWaveClear},
        {"AdventureClear", AdventureClear},
        {"AdventureDungeonClear", AdventureDungeonClear},
        {"AdventureRewards", Empty<WebPacket::AdventureRewardsRecords::Response>},
        {"AdventureStarReward", Empty<WebPacket::AdventureStarRewardRecords::Response>},
        {"AdventureClearTicket", Empty<WebPacket::AdventureClearTicketRecords::Response>},
        {"AdventureCrystalInfo", AdventureCrystalInfo},
        {"GameContinue", GameContinue},
        {"PvpStartGame", PvpStartGame},
        {"PvpClearGame", PvpClearGame},
        {"PvpInfo", PvpInfo},
        {"PvpRegister", PvpRegister},
        {"PvpSeasonReward", Ok},
        {"PvpDeckIn", Empty<WebPacket::PvpDeckInRecords::Response>},
        {"PvpDeckOut", Ok},
        {"PvpThisWeeklyRank", RankingAnswer<WebPacket::PvpThisWeeklyRankRecords>},
        {"PvpFriendRank", RankingAnswer<WebPacket::PvpFriendRankRecords>},
        {"PvpMyRank", RankingAnswer<WebPacket::PvpMyRankRecords>},
        {"PvpTierRank", RankingAnswer<WebPacket::PvpTierRankRecords>},
        {"PvpHallOfFameRank", Empty<WebPacket::PvpHallOfFameRankRecords::Response>},
        {"PvpHallOfFameRankSeasonInfo", Empty<WebPacket::PvpHallOfFameRankSeasonInfoRecords::Response>},
        {"PvpHallOfFameRankUserInfo", Empty<WebPacket::PvpHallOfFameRankUserInfoRecords::Response>},
        {"PvpSelectMatch", PvpSelectMatch},
        {"PvpRivalInfo", PvpRivalInfo},
        {"PvpHistoryInfo", Empty<WebPacket::PvpHistoryInfoRecords::Response>},
        {"FriendlyMatch", FriendlyMatch},
    };
    return table;
}

std::optional<std::string> ModeHandlers::Answer(AccountStore& store, const std::string& packet,
                                                const std::string& requestJson) {
    const auto& table = Table();
    auto handler = table.find(packet);
    if (handler == table.end()) {
        return std::nullopt;
    }
    struct SessionOnly {
        std::string session_key;
        ENG_RECORD(SessionOnly, ENG_FIELD(session_key))
    };
    auto session = Read<SessionOnly>(requestJson);
    Account* account = store.FindBySession(session.session_key);
    if (!account) {
        return Code(C::ERROR_SESSION_KEY_FAIL);
    }
    return handler->second(store, *account, requestJson);
}

}  // namespace testing_gameserver

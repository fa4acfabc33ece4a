// The league's requests as the stand-in answers them, over the stored accounts: the season's window, points,
// counters and streaks moved on both sides of a match, the five rankings, a paid offer of opponents, the
// opponent's troop, the start against the chosen or nearest account, both sides' histories and the last
// season's reward filed once as a post.
#include "client/data/NConstantsCS.h"
#include "client/model/social/NPostInstance.h"
#include "client/net/packets/modes/WebPacketPvpClearGame.h"
#include "client/net/packets/modes/WebPacketPvpFriendRank.h"
#include "client/net/packets/modes/WebPacketPvpHallOfFameRank.h"
#include "client/net/packets/modes/WebPacketPvpHallOfFameRankSeasonInfo.h"
#include "client/net/packets/modes/WebPacketPvpHallOfFameRankUserInfo.h"
#include "client/net/packets/modes/WebPacketPvpHistoryInfo.h"
#include "client/net/packets/modes/WebPacketPvpInfo.h"
#include "client/net/packets/modes/WebPacketPvpMyRank.h"
#include "client/net/packets/modes/WebPacketPvpRivalInfo.h"
#include "client/net/packets/modes/WebPacketPvpSelectMatch.h"
#include "client/net/packets/modes/WebPacketPvpStartGame.h"
#include "client/net/packets/modes/WebPacketPvpThisWeeklyRank.h"
#include "client/net/packets/modes/WebPacketPvpTierRank.h"
#include "testing/gameserver/GuildHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/LeagueRules.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/ModeSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>
#include <optional>

namespace testing_gameserver {

namespace {

using C = WebResultCode;
using Account = AccountStore::Account;
using handler::Answer;
using handler::Code;
using handler::Read;
using mode_support::IssueKey;
using mode_support::PvpTroop;
using mode_support::ResultAttempt;
namespace rules = league_rules;

using Entry = AccountStore::Entry;

// The stored accounts' entries by league points, highest first; equal points keep the store's order.
std::vector<const Entry*> ByPoints(const AccountStore& store) {
    // The list points at the store's own entries instead of copying them, so it is meant for use
    // within one request and must not be kept.
    std::vector<const Entry*> sorted;
    store.ForEachEntry([&sorted](const Entry& entry) { sorted.push_back(&entry); });
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Entry* a, const Entry* b) { return a->pvpPoint > b->pvpPoint; });
    return sorted;
}

// The title hero's table index: the chosen title hero, else the league troop's first.
std::uint32_t TitleIndex(const Account& account) {
    return AccountStore::LeagueTitleIndex(account);
}

// Built from the short entry alone, so a ranking does not need to read whole accounts. The caller
// supplies the rank, because it depends on the list the row goes into.
NetPvpRankingInfo RankRow(const Entry& entry, std::uint64_t rank) {
    NetPvpRankingInfo row;
    row.rank = rank;
    row.user_seq = entry.userNo;
    row.user_exp = entry.userExp;
    row.lp_point = entry.pvpPoint;
    row.master_card_index = entry.leagueTitle;
    row.nick_name = entry.nickName;
    return row;
}

// Rows of the accounts that pass the filter, ranked among themselves.
template <class Keep>
std::vector<std::optional<NetPvpRankingInfo>> Ranking(const AccountStore& store, Keep keep) {
    std::vector<std::optional<NetPvpRankingInfo>> rows;
    std::uint64_t rank = 0;
    for (const Entry* entry : ByPoints(store)) {
        // The rank grows only for entries that are kept: if just the second and fifth accounts
        // overall pass, they become 1 and 2. Equal points get successive ranks here, unlike in
        // PlaceOf.
        if (keep(*entry)) {
            rows.emplace_back(RankRow(*entry, ++rank));
        }
    }
    return rows;
}

// One's place overall (1 for the most points; equal points share the better place).
std::uint64_t PlaceOf(const AccountStore& store, const Account& account, bool sameGroupOnly) {
    // Counts the accounts with strictly more points and adds one. With 300, 200, 200 and 100
    // points the places are 1, 2, 2 and 4. With sameGroupOnly, only accounts in the player's own
    // tier group are counted.
    const TierGroup group = store.League().GroupOf(account.modes.pvpPoint);
    std::uint64_t above = 0;
    store.ForEachEntry([&](const Entry& other) {
        if (other.pvpPoint > account.modes.pvpPoint &&
            (!sameGroupOnly || store.League().GroupOf(other.pvpPoint) == group)) {
            ++above;
        }
    });
    return above + 1;
}

// Bot numbers share the field with user numbers and are told apart by range alone, so real user
// numbers must stay below the base.
bool IsBotSeq(std::uint64_t seq) {
    return seq >= rules::kBotSeqBase;
}

// Looks up the formation of the first league troop; 0 means that none is stored.
std::uint8_t FormationOf(const Account& account) {
    auto found = account.modes.troopFormations.find(
        {static_cast<int>(TroopType::Troop_Pvp), static_cast<int>(NTroopsNo::TroopsNo_1)});
    return static_cast<std::uint8_t>(found != account.modes.troopFormations.end() ? found->second : 0);
}

// The level of the account's league formation (no formation counts as the first).
std::uint8_t FormationLevelOf(const Account& account) {
    // The stored formation is turned into an array position from 0 to 3: 0 and 1 both give
    // position 0, 3 gives 2, and anything above 4 gives 3.
    const std::size_t at = std::clamp<int>(FormationOf(account), 1, 4) - 1;
    // Levels are stored in 16 bits but sent in 8, so 300 is sent as 255 instead of wrapping to 44.
    return static_cast<std::uint8_t>(std::min<std::uint16_t>(account.modes.formationLevels[at], 255));
}

// The league troop's battle power as the account last reported it.
std::uint32_t LeaguePowerOf(const Account& account) {
    // An account that has reported no league power counts as 0.
    auto found = account.modes.battlePoints.find(static_cast<int>(TroopType::Troop_Pvp));
    return found != account.modes.battlePoints.end() ? found->second : 0;
}

// The account's league points after a change, never below 0.
void MovePoints(Account& account, std::int32_t change) {
    std::uint32_t& points = account.modes.pvpPoint;
    // The points are unsigned, so a loss takes at most what is there: 5 points with a change of -8
    // subtract min(5, 8) and end at 0. Callers that need the real change must compare the points
    // before and after.
    points = change < 0 ? points - std::min(points, static_cast<std::uint32_t>(-change))
                        : points + static_cast<std::uint32_t>(change);
}

// Each result extends one streak and ends the other: after two wins and a defeat the counters read
// 2 wins, 1 defeat, a win streak of 0 and a losing streak of 1.
void CountResult(ModeState& modes, bool won) {
    if (won) {
        ++modes.pvpWin;
        ++modes.pvpSuccessiveWin;
        modes.pvpSuccessiveLose = 0;
    } else {
        ++modes.pvpLose;
        ++modes.pvpSuccessiveLose;
        modes.pvpSuccessiveWin = 0;
    }
}

void AddHistory(Account& account, NetPvpHistoryInfo row) {
    auto& history = account.modes.league.history;
    // New rows go in front, so cutting the list to its maximum drops the oldest ones.
    history.insert(history.begin(), std::move(row));
    if (history.size() > rules::kHistoryMax) {
        history.resize(rules::kHistoryMax);
    }
}

// The opponent's points are read at the moment of the call, so the caller decides by its order of
// steps whether they are from before or after the match. Without an opponent account the points,
// title and name keep their defaults, while the opponent's number is still recorded.
NetPvpHistoryInfo HistoryRow(std::uint8_t type, bool won, std::int32_t change, const Account* opponent,
                             std::uint64_t opponentSeq) {
    NetPvpHistoryInfo row;
    row.type = type;
    row.gameresult = won ? NGameResult::WIN : NGameResult::LOSE;
    row.get_lp_point = change;
    row.t_user_seq = opponentSeq;
    if (opponent) {
        row.t_lp_point = opponent->modes.pvpPoint;
        row.t_master_card_index = TitleIndex(*opponent);
        row.t_nick_name = opponent->nickName;
    }
    return row;
}

std::string PvpInfo(AccountStore& store, Account& account, const std::string&) {
    const eng::DateTime now = store.ServerNow();
    const LeagueSeason& season = store.Season();
    // While the season is being settled no standings are given out, so this check comes before
    // anything is computed.
    if (season.Settling(now)) {
        return Code(C::ERROR_PVP_SEASON_CALCULATE);
    }
    const ModeState& modes = account.modes;
    WebPacket::PvpInfoRecords::Response reply;
    reply.my_rank = PlaceOf(store, account, false);
    reply.tier_rank = PlaceOf(store, account, true);
    reply.win_count = modes.pvpWin;
    reply.lose_count = modes.pvpLose;
    // The reply has 16 bits for a streak and the account 32, so a streak of 70000 is sent as
    // 65535.
    reply.SuccessiveWinCount =
        static_cast<std::uint16_t>(std::min<std::uint32_t>(modes.pvpSuccessiveWin, 0xFFFF));
    reply.SuccessiveLoseCount =
        static_cast<std::uint16_t>(std::min<std::uint32_t>(modes.pvpSuccessiveLose, 0xFFFF));
    reply.pvp_point = modes.pvpPoint;
    reply.pvp_remain_stamina = account.userInfo.dagger;
    reply.IsSeasonJoin = modes.pvpSeasonJoin ? 1 : 0;
    reply.SeasonId = store.League().seasonId;
    reply.StartDT = season.start;
    reply.EndDT = season.end;
    reply.CalculateEndDT = season.calculateEnd;
    // These are the conditions under which PvpSeasonReward pays, so the two must change together,
    // or the client is offered a reward that is then refused.
    if (store.League().lastSeasonRewardDataId != 0 && !modes.league.seasonRewardTaken) {
        reply.SeasonRewardDataId = store.League().lastSeasonRewardDataId;
        // Any state but 0 (none) and 1 (received): waiting to be taken.
        reply.SeasonRewardId = 2;
    }
    return Answer(reply);
}

std::string PvpRegister(AccountStore& store, Account& account, const std::string&) {
    // Registering is possible only while the season runs; doing it again changes nothing and still
    // answers OK.
    if (!store.Season().Running(store.ServerNow())) {
        return Code(C::ERROR_PVP_SEASON_NOT_PERIOD);
    }
    account.modes.pvpSeasonJoin = true;
    return Code(C::OK);
}

// The last season's reward, once, filed as a league-season post in the account's post box: the player takes
// it from there (the client marks the post box stale on this answer). A box without room keeps it waiting.
std::string PvpSeasonReward(AccountStore& store, Account& account, const std::string&) {
    const LeagueSettings& league = store.League();
    if (league.lastSeasonRewardDataId == 0 || account.modes.league.seasonRewardTaken) {
        return Code(C::ERROR_PVP_SEASON_REWARD_NOT_EXISTS);
    }
    // What the reward row gives, one post an entry, as the season reward notice names it; settings without
    // the tables give the rubies they name.
    std::vector<NetRewardData> packages = mode_support::DrawPostLines(store, league.lastSeasonRewards);
    if (packages.empty() && league.lastSeasonRewardRuby != 0) {
        NetRewardData rubies;
        rubies.RewardReposit = NRewardReposit::RubyInven;
        rubies.RewardCount = league.lastSeasonRewardRuby;
        packages.push_back(rubies);
    }
    // It is all or nothing: three packages need room for three posts. The minimum of 1 covers the
    // post without a package that is filed when there is nothing to pack.
    if (!mode_support::PostBoxHolds(account, std::max<std::size_t>(packages.size(), 1))) {
        return Code(C::ERROR_POST_MAX);
    }
    // Set only once no refusal can follow, so a player with a full post box can ask again later,
    // while a second request after success finds no reward.
    account.modes.league.seasonRewardTaken = true;
    NetPostInfo post;
    post.postGroup = static_cast<std::uint8_t>(POST_GROUP::GIFT);
    post.type = NPostType::PvpSeason;
    post.senderNickname = "Game Master";
    post.message = "League season reward";
    post.arg1 = league.lastSeasonRewardDataId;
    // Moving the post away is harmless here, since the loop below has no packages to run over.
    if (packages.empty()) {
        AccountStore::AddPost(account, std::move(post));
    }
    for (const NetRewardData& package : packages) {
        // Each package gets its own copy of the prepared post, which therefore has to stay intact
        // until the loop ends.
        NetPostInfo filed = post;
        filed.package = package;
        AccountStore::AddPost(account, std::move(filed));
    }
    return Code(C::OK);
}

// The records type is a parameter because only the reply's type depends on it. Every stored
// account is kept, ranked by its current points rather than by what it gained in a week.
template <class Records>
std::string WeeklyRanking(AccountStore& store, Account&, const std::string&) {
    typename Records::Response reply;
    reply.rank_list = Ranking(store, [](const Entry&) { return true; });
    return Answer(reply);
}

// The player among their friends, ranked by points.
std::string PvpFriendRank(AccountStore& store, Account& account, const std::string&) {
    WebPacket::PvpFriendRankRecords::Response reply;
    // The player is not in their own friend list, so their number is matched separately; ranks are
    // counted within this circle, starting at 1.
    reply.rank_list = Ranking(store, [&](const Entry& other) {
        return other.userNo == account.userNo || account.social.friends.count(other.userNo) != 0;
    });
    return Answer(reply);
}

std::string PvpMyRank(AccountStore& store, Account& account, const std::string&) {
    WebPacket::PvpMyRankRecords::Response reply;
    const std::vector<const Entry*> sorted = ByPoints(store);
    const auto at = std::find_if(sorted.begin(), sorted.end(),
                                 [&](const Entry* e) { return e->userNo == account.userNo; });
    // A position counted from 0; the ranks sent below are one higher.
    const std::uint64_t place = static_cast<std::uint64_t>(at - sorted.begin());
    for (std::uint64_t i = 0; i < sorted.size(); ++i) {
        // Both bounds are written as additions because the numbers are unsigned: place - kAroundMe
        // would wrap for players near the top. With a reach of 2 and place 1, positions 0 to 3
        // pass, which are ranks 1 to 4.
        if (i + rules::kAroundMe >= place && i <= place + rules::kAroundMe) {
            reply.rank_list.emplace_back(RankRow(*sorted[i], i + 1));
        }
    }
    return Answer(reply);
}

std::string PvpTierRank(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::PvpTierRankRecords::Request>(json);
    // A request that names no tier group is answered with the Brons group.
    const TierGroup group = request.tierGroup == TierGroup::None ? TierGroup::Brons : request.tierGroup;
    WebPacket::PvpTierRankRecords::Response reply;
    reply.rank_list =
        Ranking(store, [&](const Entry& other) { return store.League().GroupOf(other.pvpPoint) == group; });
    // The player's own rank is filled only if they belong to the requested group; otherwise the
    // field keeps its default.
    for (const auto& row : reply.rank_list) {
        if (row && row->user_seq == account.userNo) {
            reply.myTierRank = row->rank;
        }
    }
    return Answer(reply);
}

std::optional<NetHallOfFameInfo> FameRow(const AccountStore& store, const LeagueSettings::Famer& famer) {
    // The settings name past winners by social id. One that matches no account gives no row, and
    // the callers leave it out of their lists.
    const Account* account = store.FindBySocialId(famer.socialId);
    if (!account) {
        return std::nullopt;
    }
    NetHallOfFameInfo row;
    // Season and rank come from the settings, but points, experience, title and name are the
    // account's present ones, not those of the season it won.
    row.season_number = famer.season;
    row.rank = famer.rank;
    row.user_seq = account->userNo;
    row.user_exp = account->userInfo.user_exp;
    row.lp_point = account->modes.pvpPoint;
    row.master_card_index = TitleIndex(*account);
    row.nick_name = account->nickName;
    return row;
}

// Each past season's champion.
std::string PvpHallOfFameRank(AccountStore& store, Account&, const std::string&) {
    WebPacket::PvpHallOfFameRankRecords::Response reply;
    for (const LeagueSettings::Famer& famer : store.League().hallOfFame) {
        if (famer.rank == 1) {
            if (auto row = FameRow(store, famer)) {
                reply.rank_list.emplace_back(std::move(row));
            }
        }
    }
    return Answer(reply);
}

std::string PvpHallOfFameRankSeasonInfo(AccountStore& store, Account&, const std::string& json) {
    const auto request = Read<WebPacket::PvpHallOfFameRankSeasonInfoRecords::Request>(json);
    WebPacket::PvpHallOfFameRankSeasonInfoRecords::Response reply;
    for (const LeagueSettings::Famer& famer : store.League().hallOfFame) {
        if (famer.season == request.SeasonNumber) {
            if (auto row = FameRow(store, famer)) {
                reply.rank_list.emplace_back(std::move(row));
            }
        }
    }
    // A season with no entries, or whose entries all lack an account, is answered with an error,
    // whereas the list of champions may be sent empty.
    if (reply.rank_list.empty()) {
        return Code(C::ERROR_PVP_INFO_NONE_DATA);
    }
    return Answer(reply);
}

std::string PvpHallOfFameRankUserInfo(AccountStore& store, Account&, const std::string& json) {
    const auto request = Read<WebPacket::PvpHallOfFameRankUserInfoRecords::Request>(json);
    for (const LeagueSettings::Famer& famer : store.League().hallOfFame) {
        const Account* account = store.FindBySocialId(famer.socialId);
        // An entry without an account is passed over like one that does not match, so the search
        // goes on and the error is given only after the whole list.
        if (famer.season != request.SeasonNumber || famer.rank != request.Rank || !account) {
            continue;
        }
        WebPacket::PvpHallOfFameRankUserInfoRecords::Response reply;
        reply.user_seq = account->userNo;
        reply.nick_name = account->nickName;
        reply.user_exp = account->userInfo.user_exp;
        reply.lp_point = account->modes.pvpPoint;
        // The troop shown is the account's current league troop; none is stored for the past
        // season.
        reply.pvp_deck = PvpTroop(*account);
        reply.fmt = static_cast<NFormationType>(FormationOf(*account));
        return Answer(reply);
    }
    return Code(C::ERROR_PVP_INFO_NONE_DATA);
}

// Up to three accounts nearest in points, or three bots mirroring the player's own troop when no other
// account has a league troop.
std::string PvpSelectMatch(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::PvpSelectMatchRecords::Request>(json);
    if (!store.Season().Running(store.ServerNow())) {
        return Code(C::ERROR_PVP_SELECTMATCH_SEASON);
    }
    NetUserInfo& user = account.userInfo;
    // Rubies are needed only when the request asks to pay with them; the charge itself waits until
    // the rivals are found.
    if (request.is_ruby != 0 && user.ruby < NConstantsCS::Pvp::PVP_SELECTMATCH_DECREASERUBY) {
        return Code(C::ERROR_NOT_ENOUGH_RUBY);
    }
    std::vector<const Entry*> near;
    // The candidates are collected from the short entries, which carry enough to filter and sort
    // by.
    store.ForEachEntry([&](const Entry& other) {
        // The seeded guild's keepers are the guild's cast, no league rivals.
        if (other.userNo != account.userNo && other.leagueTroop && !GuildHandlers::IsOwnAccount(other)) {
            near.push_back(&other);
        }
    });
    auto distance = [&](const Entry* a) {
        // The smaller value is always taken from the larger, since unsigned subtraction the other
        // way would wrap: 100 against 130 gives 30 in both directions.
        return a->pvpPoint > account.modes.pvpPoint ? a->pvpPoint - account.modes.pvpPoint
                                                    : account.modes.pvpPoint - a->pvpPoint;
    };
    std::stable_sort(near.begin(), near.end(),
                     [&](const Entry* a, const Entry* b) { return distance(a) < distance(b); });
    // Only the nearest are read whole.
    std::vector<const Account*> rivals;
    // An account that cannot be read does not use up a place; the next nearest one takes it.
    for (const Entry* other : near) {
        if (rivals.size() == rules::kOfferSize) {
            break;
        }
        if (const Account* read = store.AccountAt(other->userNo)) {
            rivals.push_back(read);
        }
    }
    // Charged after every refusal, so a failed request costs nothing. An offer made of bots costs
    // the same as one of real players.
    if (request.is_ruby != 0) {
        user.ruby -= NConstantsCS::Pvp::PVP_SELECTMATCH_DECREASERUBY;
    }
    LeagueAccount& league = account.modes.league;
    // The new offer replaces the old one. PvpRivalInfo and PvpStartGame accept only numbers from
    // this list, so opponents offered earlier can no longer be viewed or chosen.
    league.offer.clear();
    league.offerIsBot = rivals.empty() ? 1 : 0;
    // Bots always fill the whole offer, but real rivals are not topped up with them: two rivals
    // found give an offer of two.
    const std::size_t count = rivals.empty() ? rules::kOfferSize : std::min(rivals.size(), rules::kOfferSize);
    WebPacket::PvpSelectMatchRecords::Response reply;
    reply.isBot = league.offerIsBot;
    reply.po_ruby = user.ruby;
    reply.rival_Info.emplace();
    for (std::size_t i = 0; i < count; ++i) {
        NetRivalInfo rival;
        if (league.offerIsBot != 0) {
            // Bot numbers start one above the base, so the number minus the base gives back the
            // one in the name, which is how the later handlers rebuild it.
            rival.user_seq = rules::kBotSeqBase + i + 1;
            rival.nick_name = "Bot " + std::to_string(i + 1);
            // A bot has no account, so its points, title hero and power are the player's own.
            rival.mmr_point = account.modes.pvpPoint;
            rival.marstercard_index = TitleIndex(account);
            rival.battle_point = LeaguePowerOf(account);
        } else {
            const Account& other = *rivals[i];
            rival.user_seq = other.userNo;
            rival.nick_name = other.nickName;
            rival.mmr_point = other.modes.pvpPoint;
            rival.marstercard_index = TitleIndex(other);
            rival.battle_point = LeaguePowerOf(other);
        }
        league.offer.push_back(rival.user_seq);
        reply.rival_Info->emplace_back(std::move(rival));
    }
    return Answer(reply);
}

// A player's league troop, or an offered bot's mirror of the asking player's.
std::string PvpRivalInfo(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::PvpRivalInfoRecords::Request>(json);
    // Only an opponent of the paid offer may be looked at.
    const auto& offer = account.modes.league.offer;
    if (std::find(offer.begin(), offer.end(), request.rival_seq) == offer.end()) {
        return Code(C::ERROR_PVP_SELECTMATCH_NOT_RIVAL);
    }
    // A bot's troop is the asking player's, so the own account stands in for it and no lookup is
    // made.
    const Account* rival = IsBotSeq(request.rival_seq) ? &account : store.FindByUserNo(request.rival_seq);
    if (!rival) {
        return Code(C::ERROR_PVP_SELECTMATCH_RIVAL_DATA);
    }
    WebPacket::PvpRivalInfoRecords::Response reply;
    reply.rival_card_list = PvpTroop(*rival);
    // With no stored formation this sends 0, while the level below is still that of the first
    // formation.
    reply.fmt = static_cast<NFormationType>(FormationOf(*rival));
    reply.fmt_lv = FormationLevelOf(*rival);
    return Answer(reply);
}

// The opponent chosen from the offer (rivalseq), or the nearest account in points.
std::string PvpStartGame(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::PvpStartGameRecords::Request>(json);
    if (!store.Season().Running(store.ServerNow())) {
        return Code(C::ERROR_PVP_START_NO_SEASON_DATA);
    }
    // The player's troop, the dagger stock and the opponent are all checked before anything is
    // spent.
    if (PvpTroop(account).empty()) {
        return Code(C::ERROR_PVP_START_TROOP_CARD);
    }
    NetUserInfo& user = account.userInfo;
    if (user.dagger < rules::kDaggerCost) {
        return Code(C::ERROR_NOT_ENOUGH_DAGGER);
    }
    LeagueAccount& league = account.modes.league;
    const Account* rival = nullptr;
    std::uint64_t rivalSeq = request.rivalseq;
    // A number other than 0 must come from the current offer; with 0 the offer is not consulted
    // and the server picks the opponent.
    if (rivalSeq != 0) {
        if (std::find(league.offer.begin(), league.offer.end(), rivalSeq) == league.offer.end()) {
            return Code(C::ERROR_PVP_SELECTMATCH_NOT_RIVAL);
        }
        rival = IsBotSeq(rivalSeq) ? &account : store.FindByUserNo(rivalSeq);
    } else {
        rival = mode_support::Opponent(store, account);
        rivalSeq = rival ? rival->userNo : 0;
    }
    // A bot always passes here, because its troop is the player's own, which was found not to be
    // empty above.
    if (!rival || PvpTroop(*rival).empty()) {
        return Code(C::ERROR_PVP_START_NOT_MACHING);
    }
    user.dagger -= rules::kDaggerCost;
    // A match played in the season enters the player in it (the client never registers on its own).
    account.modes.pvpSeasonJoin = true;
    // An offer serves one match: once it has begun, choosing another opponent from it is refused
    // until a new offer is made.
    league.offer.clear();
    WebPacket::PvpStartGameRecords::Response reply;
    // The name given here must match the one PvpClearGame accepts, or the key would not be found
    // when the result arrives.
    reply.game_key = IssueKey(account, "PvpStartGame", 0);
    // The opponent is remembered under the game key, so the result is settled against the right
    // one even if the player has received a new offer since.
    league.matchRivals[reply.game_key] = rivalSeq;
    reply.pvp_stamina = user.dagger;
    reply.my_pvp_point = account.modes.pvpPoint;
    reply.user_seq = rivalSeq;
    reply.nick_name =
        IsBotSeq(rivalSeq) ? "Bot " + std::to_string(rivalSeq - rules::kBotSeqBase) : rival->nickName;
    reply.user_exp = rival->userInfo.user_exp;
    reply.rival_pvp_point = rival->modes.pvpPoint;
    reply.pvp_deck = PvpTroop(*rival);
    reply.fmt = static_cast<NFormationType>(FormationOf(*rival));
    // The title hero is looked for among the rival's troop by table index; if it is not in there,
    // master_card stays at its default.
    for (const NetCardInfo& hero : *reply.pvp_deck) {
        if (hero.card_index == TitleIndex(*rival)) {
            reply.master_card = hero;
            break;
        }
    }
    return Answer(reply);
}

// A win moves points from the opponent's account to the player's, a defeat the other way; both sides count
// the match, their streaks and a history row. A bot's side is nobody's account.
std::string PvpClearGame(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::PvpClearGameRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(store, account, request.result.gameKey, {"PvpStartGame"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    // An unknown result is refused before the key is marked as spent, so the same match can still
    // be reported properly.
    if (!mode_support::KnownResult(request.result.result)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    // Marked before any points move, since a match should change both accounts only once.
    attempt->spent = true;
    LeagueAccount& league = account.modes.league;
    const auto found = league.matchRivals.find(request.result.gameKey);
    // Without a remembered opponent the number is 0: the player's side is still settled, and no
    // other account is touched.
    const std::uint64_t rivalSeq = found != league.matchRivals.end() ? found->second : 0;
    if (found != league.matchRivals.end()) {
        // Erased only after its value has been copied, since the iterator is no longer valid
        // afterwards.
        league.matchRivals.erase(found);
    }
    Account* rival = rivalSeq != 0 && !IsBotSeq(rivalSeq) ? store.FindByUserNo(rivalSeq) : nullptr;
    // Guards against settling both sides on the same account, where one match would count as a win
    // and a defeat at once.
    if (rival == &account) {
        rival = nullptr;
    }
    // Any known result other than a win counts as a defeat.
    const bool won = request.result.result == NGameResult::WIN;
    ModeState& modes = account.modes;
    const std::uint32_t before = modes.pvpPoint;
    MovePoints(account, won ? static_cast<std::int32_t>(rules::kWinPoint)
                            : -static_cast<std::int32_t>(rules::kLosePoint));
    // The real change, which differs from the rule's amount at the lower end: a player with 3
    // points who should lose 10 goes to 0, and the change is -3. The reply and the history both
    // use this value.
    const std::int32_t change = static_cast<std::int32_t>(modes.pvpPoint) - static_cast<std::int32_t>(before);
    // Has to run before the bonus check below, which expects the streak to include this win.
    CountResult(modes, won);
    WebPacket::PvpClearGameRecords::Response reply;
    if (won) {
        store.ReportAchievement(account, "Pvp_Win", 0);
        reply.get_trophy = 1;
        // The bonus comes with each full multiple of the streak length: at a length of 5 it would
        // be paid on the fifth and tenth wins in a row.
        if (modes.pvpSuccessiveWin % rules::kBonusStreak == 0) {
            reply.get_bonus_trophy = 1;
        }
        RewardGrants::AddWealth(account.userInfo.trophy, NRewardReposit::TrophyInven,
                                std::uint64_t{reply.get_trophy} + reply.get_bonus_trophy);
    }
    if (rival) {
        const std::uint32_t rivalBefore = rival->modes.pvpPoint;
        // The winner gains kWinPoint and the loser gives up at most kLosePoint, so the two sides
        // need not balance.
        MovePoints(*rival, won ? -static_cast<std::int32_t>(rules::kLosePoint)
                               : static_cast<std::int32_t>(rules::kWinPoint));
        CountResult(rival->modes, !won);
        const std::int32_t rivalChange =
            static_cast<std::int32_t>(rival->modes.pvpPoint) - static_cast<std::int32_t>(rivalBefore);
        // The row is written from the rival's point of view, with the result turned round. The
        // player's points have already moved, so it shows them as they stand after the match.
        AddHistory(*rival, HistoryRow(rules::kHistoryDefence, !won, rivalChange, &account, account.userNo));
    }
    NetPvpHistoryInfo row = HistoryRow(rules::kHistoryAttack, won, change, rival, rivalSeq);
    // With no account to take a name from, a bot's name is rebuilt from its number; for a real
    // opponent whose account is not found it stays empty.
    if (!rival && IsBotSeq(rivalSeq)) {
        row.t_nick_name = "Bot " + std::to_string(rivalSeq - rules::kBotSeqBase);
    }
    // Copied into the reply first, because the next step moves the row into the history.
    reply.pvphistory = row;
    AddHistory(account, std::move(row));
    reply.get_pvp_point = change;
    reply.pvp_point = modes.pvpPoint;
    reply.pvp_total_game_count = modes.pvpWin + modes.pvpLose;
    reply.trophy = account.userInfo.trophy;
    return Answer(reply);
}

std::string PvpHistoryInfo(AccountStore&, Account& account, const std::string&) {
    WebPacket::PvpHistoryInfoRecords::Response reply;
    // The history is kept newest first, and the reply keeps that order.
    for (const NetPvpHistoryInfo& row : account.modes.league.history) {
        reply.pvphistory_list.emplace_back(row);
    }
    return Answer(reply);
}

}  // namespace

const std::map<std::string, ModeHandlers::Handler>& ModeHandlers::LeagueTable() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. A new request needs an entry here, as the handlers above are visible only
    // within this unit.
    static const std::map<std::string, Handler> table = {
        {"PvpStartGame", PvpStartGame},
        {"PvpClearGame", PvpClearGame},
        {"PvpInfo", PvpInfo},
        {"PvpRegister", PvpRegister},
        {"PvpSeasonReward", PvpSeasonReward},
        {"PvpThisWeeklyRank", WeeklyRanking<WebPacket::PvpThisWeeklyRankRecords>},
        {"PvpFriendRank", PvpFriendRank},
        {"PvpMyRank", PvpMyRank},
        {"PvpTierRank", PvpTierRank},
        {"PvpHallOfFameRank", PvpHallOfFameRank},
        {"PvpHallOfFameRankSeasonInfo", PvpHallOfFameRankSeasonInfo},
        {"PvpHallOfFameRankUserInfo", PvpHallOfFameRankUserInfo},
        {"PvpSelectMatch", PvpSelectMatch},
        {"PvpRivalInfo", PvpRivalInfo},
        {"PvpHistoryInfo", PvpHistoryInfo},
    };
    return table;
}

}  // namespace testing_gameserver

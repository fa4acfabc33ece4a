// The stand-in's league over its stored accounts: the season's window, the start against the chosen or
// nearest account and its refusals that change nothing, both sides of a match, the offer of opponents, the
// rankings and the last season's reward filed once as a post.
#include "client/data/NConstantsCS.h"
#include "client/net/packets/modes/WebPacketPvpClearGame.h"
#include "client/net/packets/modes/WebPacketPvpHallOfFameRank.h"
#include "client/net/packets/modes/WebPacketPvpHistoryInfo.h"
#include "client/net/packets/modes/WebPacketPvpInfo.h"
#include "client/net/packets/modes/WebPacketPvpMyRank.h"
#include "client/net/packets/modes/WebPacketPvpRivalInfo.h"
#include "client/net/packets/modes/WebPacketPvpSelectMatch.h"
#include "client/net/packets/modes/WebPacketPvpStartGame.h"
#include "client/net/packets/modes/WebPacketPvpTierRank.h"
#include "client/net/packets/social/WebPacketPostTake.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/PostHandlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::LeagueSettings;
using C = WebResultCode;
using Account = AccountStore::Account;

// The tests send league requests as JSON straight into the handler tables and check both the
// decoded reply and the account left in the store. The fixture seeds the store, keeps a pointer to
// the player's account and wraps the common requests, so a test changes account fields directly
// and then asks. Control runs in the order a client would use: an optional offer, a start that
// takes a dagger and returns a game key, then a clear that brings that key back and moves points.
// State lives in the one store of each test, so steps inside a test build on each other. A last
// test reads the season reward from table files with no store at all.
NetCardInfo TroopHero(std::uint64_t seq, std::uint32_t index) {
    NetCardInfo hero(index);
    hero.card_seq = seq;
    hero.SetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 1);
    return hero;
}

// Four rivals at 0, 100, 500 and 1000 points, tiers by 100 points a group step (Brons below 500, Silver
// from 500, Gold from 1000), a champion of season 3, and a player at 450 points with one league hero.
class LeagueHandlersTest : public ::testing::Test {
public:
    // The points, prices and counts asserted in the tests all follow from the numbers set here, so
    // changing one of them moves expectations in several tests at once.
    void SetUp() override {
        LeagueSettings league;
        league.tierLines = {{0, TierGroup::Brons}, {500, TierGroup::Silver}, {1000, TierGroup::Gold}};
        league.lastSeasonRewardDataId = 7;
        league.lastSeasonRewardRuby = 40;
        // Against the player's 450 points these lie 450, 350, 50 and 550 away, so rival2 is the
        // nearest and rival3 the farthest. The distances are all different, which keeps the order
        // of an offer free of ties.
        const std::uint32_t points[] = {0, 100, 500, 1000};
        for (int i = 0; i < 4; ++i) {
            LeagueSettings::Rival& rival = league.rivals.emplace_back();
            rival.socialId = "rival" + std::to_string(i);
            rival.nickName = "R" + std::to_string(i);
            rival.pvpPoint = points[i];
            // Card numbers run from 100 to 103 by rival while the player's hero has 1, so a deck
            // in a reply shows whose troop it is. Without a hero in the league troop a rival could
            // not be offered as a real opponent.
            rival.heroes = {TroopHero(100 + i, 1001)};
            // Gives 1000, 2000, 3000 and 4000, a different power for each rival, so a reply that
            // mixed up two of them would show.
            rival.battlePoint = 1000u * (i + 1);
        }
        // Two places of the same season are filed, so that the hall of fame test can tell the
        // champion from the runner-up.
        league.hallOfFame = {{3, 1, "rival3"}, {3, 2, "rival2"}};
        m_Store.SetLeague(std::move(league));
        m_Store.SetHeroes("player", {TroopHero(1, 1002)});
        NetUserInfo wealth;
        // Two daggers allow exactly two starts, which is what the longest match test uses.
        wealth.dagger = 2;
        wealth.ruby = 100;
        m_Store.SetUserInfo("player", wealth);
        // The pointer is taken once the account has its heroes and wealth; the league progress
        // below is then written straight into the stored account.
        m_Player = Find("player");
        m_Player->modes.pvpPoint = 450;
        // Past the league's stage of the campaign.
        m_Player->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::pvpStage;
    }
    // The result of the lookup by social id is dereferenced unchecked, so the id must belong to an
    // account already in the store.
    Account* Find(const std::string& socialId) {
        return m_Store.FindByUserNo(m_Store.FindBySocialId(socialId)->userNo);
    }
    // Goes through the same encoding and decoding as a real request, so field names and types are
    // covered too. An unknown packet name throws from at(). A reply that fails to decode is only
    // recorded as a failure and comes back as far as it was filled, so callers still check
    // ret_code themselves.
    template <class Reply, class Request>
    Reply Ask(const std::string& packet, const Request& request) {
        const std::string json = testing_gameserver::ModeHandlers::Table().at(packet)(
            m_Store, *m_Player, eng::JsonCodec::Encode(request));
        Reply reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        return reply;
    }
    // Zero leaves the choice to the handler, which takes the nearest account; any other value has
    // to be the user number of an opponent in the current offer.
    WebPacket::PvpStartGameRecords::Response Start(std::uint64_t rival) {
        WebPacket::PvpStartGameRecords::Request request;
        request.rivalseq = rival;
        return Ask<WebPacket::PvpStartGameRecords::Response>("PvpStartGame", request);
    }
    // Asks for the offer that is paid in rubies, which costs 30 of the player's 100.
    WebPacket::PvpSelectMatchRecords::Response Offer() {
        WebPacket::PvpSelectMatchRecords::Request request;
        request.is_ruby = 1;
        return Ask<WebPacket::PvpSelectMatchRecords::Response>("PvpSelectMatch", request);
    }

    AccountStore m_Store;
    // Points into m_Store, so what a handler changes is visible here without another lookup. The
    // tests go on using it after a second SetLeague, which relies on the account staying where it
    // is.
    Account* m_Player = nullptr;
};

TEST_F(LeagueHandlersTest, TheRecordCarriesTheSeasonsWindowAndThePlacesOverallAndInTheGroup) {
    const auto info = Ask<WebPacket::PvpInfoRecords::Response>("PvpInfo", RequestPacketHeader{});
    ASSERT_EQ(info.ret_code, C::OK);
    EXPECT_LT(info.StartDT, eng::DateTime::Now());
    EXPECT_GT(info.EndDT, eng::DateTime::Now());
    EXPECT_GT(info.CalculateEndDT, info.EndDT);
    EXPECT_EQ(info.my_rank, 3u);    // below 1000 and 500
    EXPECT_EQ(info.tier_rank, 1u);  // first of the bronze group
    EXPECT_EQ(info.pvp_point, 450u);
    EXPECT_EQ(info.SeasonRewardDataId, 7u);
    // The remaining stamina of the league is the player's dagger count, 2 from the set-up.
    EXPECT_EQ(info.pvp_remain_stamina, 2u);
}

TEST_F(LeagueHandlersTest, OutsideTheSeasonNothingStartsAndTheSettlementAnswersNoRecord) {
    LeagueSettings over = m_Store.League();
    // A season lasts 14 days, so 14.5 days puts the clock 12 hours past the end. That is beyond a
    // settlement of six hours but inside one of 24, which is why only the setting further down
    // changes between the two halves of the test.
    over.seasonStartedDaysAgo = 14.5;  // ended half a day ago; settled for six hours after
    over.rivals.clear();
    m_Store.SetLeague(over);
    EXPECT_EQ(Start(0).ret_code, C::ERROR_PVP_START_NO_SEASON_DATA);
    EXPECT_EQ(Offer().ret_code, C::ERROR_PVP_SELECTMATCH_SEASON);
    // Both refusals come before payment: neither the dagger of the start nor the rubies of the
    // offer are gone.
    EXPECT_EQ(m_Player->userInfo.dagger, 2u);
    EXPECT_EQ(m_Player->userInfo.ruby, 100u);
    over.settlementHours = 24;
    m_Store.SetLeague(over);
    EXPECT_EQ(Ask<ResponsePacketHeader>("PvpInfo", RequestPacketHeader{}).ret_code,
              C::ERROR_PVP_SEASON_CALCULATE);
}

// The season runs on the stand-in's calendar, the clock the client shows its window by: a calendar moved past
// the season's end (a start account's serverWeekday) has no season to start a match in.
TEST_F(LeagueHandlersTest, TheSeasonRunsOnTheStandInsCalendar) {
    LeagueSettings ending = m_Store.League();
    ending.seasonStartedDaysAgo = 13.5;  // ends in half a day, settled for a day after
    ending.settlementHours = 24;
    ending.rivals.clear();
    m_Store.SetLeague(ending);
    // One day on top of 13.5 makes 14.5 days, 12 hours past the end and within the 24 hours of
    // settlement. Without the offset the season would still have half a day to run and the start
    // would not be refused for it.
    m_Store.SetDayOffset(1);
    EXPECT_EQ(Start(0).ret_code, C::ERROR_PVP_START_NO_SEASON_DATA);
    EXPECT_EQ(Offer().ret_code, C::ERROR_PVP_SELECTMATCH_SEASON);
    EXPECT_EQ(Ask<ResponsePacketHeader>("PvpInfo", RequestPacketHeader{}).ret_code,
              C::ERROR_PVP_SEASON_CALCULATE);
    EXPECT_EQ(m_Player->userInfo.dagger, 2u);
}

TEST_F(LeagueHandlersTest, TheFirstMatchStartedInTheSeasonJoinsIt) {
    // Asks the handler anew at each call, so the flag is seen as a client would see it and not
    // read from the account.
    const auto joined = [this] {
        return Ask<WebPacket::PvpInfoRecords::Response>("PvpInfo", RequestPacketHeader{}).IsSeasonJoin;
    };
    EXPECT_EQ(joined(), 0);
    // Taking the daggers away gives a start that is refused while the season itself is open, so
    // joining is tied to a successful start and not to the attempt.
    m_Player->userInfo.dagger = 0;
    EXPECT_EQ(Start(0).ret_code, C::ERROR_NOT_ENOUGH_DAGGER);
    EXPECT_EQ(joined(), 0) << "a refused start changes nothing";
    m_Player->userInfo.dagger = 2;
    ASSERT_EQ(Start(0).ret_code, C::OK);
    EXPECT_EQ(joined(), 1);
}

TEST_F(LeagueHandlersTest, AStartIsRefusedWithNothingTakenWhenTheAccountCannotPlay) {
    // Each case breaks a single condition and keeps the others good, so the code returned can only
    // come from that one. The third has daggers and a troop but names a rival while no offer has
    // been made.
    struct Case {
        const char* name;
        std::uint32_t dagger;
        bool troop;
        std::uint64_t rival;  // 0: the nearest
        C code;
    } cases[] = {
        {"no dagger", 0, true, 0, C::ERROR_NOT_ENOUGH_DAGGER},
        {"no league troop", 2, false, 0, C::ERROR_PVP_START_TROOP_CARD},
        {"a rival never offered", 2, true, 3, C::ERROR_PVP_SELECTMATCH_NOT_RIVAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dagger and heroes are both written again for every case, because the cases share one
        // account and would otherwise inherit the state of the case before.
        m_Player->userInfo.dagger = c.dagger;
        m_Player->heroes =
            c.troop ? std::vector<NetCardInfo>{TroopHero(1, 1002)} : std::vector<NetCardInfo>{};
        // A started match would leave its key among the attempts, so an unchanged count shows that
        // no match was opened by the refusal.
        const std::size_t keys = m_Player->modes.attempts.size();
        EXPECT_EQ(Start(c.rival).ret_code, c.code);
        EXPECT_EQ(m_Player->userInfo.dagger, c.dagger);
        EXPECT_EQ(m_Player->modes.attempts.size(), keys);
    }
}

TEST_F(LeagueHandlersTest, TheOfferIsTheThreeNearestForItsRubiesAndTheStartMeetsTheOneChosen) {
    const auto offer = Offer();
    ASSERT_EQ(offer.ret_code, C::OK);
    EXPECT_EQ(offer.isBot, 0);
    // 100 rubies less the offer's price of 30.
    EXPECT_EQ(m_Player->userInfo.ruby, 70u);
    ASSERT_TRUE(offer.rival_Info);
    std::vector<std::string> names;
    for (const auto& rival : *offer.rival_Info) {
        names.push_back(rival->nick_name);
    }
    // Rival3 is 550 points away and is the one left out of the three.
    EXPECT_EQ(names, (std::vector<std::string>{"R2", "R1", "R0"}));  // 50, 350 and 450 points away
    EXPECT_EQ((*offer.rival_Info)[0]->battle_point, 3000u) << "the prepared rival's power from the settings";
    // The farthest of the three is chosen on purpose: a start that ignored the choice would meet
    // R2, the nearest.
    const std::uint64_t chosen = Find("rival0")->userNo;
    const auto start = Start(chosen);
    ASSERT_EQ(start.ret_code, C::OK);
    EXPECT_EQ(start.user_seq, chosen);
    EXPECT_EQ(start.nick_name, "R0");
    ASSERT_TRUE(start.pvp_deck);
    EXPECT_EQ(start.pvp_deck->size(), 1u);
    EXPECT_EQ(m_Player->userInfo.dagger, 1u);
    // The offer is spent by the start; without a choice the nearest account is met.
    EXPECT_EQ(Start(chosen).ret_code, C::ERROR_PVP_SELECTMATCH_NOT_RIVAL);
    // This start spends the second dagger, so it also depends on the refused start above having
    // taken none.
    EXPECT_EQ(Start(0).nick_name, "R2");
}

TEST_F(LeagueHandlersTest, AnOfferedRivalsTroopIsShownWithItsFormationsLevelAndOnlyIfOffered) {
    Account* rival = Find("rival2");
    // The troop uses formation 3, and its level is stored under index 2, one below the formation's
    // number. The reply has to bring the two together as level 4.
    rival->modes.troopFormations[{static_cast<int>(TroopType::Troop_Pvp), 1}] = 3;
    rival->modes.formationLevels[2] = 4;
    // A power stored on the account goes before the one in the settings: the offer shows 12345
    // here, not the 3000 prepared for this rival.
    rival->modes.battlePoints[static_cast<int>(TroopType::Troop_Pvp)] = 12345;
    const auto detail = [&](std::uint64_t seq) {
        WebPacket::PvpRivalInfoRecords::Request request;
        request.isBot = 0;
        request.rival_seq = seq;
        return Ask<WebPacket::PvpRivalInfoRecords::Response>("PvpRivalInfo", request);
    };
    EXPECT_EQ(detail(rival->userNo).ret_code, C::ERROR_PVP_SELECTMATCH_NOT_RIVAL) << "nothing offered yet";
    const auto offer = Offer();
    ASSERT_EQ((*offer.rival_Info)[0]->user_seq, rival->userNo);
    EXPECT_EQ((*offer.rival_Info)[0]->battle_point, 12345u);
    const auto shown = detail(rival->userNo);
    ASSERT_EQ(shown.ret_code, C::OK);
    EXPECT_EQ(shown.fmt, NFormationType::FormationType_41);
    EXPECT_EQ(shown.fmt_lv, 4);
    ASSERT_EQ(shown.rival_card_list.size(), 1u);
    // 102 is the hero given to rival2 in the set-up, 100 plus its index.
    EXPECT_EQ(shown.rival_card_list[0].card_seq, 102u);
    EXPECT_EQ(detail(Find("rival3")->userNo).ret_code, C::ERROR_PVP_SELECTMATCH_NOT_RIVAL)
        << "an account outside the offer";
}

TEST_F(LeagueHandlersTest, WithoutOtherLeaguePlayersTheOfferIsOfBotsThatMirrorThePlayer) {
    // An account without a league troop cannot be an opponent, so emptying the heroes of all four
    // leaves nobody to offer, although the accounts and their points remain.
    for (const char* rival : {"rival0", "rival1", "rival2", "rival3"}) {
        Find(rival)->heroes.clear();
    }
    const auto offer = Offer();
    ASSERT_EQ(offer.ret_code, C::OK);
    EXPECT_EQ(offer.isBot, 1);
    ASSERT_EQ(offer.rival_Info->size(), 3u);
    // A bot is started like any offered rival, by the number it has in the offer. The second entry
    // is taken, and the bots' names count from one, hence Bot 2.
    const auto start = Start((*offer.rival_Info)[1]->user_seq);
    ASSERT_EQ(start.ret_code, C::OK);
    EXPECT_EQ(start.nick_name, "Bot 2");
    ASSERT_TRUE(start.pvp_deck);
    // Card 1 is the player's own hero, so the bot fields a copy of the player's troop.
    EXPECT_EQ(start.pvp_deck->front().card_seq, 1u);
}

TEST_F(LeagueHandlersTest, AMatchMovesPointsCountsAndHistoriesOnBothSides) {
    Account* rival = Find("rival2");
    struct Round {
        NGameResult result;
        std::int32_t change;
        // The rounds run on from each other. The win takes the player from 450 to 470 and the
        // rival from 500 to 490; the loss then takes the player to 460 and the rival to 510. The
        // winner gains 20 and the loser gives up 10, whichever side it is.
        std::uint32_t player, opponent;
    } rounds[] = {
        {NGameResult::WIN, 20, 470, 490},
        {NGameResult::LOSE, -10, 460, 510},
    };
    for (const Round& round : rounds) {
        // The nearest account is rival2 in both rounds: 50 points away at first, then 20 away at
        // 470 against 490. The check below guards that, since the expected points hold for this
        // rival only.
        const auto start = Start(0);
        ASSERT_EQ(start.user_seq, rival->userNo);
        WebPacket::PvpClearGameRecords::Request clear;
        // The key from the start ties the result to the match that was opened, so the clear must
        // follow its own start.
        clear.result.gameKey = start.game_key;
        clear.result.result = round.result;
        const auto reply = Ask<WebPacket::PvpClearGameRecords::Response>("PvpClearGame", clear);
        ASSERT_EQ(reply.ret_code, C::OK);
        EXPECT_EQ(reply.get_pvp_point, round.change);
        EXPECT_EQ(reply.pvp_point, round.player);
        EXPECT_EQ(rival->modes.pvpPoint, round.opponent);
        EXPECT_EQ(reply.pvphistory.t_user_seq, rival->userNo);
    }
    EXPECT_EQ(m_Player->modes.pvpWin, 1u);
    // The second round was lost, so the player's losing streak and the rival's winning streak both
    // stand at one.
    EXPECT_EQ(m_Player->modes.pvpSuccessiveLose, 1u);
    EXPECT_EQ(rival->modes.pvpLose, 1u);
    EXPECT_EQ(rival->modes.pvpSuccessiveWin, 1u);
    const auto mine =
        Ask<WebPacket::PvpHistoryInfoRecords::Response>("PvpHistoryInfo", RequestPacketHeader{});
    ASSERT_EQ(mine.pvphistory_list.size(), 2u);
    EXPECT_EQ(mine.pvphistory_list[0]->gameresult, NGameResult::LOSE);  // newest first
    ASSERT_EQ(rival->modes.league.history.size(), 2u);
    // The rival's history tells the same match from its own side: the player's latest loss is
    // filed there as a win, with the player as the opponent.
    EXPECT_EQ(rival->modes.league.history[0].gameresult, NGameResult::WIN);
    EXPECT_EQ(rival->modes.league.history[0].t_user_seq, m_Player->userNo);
    EXPECT_EQ(rival->modes.league.history[0].type, 1);
}

TEST_F(LeagueHandlersTest, TheRankingsAreTheGroupTheNeighboursAndTheChampions) {
    WebPacket::PvpTierRankRecords::Request silver;
    silver.tierGroup = TierGroup::Silver;
    const auto tier = Ask<WebPacket::PvpTierRankRecords::Response>("PvpTierRank", silver);
    ASSERT_EQ(tier.rank_list.size(), 1u);
    EXPECT_EQ(tier.rank_list[0]->nick_name, "R2");
    // At 450 points the player is outside the silver group, and a place of zero says so. In the
    // bronze group below, 450 beats 100 and 0 and gives the first place.
    EXPECT_EQ(tier.myTierRank, 0u);
    WebPacket::PvpTierRankRecords::Request bronze;
    bronze.tierGroup = TierGroup::Brons;
    EXPECT_EQ(Ask<WebPacket::PvpTierRankRecords::Response>("PvpTierRank", bronze).myTierRank, 1u);
    const auto around = Ask<WebPacket::PvpMyRankRecords::Response>("PvpMyRank", RequestPacketHeader{});
    // The four rivals and the player.
    EXPECT_EQ(around.rank_list.size(), 5u);  // everyone is within five places
    const auto hof =
        Ask<WebPacket::PvpHallOfFameRankRecords::Response>("PvpHallOfFameRank", RequestPacketHeader{});
    // Of the two places filed for season 3 only the first is listed; rival2 in second place does
    // not appear.
    ASSERT_EQ(hof.rank_list.size(), 1u);
    EXPECT_EQ(hof.rank_list[0]->nick_name, "R3");
    EXPECT_EQ(hof.rank_list[0]->season_number, 3u);
}

// The reward is filed once as a league-season post; its rubies reach the account only when the post is taken.
TEST_F(LeagueHandlersTest, TheLastSeasonsRewardIsFiledOnceAsAPost) {
    const std::size_t postsBefore = m_Player->social.posts.size();
    EXPECT_EQ(Ask<ResponsePacketHeader>("PvpSeasonReward", RequestPacketHeader{}).ret_code, C::OK);
    EXPECT_EQ(m_Player->userInfo.ruby, 100u);
    ASSERT_EQ(m_Player->social.posts.size(), postsBefore + 1);
    // Copied, not referenced, because taking the post further down removes it from the list while
    // its number and contents are still needed.
    const NetPostInfo post = m_Player->social.posts.back();
    EXPECT_EQ(post.type, NPostType::PvpSeason);
    EXPECT_EQ(post.arg1, 7u);
    ASSERT_TRUE(post.package.has_value());
    EXPECT_EQ(post.package->RewardReposit, NRewardReposit::RubyInven);
    EXPECT_EQ(post.package->RewardCount, 40u);

    // Asking again is refused and files nothing, and from then on the record shows reward id 0
    // instead of 7.
    EXPECT_EQ(Ask<ResponsePacketHeader>("PvpSeasonReward", RequestPacketHeader{}).ret_code,
              C::ERROR_PVP_SEASON_REWARD_NOT_EXISTS);
    EXPECT_EQ(m_Player->social.posts.size(), postsBefore + 1);
    EXPECT_EQ(Ask<WebPacket::PvpInfoRecords::Response>("PvpInfo", RequestPacketHeader{}).SeasonRewardDataId,
              0u);

    WebPacket::PostTakeRecords::Request take;
    take.postSeqList = {post.postSeq};
    const std::string json = testing_gameserver::PostHandlers::Table().at("PostTake")(
        m_Store, *m_Player, eng::JsonCodec::Encode(take));
    WebPacket::PostTakeRecords::Response taken;
    ASSERT_TRUE(eng::JsonCodec::Decode(json, taken)) << json;
    EXPECT_EQ(taken.ret_code, C::OK);
    // The 100 rubies from the set-up plus the 40 of the post; taking it also removes it from the
    // account.
    EXPECT_EQ(m_Player->userInfo.ruby, 140u);
    EXPECT_EQ(m_Player->social.posts.size(), postsBefore);
}

// With the reward tables read, the season reward files what the row gives, one league-season post an entry
// (the rubies the settings name stand only for settings without the tables): the notice names the rubies and
// trophies of the row, and taking the posts pays both.
TEST_F(LeagueHandlersTest, TheLastSeasonsRewardFilesEveryEntryOfItsRow) {
    LeagueSettings league = m_Store.League();
    // The settings still name 40 rubies from the set-up, so the two sources would give different
    // totals: 400 with the row alone, 140 with the settings alone and 440 if both were paid.
    league.lastSeasonRewards = {{NRewardWay::Event, NRewardReposit::RubyInven, 0, 300, 100.0f},
                                {NRewardWay::Event, NRewardReposit::TrophyInven, 0, 10, 100.0f}};
    m_Store.SetLeague(std::move(league));
    const std::size_t postsBefore = m_Player->social.posts.size();
    const std::uint32_t trophiesBefore = m_Player->userInfo.trophy;
    EXPECT_EQ(Ask<ResponsePacketHeader>("PvpSeasonReward", RequestPacketHeader{}).ret_code, C::OK);
    ASSERT_EQ(m_Player->social.posts.size(), postsBefore + 2);
    WebPacket::PostTakeRecords::Request take;
    // New posts are added at the end, so starting from the old count visits just the two filed by
    // this request. Both are then taken in one request.
    for (std::size_t i = postsBefore; i < m_Player->social.posts.size(); ++i) {
        const NetPostInfo& post = m_Player->social.posts[i];
        EXPECT_EQ(post.type, NPostType::PvpSeason);
        EXPECT_EQ(post.arg1, 7u);
        take.postSeqList.push_back(post.postSeq);
    }
    const std::string json = testing_gameserver::PostHandlers::Table().at("PostTake")(
        m_Store, *m_Player, eng::JsonCodec::Encode(take));
    WebPacket::PostTakeRecords::Response taken;
    ASSERT_TRUE(eng::JsonCodec::Decode(json, taken)) << json;
    EXPECT_EQ(taken.ret_code, C::OK);
    EXPECT_EQ(m_Player->userInfo.ruby, 400u) << "the row's rubies, not the settings' 40";
    EXPECT_EQ(m_Player->userInfo.trophy, trophiesBefore + 10);
}

// The sample's last season reward (league reward row 2, ranks 2 to 10) reads as its reward row's entries:
// rubies, diamonds, trophies and the item.
TEST(LeagueSettingsTest, TheSeasonRewardReadsItsRowsEntriesFromTheTables) {
    LeagueSettings league;
    league.lastSeasonRewardDataId = 2;
    std::string error;
    // The path is relative, so the test has to run from the directory that holds the samples.
    ASSERT_TRUE(league.ReadSeasonReward("samples/bundle/xml", error)) << error;
    // Only the kind and the count of each entry are kept for the comparison, and as a vector it
    // also fixes the order in which the entries are read.
    std::vector<std::pair<NRewardReposit, std::uint32_t>> entries;
    for (const auto& entry : league.lastSeasonRewards) {
        entries.emplace_back(entry.reposit, entry.count);
    }
    EXPECT_EQ(entries, (std::vector<std::pair<NRewardReposit, std::uint32_t>>{{NRewardReposit::ItemInven, 3},
                                                                              {NRewardReposit::RubyInven, 300},
                                                                              {NRewardReposit::DiamondInven, 20},
                                                                              {NRewardReposit::TrophyInven, 10}}));
    // The same settings object is read again while it still holds the four entries, so the empty
    // list shows that a read replaces the earlier result. Id 0 counts as a successful read, not an
    // error.
    league.lastSeasonRewardDataId = 0;
    ASSERT_TRUE(league.ReadSeasonReward("samples/bundle/xml", error)) << error;
    EXPECT_TRUE(league.lastSeasonRewards.empty()) << "no last season, nothing to give";
}

}  // namespace

// The stand-in's raid: every account wears the shared boss down, keeps its own attacks and damage, pays for
// attacks beyond the free ones and takes a boss's reward once.
#include "client/data/NConstantsCS.h"
#include "client/net/packets/modes/WebPacketRaidDetailInfo.h"
#include "client/net/packets/modes/WebPacketRaidGameClear.h"
#include "client/net/packets/modes/WebPacketRaidGameStart.h"
#include "client/net/packets/modes/WebPacketRaidInfo.h"
#include "client/net/packets/modes/WebPacketRaidRank.h"
#include "client/net/packets/modes/WebPacketRaidReward.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/RaidRules.h"
#include "tests/support/RuleCardCases.h"
#include "tests/support/SavedState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::ModeHandlers;
using Account = AccountStore::Account;

// Sequence number of the boss at the front of the shared raid list. The list holds one raid, so
// kBoss + 1 serves further down as a raid that does not exist.
constexpr std::uint64_t kBoss = 1;

// Three accounts in one store face the same shared boss, so damage dealt through one account is
// seen by the others. googletest builds a new fixture for each test, so hit points, rubies and
// attack counts start afresh each time.
class RaidRulesTest : public ::testing::Test {
public:
    // The heroes are set first because the lookups below dereference their result at once, so each
    // account must exist by then. The pointers kept here point into m_Store and are used for the
    // whole test.
    void SetUp() override {
        // Each with a raid troop to attack with.
        m_Store.SetHeroes("first", {test_support::EveryTroopHero(1)});
        m_Store.SetHeroes("second", {test_support::EveryTroopHero(1)});
        m_Store.SetHeroes("third", {test_support::EveryTroopHero(1)});
        m_First = m_Store.FindByUserNo(m_Store.FindBySocialId("first")->userNo);
        m_Second = m_Store.FindByUserNo(m_Store.FindBySocialId("second")->userNo);
        m_Third = m_Store.FindByUserNo(m_Store.FindBySocialId("third")->userNo);
        // Enough for one paid attack but not two: the ruby test pays once, and what remains no
        // longer covers NEED_RUBY.
        m_First->userInfo.ruby = 150;
        // Raids open at their unlock stage: every account stands there.
        for (Account* account : {m_First, m_Second, m_Third}) {
            // This depth opens only the Easy boss the store starts with. A test that raises the
            // boss's difficulty must raise the depth as well, or its attacks are refused.
            account->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::raidStageEasy;
        }
    }
    // Sends one request through the handler table as JSON and decodes the answer, so the field
    // names on both sides are tested too. An unknown packet name throws from at(). The checks are
    // EXPECT because a function that returns a value cannot use ASSERT. Leaving out the code means
    // success is expected.
    template <class Reply, class Request>
    Reply Ask(Account& account, const std::string& packet, const Request& request, WebResultCode code = {}) {
        Reply reply;
        const std::string json =
            ModeHandlers::Table().at(packet)(m_Store, account, eng::JsonCodec::Encode(request));
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        EXPECT_EQ(reply.ret_code, code) << packet << " " << json;
        return reply;
    }
    // One attack of that damage; the start's code, and the end's answer when it started.
    WebResultCode Attack(Account& account, std::uint64_t damage, std::uint8_t isRuby = 0) {
        WebPacket::RaidGameStartRecords::Request start;
        start.RaidSeq = kBoss;
        start.isRuby = isRuby;
        // The handler is called directly and not through Ask, since a refused start is a valid
        // outcome here and its code goes back to the caller to judge.
        const std::string json =
            ModeHandlers::Table().at("RaidGameStart")(m_Store, account, eng::JsonCodec::Encode(start));
        WebPacket::RaidGameStartRecords::Response started;
        eng::JsonCodec::Decode(json, started);
        // A refused start sends no clear, so m_LastClear still holds the answer of the previous
        // successful attack.
        if (started.ret_code != WebResultCode::OK) {
            return started.ret_code;
        }
        WebPacket::RaidGameClearRecords::Request clear;
        clear.damage = damage;
        // The key handed out by the start ties this clear to its attempt, so the two requests must
        // go in this order.
        clear.result.gameKey = started.game_key;
        // The battle is reported as lost and its damage still counts. Even the blow that empties
        // the boss's hit points is sent this way.
        clear.result.result = NGameResult::FAIL;
        m_LastClear = Ask<WebPacket::RaidGameClearRecords::Response>(account, "RaidGameClear", clear);
        return WebResultCode::OK;
    }
    // Asks as the given account, because rank, damage and the reward flag in the answer are that
    // account's own. The request must succeed; refusals go through Ask directly.
    WebPacket::RaidDetailInfoRecords::Response Detail(Account& account) {
        WebPacket::RaidDetailInfoRecords::Request request;
        request.RaidSeq = kBoss;
        return Ask<WebPacket::RaidDetailInfoRecords::Response>(account, "RaidDetailInfo", request);
    }

    // Owns the accounts the pointers below refer to, as well as the shared boss.
    AccountStore m_Store;
    Account* m_First = nullptr;
    Account* m_Second = nullptr;
    Account* m_Third = nullptr;
    // Answer to the latest attack that was started, whichever account made it. Read it before the
    // next call to Attack replaces it.
    WebPacket::RaidGameClearRecords::Response m_LastClear;
};

// Three attacks are free. The fourth needs isRuby set, and the fifth fails for lack of rubies even
// with it set.
TEST_F(RaidRulesTest, AttacksBeyondTheFreeOnesCostRubiesAndEveryAttackCounts) {
    for (int i = 1; i <= 3; ++i) {
        // Three blows of 1,000,000,000 add up to more than a signed 32-bit number can hold, so the
        // total also proves that damage is summed in a wider type. The boss starts with
        // 6,000,000,000 and survives them.
        ASSERT_EQ(Attack(*m_First, 1'000'000'000), WebResultCode::OK);
        EXPECT_EQ(m_LastClear.attackCount, i);
    }
    EXPECT_EQ(m_LastClear.totalDamage, 3'000'000'000u);
    // The free attacks left the rubies alone: still the 150 from SetUp.
    EXPECT_EQ(m_LastClear.po_ruby, 150u);
    // The fourth: neither a ticket nor rubies asked for is refused; rubies are taken and reported.
    EXPECT_EQ(Attack(*m_First, 5), WebResultCode::ERROR_RAID_GAME_START_FREE_TICKET_COUNT);
    ASSERT_EQ(Attack(*m_First, 5, 1), WebResultCode::OK);
    EXPECT_EQ(m_LastClear.po_ruby, 150u - NConstantsCS::Raid::NEED_RUBY);
    EXPECT_EQ(Attack(*m_First, 5, 1), WebResultCode::ERROR_NOT_ENOUGH_RUBY);
    // The list shows the account's own attacks on the shared boss.
    const auto list = Ask<WebPacket::RaidInfoRecords::Response>(*m_First, "RaidInfo",
                                                                WebPacket::RaidInfoRecords::Request{});
    ASSERT_EQ(list.raidList.size(), 1u);
    // Three free attacks and one paid one. The two refused starts are not counted.
    EXPECT_EQ(list.raidList[0].AttackCount, 4);
}

// Follows one boss from first blow to fall: ranking while it stands, a claim made too early, the
// killing blow, then the claim that succeeds and its repeat.
TEST_F(RaidRulesTest, AttackersAreRankedByDamageAndEachTakesItsRewardOnce) {
    ASSERT_EQ(Attack(*m_First, 300), WebResultCode::OK);
    ASSERT_EQ(Attack(*m_Second, 700), WebResultCode::OK);
    // Both accounts' damage comes off the same hit points: 300 + 700 = 1000.
    EXPECT_EQ(m_LastClear.remaind_hp, 6'000'000'000u - 1000u);
    const auto first = Detail(*m_First);
    // 300 against 700 puts the first account second, although it attacked earlier.
    EXPECT_EQ(first.info.Rank, 2u);
    EXPECT_EQ(first.info.TotalUser, 2u);
    EXPECT_EQ(first.info.Damage, 300u);
    WebPacket::RaidRankRecords::Request rank;
    rank.RaidSeq = kBoss;
    const auto ranking = Ask<WebPacket::RaidRankRecords::Response>(*m_First, "RaidRank", rank);
    ASSERT_EQ(ranking.raidRankList.size(), 2u);
    EXPECT_EQ(ranking.raidRankList[0].user_seq, m_Second->userNo);

    WebPacket::RaidRewardRecords::Request reward;
    reward.RaidSeq = kBoss;
    // A boss still standing has no reward to give: the claim is refused and stays for after the fall.
    const std::string before = test_support::SavedState(m_Store, *m_First);
    Ask<ResponsePacketHeader>(*m_First, "RaidReward", reward,
                              WebResultCode::ERROR_RAID_REWARD_NOT_END_RAID_1);
    // The whole saved account is compared, so a refusal that changed any saved field would show up
    // here, not just a changed reward flag.
    EXPECT_EQ(test_support::SavedState(m_Store, *m_First), before);
    EXPECT_FALSE(Detail(*m_First).info.IsRecvReward);
    // Only 5,999,999,000 is left by now, so this blow overshoots. The remainder must stop at 0 and
    // not wrap around.
    ASSERT_EQ(Attack(*m_Second, 6'000'000'000), WebResultCode::OK);
    EXPECT_EQ(m_LastClear.remaind_hp, 0u);
    // The claimant did not strike the last blow; having attacked the boss is enough once it has
    // fallen.
    Ask<ResponsePacketHeader>(*m_First, "RaidReward", reward);
    EXPECT_TRUE(Detail(*m_First).info.IsRecvReward);
    Ask<ResponsePacketHeader>(*m_First, "RaidReward", reward,
                              WebResultCode::ERROR_RAID_REWARD_ALREADY_RECV_REWARD);
    // An account that never attacked has no reward to take.
    Ask<ResponsePacketHeader>(*m_Third, "RaidReward", reward, WebResultCode::ERROR_RAID_REWARD_NO_ATTACK);
}

// A Normal boss of level 10: participation 3 x 10 + 2 = 32, suppression 6 x 10 + 4 = 64, basic 1 + 0.2 x 10.
testing_gameserver::RaidRewardRows NormalRows() {
    // This row covers exact places, here only the first. It pays participation x 2 + suppression x
    // 1, which at level 10 is 32 x 2 + 64 = 128 before the basic reward.
    NRaidRewardData top;
    top.m_RewardType = 1;
    top.m_ValueMin = top.m_ValueMax = 1;
    top.m_JoinRewardFactor = 2.0f;
    top.m_ClearRewardFactor = 1.0f;
    // This row covers a place as a percentage of the attackers, from 51 to 100. At level 10 it
    // pays 32 x 1 + 64 x 0.5 = 64 before the basic reward.
    NRaidRewardData share;
    share.m_RewardType = 2;
    share.m_ValueMin = 51;
    share.m_ValueMax = 100;
    share.m_JoinRewardFactor = 1.0f;
    share.m_ClearRewardFactor = 0.5f;
    // The order matters, since the first row that covers a place is the one that pays. A sole
    // attacker is both first and at 100 per cent, and must get the rank row. Only Normal has rows;
    // a case below relies on Epic having none.
    return {{NLevelOfDifficulty::Normal, {top, share}}};
}

TEST_F(RaidRulesTest, AClaimAfterTheFallPostsTheRewardTableRowsOfThePlaceOnce) {
    m_Store.SetRaidRewards(NormalRows());
    auto& boss = m_Store.Shared().raids.front();
    boss.difficulty = NLevelOfDifficulty::Normal;
    boss.level = 10;
    // Exactly the 300 + 700 dealt below, so the second account's attack brings the boss down.
    boss.curHp = boss.maxHp = 1000;
    for (Account* account : {m_First, m_Second, m_Third}) {
        // The boss is now Normal, so the Easy depth from SetUp would no longer let these accounts
        // attack.
        account->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::raidStageNormal;
    }
    ASSERT_EQ(Attack(*m_First, 300), WebResultCode::OK);
    ASSERT_EQ(Attack(*m_Second, 700), WebResultCode::OK);
    // Claims are refused while the boss stands, so the rest of the test would mean nothing without
    // this.
    ASSERT_EQ(m_LastClear.remaind_hp, 0u);
    WebPacket::RaidRewardRecords::Request reward;
    reward.RaidSeq = kBoss;
    struct Claim {
        Account* account;
        std::uint32_t scales2;
    };
    // First place: the rank row (64 + 64) and the basic 3; second of two, the top 100 per cent (32 + 32 + 3).
    for (const Claim& c : {Claim{m_Second, 131}, Claim{m_First, 67}}) {
        SCOPED_TRACE(c.account->nickName);
        const std::size_t posts = c.account->social.posts.size();
        Ask<ResponsePacketHeader>(*c.account, "RaidReward", reward);
        // Exactly one post carries the whole sum; the row's part and the basic part are not posted
        // separately.
        ASSERT_EQ(c.account->social.posts.size(), posts + 1);
        const NetPostInfo& post = c.account->social.posts.back();
        // Stops the test before the lines below dereference a missing package.
        ASSERT_TRUE(post.package);
        EXPECT_EQ(post.package->RewardReposit, NRewardReposit::Scales2Inven);
        EXPECT_EQ(post.package->RewardCount, c.scales2);
        EXPECT_EQ(post.arg1, kBoss);
        // Once: the second claim is refused and posts nothing.
        const std::string before = test_support::SavedState(m_Store, *c.account);
        Ask<ResponsePacketHeader>(*c.account, "RaidReward", reward,
                                  WebResultCode::ERROR_RAID_REWARD_ALREADY_RECV_REWARD);
        EXPECT_EQ(test_support::SavedState(m_Store, *c.account), before);
    }
}

// A refusal for lack of room must not use up the claim: the same request succeeds as soon as there
// is space.
TEST_F(RaidRulesTest, AFullPostBoxRefusesTheClaimAndKeepsIt) {
    m_Store.SetRaidRewards(NormalRows());
    auto& boss = m_Store.Shared().raids.front();
    boss.difficulty = NLevelOfDifficulty::Normal;
    boss.curHp = boss.maxHp = 10;
    m_First->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::raidStageNormal;
    ASSERT_EQ(Attack(*m_First, 10), WebResultCode::OK);
    // Stops one short of PostMaxCnt, and the claim is already refused at that size. Removing one
    // post, which leaves PostMaxCnt - 2, lets it through.
    while (m_First->social.posts.size() + 1 < NConstantsCS::Restriction::PostMaxCnt) {
        AccountStore::AddPost(*m_First, NetPostInfo{});
    }
    WebPacket::RaidRewardRecords::Request reward;
    reward.RaidSeq = kBoss;
    const std::string before = test_support::SavedState(m_Store, *m_First);
    Ask<ResponsePacketHeader>(*m_First, "RaidReward", reward, WebResultCode::ERROR_POST_MAX);
    // Neither a post nor the mark of a taken reward may remain after the refusal.
    EXPECT_EQ(test_support::SavedState(m_Store, *m_First), before);
    EXPECT_FALSE(Detail(*m_First).info.IsRecvReward);
    m_First->social.posts.pop_back();
    Ask<ResponsePacketHeader>(*m_First, "RaidReward", reward);
    EXPECT_TRUE(Detail(*m_First).info.IsRecvReward);
}

// Calls the calculation directly, without store or handlers, to reach places, levels and
// difficulties that would be laborious to set up through attacks.
TEST(RaidClaimRewardTest, ThePlacePicksTheFirstRowThatCoversItAndTheLevelTheBasicReward) {
    using testing_gameserver::RaidClaimReward;
    const testing_gameserver::RaidRewardRows rows = NormalRows();
    const NLevelOfDifficulty normal = NLevelOfDifficulty::Normal;
    struct Case {
        const char* name;
        NLevelOfDifficulty difficulty;
        std::uint32_t level;
        std::uint64_t place;
        std::uint64_t attackers;
        int count;
    };
    // Counts are written as participation part + suppression part + basic. Level 0 is reckoned as
    // 1: (3 + 2) x 2 = 10, 6 + 4 = 10, and the basic 1.2 comes out as 1. Level 51 gives 3 x 51 + 2
    // = 155 and 6 x 51 + 4 = 310. A place that no row covers still earns the basic reward, but a
    // difficulty without rows earns nothing at all.
    const Case cases[] = {
        {"first of one: the rank row", normal, 10, 1, 1, 64 + 64 + 3},
        {"second of three: 67 per cent, the share row", normal, 10, 2, 3, 32 + 32 + 3},
        {"second of four: 50 per cent, no row covers it, the basic alone", normal, 10, 2, 4, 3},
        {"level 0 counts as 1", normal, 0, 1, 1, 10 + 10 + 1},
        {"above the basic tab's 50 levels: no basic", normal, 51, 1, 1, 155 * 2 + 310},
        {"a difficulty without rows pays nothing", NLevelOfDifficulty::Epic, 10, 1, 1, 0},
        {"no place: nothing", normal, 10, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NRaidRewardData::Amount paid =
            RaidClaimReward(rows, c.difficulty, c.level, c.place, c.attackers);
        EXPECT_EQ(paid.count, c.count);
        // The currency is checked only where something is paid; the zero cases make no demand on
        // it.
        if (c.count > 0) {
            EXPECT_EQ(paid.currency, WealthType::DragonScales2);
        }
    }
}

TEST(RaidClaimRewardTest, TheSampleRewardTableReadsByDifficulty) {
    std::string error;
    // The path is relative, so the test must run from the directory that contains samples.
    const auto rows = testing_gameserver::ReadRaidRewards("samples/bundle/xml/RaidReward.xml", error);
    ASSERT_TRUE(rows) << error;
    // Rows keep their order within a difficulty, which the choice of the first covering row
    // depends on.
    ASSERT_EQ(rows->at(NLevelOfDifficulty::Easy).size(), 2u);
    EXPECT_EQ(rows->at(NLevelOfDifficulty::Easy)[1].m_RewardType, 2);
    EXPECT_FLOAT_EQ(rows->at(NLevelOfDifficulty::Easy)[0].m_JoinRewardFactor, 1.5f);
    ASSERT_EQ(rows->at(NLevelOfDifficulty::Normal).size(), 1u);
    EXPECT_FLOAT_EQ(rows->at(NLevelOfDifficulty::Normal)[0].m_ClearRewardFactor, 3.0f);
    EXPECT_FALSE(rows->contains(NLevelOfDifficulty::Epic));
    const std::string broken = (std::filesystem::temp_directory_path() / "RaidRewardTableTest.xml").string();
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before it is read back. The XML breaks off inside open elements.
    std::ofstream(broken) << "<RaidRewardData><RaidReward><raidDifficult>Easy";
    // Cleared so that a message found afterwards can only come from the broken file.
    error.clear();
    EXPECT_FALSE(testing_gameserver::ReadRaidRewards(broken, error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove(broken);
}

// Reading must not create entries: an account that only looks would otherwise be counted in
// TotalUser and appear in the ranking.
TEST_F(RaidRulesTest, LookingAtARaidMakesNoAttackerAndAnUnknownRaidIsRefused) {
    ASSERT_EQ(Attack(*m_First, 300), WebResultCode::OK);
    // Each look of an account that never attacked: it stays out of the boss's attackers.
    struct Look {
        const char* packet;
        WebResultCode code;
    };
    const Look looks[] = {
        {"RaidInfo", WebResultCode::OK},
        {"RaidDetailInfo", WebResultCode::OK},
        {"RaidRank", WebResultCode::OK},
        {"RaidReward", WebResultCode::ERROR_RAID_REWARD_NO_ATTACK},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.packet);
        // One request type serves all four packets, because RaidSeq is the only field that matters
        // here. The answers are decoded as a bare header, since only the code is checked.
        WebPacket::RaidRankRecords::Request request;
        request.RaidSeq = kBoss;
        Ask<ResponsePacketHeader>(*m_Second, look.packet, request, look.code);
        // Detail is itself a look, so these checks also cover the request they are made with.
        const auto mine = Detail(*m_Second);
        EXPECT_EQ(mine.info.TotalUser, 1u);
        // Rank 0 stands for no place at all; real places start at 1.
        EXPECT_EQ(mine.info.Rank, 0u);
        EXPECT_EQ(mine.info.TotalAttackCount, 0u);
        EXPECT_EQ(Detail(*m_First).info.Rank, 1u);
        const auto ranking = Ask<WebPacket::RaidRankRecords::Response>(*m_First, "RaidRank", request);
        ASSERT_EQ(ranking.raidRankList.size(), 1u);
        EXPECT_EQ(ranking.raidRankList[0].user_seq, m_First->userNo);
    }
    EXPECT_TRUE(m_Second->modes.raidAttacks.empty());
    EXPECT_TRUE(m_Second->modes.raidDamage.empty());

    WebPacket::RaidDetailInfoRecords::Request unknown;
    unknown.RaidSeq = kBoss + 1;
    Ask<ResponsePacketHeader>(*m_First, "RaidDetailInfo", unknown,
                              WebResultCode::ERROR_RAID_REWARD_RAID_INFO);
    // Looked up with count(), because operator[] on a map would insert the very entry that must
    // not be there.
    EXPECT_EQ(m_First->modes.raidAttacks.count(kBoss + 1), 0u);
    EXPECT_EQ(m_First->modes.raidDamage.count(kBoss + 1), 0u);
}

// The raids' window is on the stand-in's calendar, which the client's count-down reads from the login's
// server time: a calendar moved three days on (a start account's serverWeekday) moves the window with it.
TEST_F(RaidRulesTest, TheRaidWindowIsOnTheStandInsCalendar) {
    const eng::DateTime now(2026, 12, 30, 12, 0, 0);
    // With a zero offset the expected times do not depend on the time zone of the machine running
    // the test.
    eng::DateTime::SetLocalOffset(eng::TimeSpan::Zero());
    // The ticks are captured by value, so the clock stands still at Wednesday noon. Three days on
    // is Saturday, 2 January 2027.
    eng::DateTime::SetClock([ticks = now.Ticks()] { return ticks; });
    m_Store.SetDayOffset(3);
    const auto info = Ask<WebPacket::RaidInfoRecords::Response>(*m_First, "RaidInfo",
                                                                WebPacket::RaidInfoRecords::Request{});
    // Clock and offset are static and outlive this test. They are put back before the first
    // ASSERT, which could otherwise return early and leave later tests with a frozen clock.
    eng::DateTime::SetClock({});
    eng::DateTime::SetLocalOffset(std::nullopt);
    ASSERT_FALSE(info.raidList.empty());
    EXPECT_EQ(info.raidList[0].StartDateTime, eng::DateTime(2027, 1, 1, 12, 0, 0))
        << "a day before Saturday noon";
    EXPECT_EQ(info.raidList[0].EndDateTime, eng::DateTime(2027, 1, 9, 12, 0, 0)) << "a week after it";
}

TEST_F(RaidRulesTest, RaidsWaitForTheirUnlockStageAndEachDifficultyForItsOwnOnEveryRoad) {
    struct Case {
        NLevelOfDifficulty difficulty;
        std::uint32_t depth;
        bool started;
    };
    const std::uint32_t raids = NConstantsCS::ContentsLock_Tarn::raidStageEasy;
    const std::uint32_t normal = NConstantsCS::ContentsLock_Tarn::raidStageNormal;
    const std::uint32_t hard = NConstantsCS::ContentsLock_Tarn::raidStageHard;
    // Each threshold is tried one step below and exactly on it. Epic and Hell share the hard
    // stage, and Max is likewise refused at depth 0 and open at hard.
    const Case cases[] = {
        {NLevelOfDifficulty::Easy, 0, false},        {NLevelOfDifficulty::Easy, raids - 1, false},
        {NLevelOfDifficulty::Easy, raids, true},     {NLevelOfDifficulty::Normal, normal - 1, false},
        {NLevelOfDifficulty::Normal, normal, true},  {NLevelOfDifficulty::Epic, normal, false},
        {NLevelOfDifficulty::Epic, hard - 1, false}, {NLevelOfDifficulty::Epic, hard, true},
        {NLevelOfDifficulty::Hell, hard - 1, false}, {NLevelOfDifficulty::Hell, hard, true},
        {NLevelOfDifficulty::Max, 0, false},         {NLevelOfDifficulty::Max, hard, true},
    };
    // A full scale changes nothing: the server judges the lock whatever question the client asked first.
    m_First->userInfo.scales = NConstantsCS::WealthDefine::SCALES_CNT_MAX;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.difficulty) << " at " << c.depth);
        m_Store.Shared().raids.front().difficulty = c.difficulty;
        m_First->modes.adventureDepth = c.depth;
        // Five cases start an attack but only three attacks are free. Without this reset the
        // fourth would be refused for its ticket and not judged by its depth, and the count of 1
        // below would not hold.
        m_First->modes.raidAttacks.clear();
        // Attempts and hit points carry over from case to case, so a refusal is measured against
        // their values just before the attack.
        const std::size_t attempts = m_First->modes.attempts.size();
        const std::int64_t hp = m_Store.Shared().raids.front().curHp;
        const WebResultCode code = Attack(*m_First, 100);
        if (c.started) {
            EXPECT_EQ(code, WebResultCode::OK);
            EXPECT_EQ(m_First->modes.raidAttacks[kBoss], 1);
        } else {
            // Refused: no key given, no attack counted, the boss untouched, the rubies kept.
            EXPECT_EQ(code, WebResultCode::ERROR_NOT_ENOUGH_USER_LEVEL);
            EXPECT_EQ(m_First->modes.attempts.size(), attempts);
            EXPECT_EQ(m_First->modes.raidAttacks.count(kBoss), 0u);
            EXPECT_EQ(m_Store.Shared().raids.front().curHp, hp);
            EXPECT_EQ(m_First->userInfo.ruby, 150u);
        }
    }
}

}  // namespace

namespace {

// Bosses are built from the raid table together with the stage table. Each one must start unhurt,
// with curHp equal to maxHp.
TEST(RaidBossTableTest, EachRaidRowIsABossWithItsStagesDifficultyAndFullHitPoints) {
    std::string error;
    const auto bosses = testing_gameserver::ReadRaidBosses("samples/bundle/xml/Raid.xml",
                                                           "samples/bundle/xml/Stage.xml", error);
    ASSERT_TRUE(bosses) << error;
    struct Expect {
        std::uint64_t seq;
        NLevelOfDifficulty difficulty;
        std::int64_t hp;
        std::uint8_t level;
    };
    const std::vector<Expect> expected = {{1, NLevelOfDifficulty::Easy, 20'000, 20},
                                          {2, NLevelOfDifficulty::Normal, 150'000, 30}};
    // The loop indexes both lists together, so a difference in length must end the test here.
    ASSERT_EQ(bosses->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& boss = (*bosses)[i];
        EXPECT_EQ(boss.raidSeq, expected[i].seq);
        EXPECT_EQ(boss.raidIdx, expected[i].seq);
        EXPECT_EQ(boss.difficulty, expected[i].difficulty);
        EXPECT_EQ(boss.maxHp, expected[i].hp);
        EXPECT_EQ(boss.curHp, expected[i].hp);
        EXPECT_EQ(boss.level, expected[i].level);
    }
    // A missing table has no rows; a broken one is refused with its reason.
    const auto none = testing_gameserver::ReadRaidBosses("no/such/Raid.xml", "no/such/Stage.xml", error);
    // A missing table still gives a result, only an empty one, while the broken file below gives
    // no result and sets the error. Callers can tell the two apart.
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    // The name differs from the temporary file of the reward table test, so the two cannot
    // overwrite each other when run side by side.
    const std::string broken = (std::filesystem::temp_directory_path() / "RaidBossTableTest.xml").string();
    std::ofstream(broken) << "<RaidData><Raid><id>1</id>";
    error.clear();
    EXPECT_FALSE(testing_gameserver::ReadRaidBosses(broken, "samples/bundle/xml/Stage.xml", error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove(broken);
}

}  // namespace

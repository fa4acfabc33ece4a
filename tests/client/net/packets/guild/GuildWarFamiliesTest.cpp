// The war's store and families: the daily war window, the throttles at their boundaries, the war state's
// transitions and what each asks for, a war battle's gate damage, the pools and gate troops, and the mends
// (a troop-in without a hero, a lost result asked again, the engineer send's heroes and castle).
#include "client/base/NConfigManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"
#include "tests/client/guild/GuildServerFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using G = NGuildGate;
using S = NGuildWarState;

constexpr std::uint64_t kOwn = 9;
// The replies and body checks below spell this number out as 77, so a change here must be made
// there as well.
constexpr std::uint64_t kEnemy = 77;

// Puts the player at the head of guild 9 and records the windows the war code asks to close. The
// tests feed castle and war answers through the session and read the store, the posts and
// m_Closed.
class GuildWarFamiliesTest : public guildtest::GuildServerTest {
public:
    void SetUp() override {
        GuildServerTest::SetUp();
        m_Guild->m_GuildSeq = kOwn;
        m_Guild->SetGuildGrade(NGuildGrade::Master);
        NetGuildInfo info;
        info.guild_seq = kOwn;
        m_Guild->Push_GuildInfo(info);
        // The closes are kept in order of arrival, so a test can compare the whole sequence and
        // not just its members.
        NGuildReplyHooks::OnWarClose.Add([this](NGuildWarClose what) { m_Closed.push_back(what); });
    }
    void TearDown() override {
        // Releases a clock pinned by PinServerTime, which is static, before the base fixture is
        // taken down.
        eng::DateTime::SetClock({});
        GuildServerTest::TearDown();
    }
    std::size_t Posts(const char* packet) const { return m_Server->PostCount(packet); }
    // Pins the device clock so that the session's server clock reads `server`.
    void PinServerTime(eng::DateTime server) {
        // Both clock reads below must see one instant.
        const eng::DateTime device0 = eng::DateTime::Now();
        eng::DateTime::SetClock([device0] { return device0.Ticks(); });
        // The server clock is the device clock plus an offset, so the device must be pinned that
        // much earlier. With a server 2 s ahead, asking for 12:00:00 pins the device at 11:59:58.
        // The offset is measured anew on each call, so pinning again over an earlier pin works.
        const eng::TimeSpan offset = m_Session->GetServerTimeNow() - eng::DateTime::Now();
        const eng::DateTime device = server - offset;
        eng::DateTime::SetClock([device] { return device.Ticks(); });
    }
    // Stores war 3 against the enemy guild but leaves the war state alone; the test sets that
    // itself.
    void WarRecord() {
        NetGuildWarInfo war;
        war.guild_war_seq = 3;
        war.enemy_guild_seq = kEnemy;
        m_Guild->SetGuildWarInfo(war);
    }
    std::vector<NGuildWarClose> m_Closed;
};

TEST_F(GuildWarFamiliesTest, TheWarWindowIsTheOneOpenNowOrTheNextAndOneOverMidnightEndsTheNextDay) {
    struct Case {
        const char* what;
        int startHour, endHour;
        int nowHour, nowMinute;
        int startDay, endDay;  // days from today
        bool open;
    };
    // An end hour below the start hour means the window runs over midnight. For 22 to 1, 10:00
    // lies past last night's end, so tonight's window is chosen and is still closed, while 00:30
    // belongs to the window that began the day before. The end itself is outside: at 23:00 a
    // window of 20 to 23 has moved on a day.
    const Case cases[] = {
        {"before the end", 20, 23, 22, 59, 0, 0, true},
        {"at the end: the next day's window", 20, 23, 23, 0, 1, 1, false},
        {"over midnight, in the morning: tonight's", 22, 1, 10, 0, 0, 1, false},
        {"over midnight, in the evening", 22, 1, 23, 0, 0, 1, true},
        {"over midnight, after midnight: last night's", 22, 1, 0, 30, -1, 0, true},
    };
    const eng::DateTime today(2026, 5, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock is pinned before the answer arrives, because the handler picks the window's
        // day from the current time.
        PinServerTime(today.Add(eng::TimeSpan(c.nowHour, c.nowMinute, 0)));
        m_Server->SetReply("GuildCastleInfo", R"({"ret_code":0,"guild_war_start_hour":)" +
                                                  std::to_string(c.startHour) + R"(,"guild_war_end_hour":)" +
                                                  std::to_string(c.endHour) + "}");
        ASSERT_TRUE(Run(m_Session->Process_GuildCastleInfo(kOwn)));
        // In the last row this is 9 May 22:00 and the end is 10 May 01:00, with 00:30 between
        // them, so the window is open.
        EXPECT_EQ(m_Guild->WarEnableStart, today.AddDays(c.startDay).Add(eng::TimeSpan(c.startHour, 0, 0)));
        EXPECT_EQ(m_Guild->WarEnableEnd, today.AddDays(c.endDay).Add(eng::TimeSpan(c.endHour, 0, 0)));
        EXPECT_EQ(m_Guild->IsGuildEnableTime(), c.open);
    }
    // Another guild's castle answer leaves the window alone.
    const eng::DateTime end = m_Guild->WarEnableEnd;
    m_Server->SetReply("GuildCastleInfo", R"({"ret_code":0,"guild_war_end_hour":5,"state":3})");
    // The enemy's answer carries both an end hour and a war state. Neither may act on the player's
    // own guild: the window stays, and no war request follows.
    ASSERT_TRUE(Run(m_Session->Process_GuildCastleInfo(kEnemy)));
    EXPECT_EQ(m_Guild->WarEnableEnd, end);
    EXPECT_EQ(Posts("GuildWarInfo"), 0u);
}

TEST_F(GuildWarFamiliesTest, AnOwnCastleAnswerInAnotherWarStateAsksForTheWar) {
    // The enemy must be known beforehand, since the war answer in this test does not name it and
    // its castle is asked for at the end.
    WarRecord();
    m_Guild->SetWarState(S::Ready);
    m_Server->SetReply("GuildCastleInfo", R"({"ret_code":0,"state":0})");
    ASSERT_TRUE(Run(m_Session->Process_GuildCastleInfo(kOwn)));
    EXPECT_EQ(Posts("GuildWarInfo"), 0u) << "a castle at peace never asks";

    m_Server->SetReply("GuildCastleInfo", R"({"ret_code":0,"state":3})");
    m_Server->SetReply("GuildWarInfo", R"({"ret_code":0,"war_state":3})");
    ASSERT_TRUE(Run(m_Session->Process_GuildCastleInfo(kOwn)));
    // One ask and no loop: the war answer moves the store to state 3, so further castle answers
    // with state 3 agree with it and ask for nothing.
    EXPECT_EQ(Posts("GuildWarInfo"), 1u);
    // The change from Ready to War starts two castle requests, as the table in the next test
    // shows. The last one posted must name guild 77.
    EXPECT_NE(LastPosted("GuildCastleInfo").find("\"guild_seq\":77"), std::string::npos)
        << "the enemy's castle";
    // The castle's own closes, then the war answer's of its change to War.
    EXPECT_EQ(m_Closed, (std::vector<NGuildWarClose>{NGuildWarClose::WarAttack, NGuildWarClose::GuildTroopIn,
                                                     NGuildWarClose::GateManagement}));
}

TEST_F(GuildWarFamiliesTest, AWarStateChangeAsksForWhatTheNewStateNeeds) {
    // A change of war state, the requests its answer sets off and the windows it closes, in order.
    struct Case {
        S from;
        S to;
        std::size_t castles;  // castle requests the answer starts
        std::size_t results;
        std::vector<NGuildWarClose> closed;
    };
    // Entering Ready or War asks for two castles, and going back to None asks for one. The result
    // is fetched when None follows War directly, not when it follows Rest. An answer that repeats
    // the current state does nothing, so polling during a war causes no extra traffic.
    const Case cases[] = {
        {S::None, S::Matching, 0, 0, {}},
        {S::Matching, S::Ready, 2, 0, {NGuildWarClose::Matching, NGuildWarClose::GuildTroopIn}},
        {S::Ready, S::War, 2, 0, {NGuildWarClose::GateManagement}},
        {S::War, S::War, 0, 0, {}},
        {S::War, S::Rest, 0, 0, {}},
        {S::War, S::None, 1, 1, {NGuildWarClose::WarAttack}},
        {S::Rest, S::None, 1, 0, {NGuildWarClose::WarAttack}},
    };
    // This answer has no state, which reads as a castle at peace. Such a castle never asks for the
    // war, so the counts hold just what the war answer started.
    m_Server->SetReply("GuildCastleInfo", R"({"ret_code":0})");
    m_Server->SetReply("GuildWarResult", R"({"ret_code":0})");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.from)) + " to " + std::string(eng::EnumName(c.to)));
        // The starting state is set directly, and the closes are cleared after it, so that nothing
        // the setup does is counted for the row.
        m_Guild->SetWarState(c.from);
        m_Closed.clear();
        const std::size_t castles = Posts("GuildCastleInfo");
        const std::size_t results = Posts("GuildWarResult");
        m_Server->SetReply("GuildWarInfo",
                           R"({"ret_code":0,"war_state":)" + std::to_string(static_cast<int>(c.to)) +
                               R"(,"netGuildWarInfo":{"guild_war_seq":3,"enemy_guild_seq":77,)"
                               R"("enemy_guild_name":"Foes"}})");
        ASSERT_TRUE(Run(m_Session->Process_GuildWarInfo()));
        EXPECT_EQ(m_Guild->WarState(), c.to);
        EXPECT_EQ(m_Guild->EnemyGuildSeq(), kEnemy);
        // The war answer's enemy number and name are enough for the store to hold an instance of
        // that guild, and its war state follows the player's own.
        ASSERT_NE(m_Guild->Find_GuildInst(kEnemy), nullptr);
        EXPECT_EQ(m_Guild->Find_GuildInst(kEnemy)->War_State(), c.to);
        // Posts add up over the rows, so the row's share is the difference from the count taken at
        // its start.
        EXPECT_EQ(Posts("GuildCastleInfo") - castles, c.castles);
        EXPECT_EQ(Posts("GuildWarResult") - results, c.results);
        EXPECT_EQ(m_Closed, c.closed);
    }
}

TEST_F(GuildWarFamiliesTest, ThrottlesOpenAtTheirBoundaries) {
    const eng::DateTime now = eng::DateTime(2026, 5, 10, 12, 0, 0);
    // The ages below are measured from this pinned instant, so a row at the boundary does not
    // drift past it while the test runs.
    PinServerTime(now);
    m_Server->SetReply("GuildWarInfo", R"({"ret_code":0})");
    m_Server->SetReply("GuildWarContributivenessRank", R"({"ret_code":0})");
    m_Server->SetReply("GuildCardList", R"({"ret_code":0})");
    m_Server->SetReply("GuildTroopFormationInfo", R"({"ret_code":0})");
    // The four throttles do not compare alike. War info (10 s) and the pool (30 s) open at the
    // limit itself, while contribution (60 s) and formations (30 s) open once it has passed, hence
    // the rows at 60.5 and 30.5.
    struct Case {
        const char* what;
        double secondsSince;
        bool sent;
    };
    const auto ago = [&](double seconds) { return now - eng::TimeSpan::FromSeconds(seconds); };
    for (const Case& c : {Case{"war info at 9 s", 9, false}, Case{"war info at 10 s", 10, true}}) {
        // A set mark could let the request through by itself, so it is cleared and the age alone
        // decides. The loops below do the same.
        m_Guild->m_Dirty_GuildWarInfo = false;
        m_Guild->LastWarInfoTime = ago(c.secondsSince);
        EXPECT_EQ(m_Guild->Request_GuildWarInfo(false), c.sent) << c.what;
    }
    // Force goes through although the 10 s row has just sent a request.
    EXPECT_TRUE(m_Guild->Request_GuildWarInfo(true)) << "forced";
    for (const Case& c :
         {Case{"contribution at 60 s", 60, false}, Case{"contribution at 60.5 s", 60.5, true}}) {
        m_Guild->m_Dirty_ContributivenessRank = false;
        m_Guild->LastContributivenessRankTime = ago(c.secondsSince);
        EXPECT_EQ(m_Guild->Request_GuildWarContributivenessRank(), c.sent) << c.what;
    }
    for (const Case& c : {Case{"pool at 29 s", 29, false}, Case{"pool at 30 s", 30, true}}) {
        m_Guild->m_Dirty_GuildSendTroopsList = false;
        m_Guild->LastSendTroopTime = ago(c.secondsSince);
        EXPECT_EQ(m_Guild->Request_GuildCardList(false), c.sent) << c.what;
    }
    for (const Case& c : {Case{"formations at 30 s", 30, false}, Case{"formations at 30.5 s", 30.5, true}}) {
        m_Guild->m_Dirty_MyGuildTroopFormationInfo = false;
        m_Guild->LastGateTroopInfoTime = ago(c.secondsSince);
        // This request's return value is not used, so the posts are counted after the queue has
        // run.
        const std::size_t before = Posts("GuildTroopFormationInfo");
        m_Guild->Request_MyGuildTroopFormationInfo(false);
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(Posts("GuildTroopFormationInfo") - before, c.sent ? 1u : 0u) << c.what;
    }
    // The pool is never asked without a guild, and its mark stays.
    m_Guild->m_GuildSeq = 0;
    // Not even force gets past a missing guild.
    EXPECT_FALSE(m_Guild->Request_GuildCardList(true));
    // The pool rows cleared this mark, so it has been set since. The refusal must not use it up,
    // or the pool would no longer count as stale once there is a guild.
    EXPECT_TRUE(m_Guild->m_Dirty_GuildSendTroopsList);
    RunQueue();
}

TEST_F(GuildWarFamiliesTest, GateDamageIsTheShareOfTheWavesUnitsBeatenPlusTheBonusForAll) {
    struct Case {
        const char* what;
        int kills;
        int standing;  // units still in the field's list
        int wave;      // units the wave put on the field
        int damage;
    };
    // A full wave is worth 500 and beating all of it adds 100: 3 of 4 gives 375, 4 of 4 gives 500
    // + 100 = 600. The share is taken of the wave's size, because fallen units leave the list and
    // `standing` is 0 at the end. A wave of 0 gives 0, with neither a division nor the bonus.
    const Case cases[] = {
        {"3 of 4", 3, 1, 4, 375},
        {"4 of 4 (fallen units left the list)", 4, 0, 4, 600},
        {"0 of 4", 0, 4, 4, 0},
        {"an empty wave", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The static query takes the place of a running battle. It holds its own copy of the row.
        NGuildInven::sm_EnemySideQuery = [c] {
            return std::optional<NEnemySideTally>({0, c.kills, c.standing, c.wave});
        };
        EXPECT_EQ(NGuildInven::GetTotalGateDamage(), c.damage) << c.what;
    }
    // An empty query means that no battle is running. Resetting it also keeps the last row's tally
    // from reaching later tests.
    NGuildInven::sm_EnemySideQuery = {};
    EXPECT_EQ(NGuildInven::GetTotalGateDamage(), 0) << "no battle";
}

TEST_F(GuildWarFamiliesTest, ATroopInWithoutAChosenHeroIsRefusedHereAndSendsNothing) {
    m_Session->SetSelectCardGuid("");
    // The task still completes normally: the refusal is made on the client, and the post count is
    // what shows it.
    ASSERT_TRUE(Run(m_Session->Process_GuildTroopIn(2)));
    EXPECT_EQ(Posts("GuildTroopIn"), 0u);
    m_Server->SetReply("GuildTroopIn", R"({"ret_code":0})");
    m_Session->SetSelectCardGuid("4512");
    // The gate comes from the saved setting and the slot from the argument, so troop_num is 3 and
    // troop_slot_pos is 2. The chosen hero is held as text but goes out as a number.
    NConfigManager::SetLastGuildGate(3);
    ASSERT_TRUE(Run(m_Session->Process_GuildTroopIn(2)));
    ExpectBody("GuildTroopIn", {R"(card_seq":4512)", R"(troop_num":3)", R"(troop_slot_pos":2)"}, {});
}

TEST_F(GuildWarFamiliesTest, ALostWarResultIsAskedForAgain) {
    m_Server->SetReply("GuildWarResult", R"({"ret_code":443902})");
    m_Guild->Request_GuildWarResult(true);
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(m_Guild->m_Dirty_WarResultWait) << "a failed result request re-arms";
    // A success whose war number is 0 holds no result. It is treated like the error above, so the
    // mark is set again.
    m_Server->SetReply("GuildWarResult", R"({"ret_code":0,"result":{"guildWarInfo":{"guild_war_seq":0}}})");
    m_Guild->Request_GuildWarResult(true);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Posts("GuildWarResult"), 2u);
    EXPECT_TRUE(m_Guild->m_Dirty_WarResultWait);
    // One at a time: while one is out, another ask sends nothing.
    m_Guild->m_Dirty_WarResultWait = false;
    m_Guild->Request_GuildWarResult(true);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Posts("GuildWarResult"), 2u);
}

TEST_F(GuildWarFamiliesTest, TheEngineerSendFetchesTheHeroesAndTheCastleAgain) {
    m_Server->SetReply("GuildCastleEngineerSend", R"({"ret_code":0,"po_gate_max_hp":1200})");
    m_Server->SetReply("GuildCastleInfo", R"({"ret_code":0})");
    ASSERT_TRUE(Run(m_Session->Process_GuildCastleEngineerSend(G::GateWall, {5, 6})));
    // The wall goes out as gate 2, and the heroes as a plain list of numbers.
    ExpectBody("GuildCastleEngineerSend", {R"(castle_gate":2)", R"(matCardSeqList":[5,6])"}, {});
    // No reply is set for the hero list, so this checks that it was asked for and not what comes
    // back.
    EXPECT_EQ(Posts("CardInvenInfo"), 1u);
    EXPECT_EQ(Posts("GuildCastleInfo"), 1u);
}

// A hero lent to the pool by Bob. With the defaults it stands at no gate. The card index 1001 is
// what the castle's troop list is checked against below.
NetGuildCardInfo Lent(std::uint64_t seq, NTroopsNo gate = NTroopsNo::TroopsNo_None, std::uint8_t slot = 0) {
    NetGuildCardInfo card;
    card.card_seq = seq;
    card.card_index = 1001;
    card.user_seq = 5;
    card.nick_name = "Bob";
    card.troop_num = gate;
    card.troop_slot_pos = slot;
    return card;
}

TEST_F(GuildWarFamiliesTest, ThePoolHoldsEachLentHeroOnceAndTheGatesAreRebuiltFromItUnlessStale) {
    // Hero 11 comes twice, first at gate 1 slot 2 and then without a gate. The first entry wins:
    // the pool holds two heroes, and 11 keeps slot 2.
    m_Guild->Push_GuildSendTroopsList({Lent(11, NTroopsNo::TroopsNo_1, 2), Lent(12), Lent(11)});
    ASSERT_EQ(m_Guild->SendTroops().size(), 2u);
    EXPECT_EQ(m_Guild->Find_CardInst("11")->Owner_NickName, "Bob");
    EXPECT_EQ(m_Guild->Find_CardInst("11")->GetDeckSlotPos(TroopType::Troop_GuildGate, NTroopsNo::TroopsNo_1),
              2);
    EXPECT_EQ(m_Guild->Find_CardInst("12")->GetTroopNo(TroopType::Troop_GuildGate), NTroopsNo::TroopsNo_None);
    EXPECT_EQ(m_Guild->Find_CardInst(""), nullptr);
    // Text must be a number as a whole: "1x" finds nothing and is not cut down to 1.
    EXPECT_EQ(m_Guild->Find_CardInst("1x"), nullptr);
    // The player's own list refuses 0 and a hero it already holds, and taking out one that is not
    // there reports false.
    EXPECT_FALSE(m_Guild->Push_MySendTroops(std::uint64_t{0}));
    EXPECT_TRUE(m_Guild->Push_MySendTroops(std::uint64_t{12}));
    EXPECT_FALSE(m_Guild->Push_MySendTroops(std::uint64_t{12}));
    EXPECT_FALSE(m_Guild->Pop_MySendTroops(99));

    NGuildCastleInstance& castle = *m_Guild->MyGuildInst()->GuildCastleInst;
    // Reads the card numbers at a gate from the castle itself, so the checks see what the refresh
    // placed there.
    const auto gateSeqs = [&](G gate) {
        std::vector<std::uint64_t> seqs;
        for (const auto& hero : castle.GetDeckList(gate)) {
            seqs.push_back(hero->CardSeq());
        }
        return seqs;
    };
    // While the pool is stale a gate answer is dropped.
    m_Guild->m_Dirty_GuildSendTroopsList = true;
    m_Guild->RefreshTroopDicByInOut({{NTroopsNo::TroopsNo_2, 1, 12}});
    EXPECT_TRUE(gateSeqs(G::GateWall).empty());

    m_Guild->m_Dirty_GuildSendTroopsList = false;
    std::vector<std::uint64_t> redrawn;
    // Collects the heroes the refresh announces as changed.
    NGuildInven::sm_OnSendTroopChanged.Add([&](std::uint64_t seq) { redrawn.push_back(seq); });
    // Hero 40 was never lent. It must be missing from the gate, from the castle's simple list and
    // from the announced changes, while hero 12 in the same answer is still placed.
    m_Guild->RefreshTroopDicByInOut({{NTroopsNo::TroopsNo_2, 1, 12}, {NTroopsNo::TroopsNo_2, 2, 40}});
    EXPECT_EQ(gateSeqs(G::GateWall), (std::vector<std::uint64_t>{12})) << "a hero not in the pool is skipped";
    ASSERT_EQ(castle.BaseInfo()->guild_troop_simple_list.size(), 1u);
    EXPECT_EQ(castle.BaseInfo()->guild_troop_simple_list.front().card_index, 1001u);
    EXPECT_EQ(redrawn, (std::vector<std::uint64_t>{12}));

    // One gate from its slot list: the wall's hero leaves, the pool's hero 11 takes slot 3.
    m_Guild->RefreshTroopDicBySimpleInfo(G::GateWall, {{11, 1001, NTroopsNo::TroopsNo_2, 3}});
    EXPECT_EQ(gateSeqs(G::GateWall), (std::vector<std::uint64_t>{11}));
    // Leaving the wall also clears the gate on the pool's own record, so hero 12 does not still
    // look placed.
    EXPECT_EQ(m_Guild->Find_CardInst(12)->GetTroopNo(TroopType::Troop_GuildGate), NTroopsNo::TroopsNo_None);
    // The simple list is rebuilt along with the gate: one entry with the new slot 3, not hero 12's
    // old entry beside it.
    ASSERT_EQ(castle.BaseInfo()->guild_troop_simple_list.size(), 1u);
    EXPECT_EQ(castle.BaseInfo()->guild_troop_simple_list.front().troop_slot_pos, 3);

    // An empty placement empties every troop that had heroes.
    m_Guild->RefreshTroopDicByInOut({});
    EXPECT_TRUE(gateSeqs(G::GateWall).empty());
    EXPECT_TRUE(castle.BaseInfo()->guild_troop_simple_list.empty());
}

TEST_F(GuildWarFamiliesTest, WarRankPagesStepByTheirSize) {
    // With no ranks stored, the list counts as standing on page 1 from rank 1.
    EXPECT_EQ(m_Guild->GetFirstWarRank(), 1);
    EXPECT_EQ(m_Guild->GetWarRankPage(), 1);
    m_Server->SetReply("GuildWarRankList", R"({"ret_code":0})");
    struct Case {
        int mark;
        bool sent;
        const char* start;
    };
    // A positive mark moves one page of ten whatever its size: 5 asks from rank 11, not 51. Going
    // back from the first page is refused. The replies carry no ranks, so all three rows start
    // from page 1.
    for (const Case& c :
         {Case{0, true, R"(start_rank":1)"}, Case{5, true, R"(start_rank":11)"}, Case{-1, false, ""}}) {
        EXPECT_EQ(m_Guild->Request_GuildWarRankList(c.mark, false, false), c.sent) << c.mark;
        ASSERT_TRUE(RunQueue());
        if (c.sent) {
            ExpectBody("GuildWarRankList", {c.start}, {});
        }
    }
    NetGuildInfo eleventh;
    eleventh.guild_seq = 40;
    eleventh.guild_war_rank = 11;
    NetGuildInfo twelfth = eleventh;
    twelfth.guild_seq = 41;
    twelfth.guild_war_rank = 12;
    // Rank 12 is pushed ahead of rank 11, yet the first rank is 11, so the order of the answer
    // does not matter. With ten to a page, rank 11 begins page 2.
    m_Guild->Push_WarRank({twelfth, eleventh});
    EXPECT_EQ(m_Guild->GetFirstWarRank(), 11);
    EXPECT_EQ(m_Guild->GetWarRankPage(), 2);
    m_Guild->Push_WarRank({});
    EXPECT_EQ(m_Guild->GetWarRankListCount(), 2) << "an empty answer keeps the page";
    // The same step back that was refused on page 1 is now sent, from rank 11 to rank 1.
    EXPECT_TRUE(m_Guild->Request_GuildWarRankList(-1, false, false));
    ASSERT_TRUE(RunQueue());
    ExpectBody("GuildWarRankList", {R"(start_rank":1)"}, {});
}

TEST_F(GuildWarFamiliesTest, TheWarStatePollRunsOnTheStoreOnceAtATime) {
    m_Guild->Start_Request_GuildWarSimpleInfo(false);
    // The poll runs over frames, so a few must pass before its state can be read.
    eng::testing::RunFrames(3);
    EXPECT_FALSE(m_Guild->IsRunningWarSimpleInfo()) << "a first poll does not wait; it sends nothing";
    EXPECT_FALSE(m_Guild->m_Dirty_GuildWarSimpleInfo);
    // The first poll has just run, so this one falls within the minute and is still waiting after
    // three frames.
    m_Guild->Start_Request_GuildWarSimpleInfo(false);
    eng::testing::RunFrames(3);
    EXPECT_TRUE(m_Guild->IsRunningWarSimpleInfo()) << "within the minute a poll waits it out";
    // The flag asks for a restart: the waiting poll is dropped, and the new one finishes within
    // the frames below.
    m_Guild->Start_Request_GuildWarSimpleInfo(true);
    eng::testing::RunFrames(3);
    EXPECT_FALSE(m_Guild->IsRunningWarSimpleInfo())
        << "a restart replaces the waiting poll and does not wait";
    m_Guild->Stop_Request_GuildWarSimpleInfo(false);
    // Stopping sets the mark again even though no poll was running at that point.
    EXPECT_TRUE(m_Guild->m_Dirty_GuildWarSimpleInfo);
}

}  // namespace

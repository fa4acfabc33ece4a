// The guild store on its own: authority by grade and permissions, the three clears, the master by user
// number, the guilds seen, sent join requests one per guild, the log's merge, emblem names, the ranking page,
// the war window and the once-a-day attendance check.
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives each test a user store and a guild store on one scene object, with time under the test's
// control. Tests reach into public fields directly to set up states that would otherwise need
// server answers.
class GuildStoreTest : public testsupport::ClientTest {
public:
    // The player's user number. Other members in these tests use different numbers, sometimes with
    // the same nickname, so that lookups by number and by name give different results.
    static constexpr std::uint64_t kMe = 77;
    void SetUp() override {
        testsupport::ClientTest::SetUp();
        eng::SceneObject* object = eng::SceneObject::Create("Stores");
        m_User = object->AddComponent<NUserInstance>();
        m_User->SetUserSeq(kMe);
        m_User->BaseInfo().nick_name = "Ann";
        m_Guilds = object->AddComponent<NGuildInven>();
        // A zero offset makes local time equal to UTC, so the checks that depend on a calendar day
        // give the same result in any time zone.
        eng::DateTime::SetLocalOffset(eng::TimeSpan());
    }
    void TearDown() override {
        // Clock and offset are static and would leak into the next test, so both are reset here:
        // an empty function removes the pinned clock and nullopt removes the fixed offset.
        eng::DateTime::SetClock({});
        eng::DateTime::SetLocalOffset(std::nullopt);
        testsupport::ClientTest::TearDown();
    }
    void PinClock(eng::DateTime at) {
        // Captures the time by value because the clock function outlives this call. Time then
        // stands still until the next PinClock.
        eng::DateTime::SetClock([at] { return at.Ticks(); });
    }
    // The player's guild 9 with these members.
    void Join(std::vector<NetGuildMemberInfo> members) {
        // Marks guild 9 as the player's own; the record and the members that follow are filed
        // under the same number.
        m_Guilds->m_GuildSeq = 9;
        NetGuildInfo info;
        info.guild_seq = 9;
        info.guild_name = "Alpha";
        m_Guilds->Push_GuildInfo(info);
        m_Guilds->Push_GuildMembers(9, members);
    }
    static NetGuildMemberInfo Member(std::uint64_t seq, const char* nick, NGuildGrade grade) {
        NetGuildMemberInfo member;
        member.user_seq = seq;
        member.user_nickname = nick;
        member.guild_member_grade = grade;
        return member;
    }
    static eng::DateTime At(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        // The result is dereferenced at once, so the parts must form a valid date and time. The
        // hour defaults to noon, away from the day's edges.
        return *eng::DateTime::FromParts(year, month, day, hour, minute, second);
    }

    NUserInstance* m_User = nullptr;
    NGuildInven* m_Guilds = nullptr;
};

// A master may do everything, even A::None and with no permission granted. A sub-master needs the
// permission that belongs to the authority, so A::None is refused even with all of them on. Lower
// grades are refused whatever the permissions say.
TEST_F(GuildStoreTest, AuthorityFollowsTheGradeAndTheSubMasterPermissions) {
    using A = NGuildAuthority;
    struct Case {
        NGuildGrade grade;
        A authority;
        bool flag;
        bool expected;
    };
    const Case cases[] = {
        {NGuildGrade::Master, A::None, false, true},
        {NGuildGrade::Master, A::Gold, false, true},
        {NGuildGrade::SubMaster, A::None, true, false},
        {NGuildGrade::SubMaster, A::Deportation, true, true},
        {NGuildGrade::SubMaster, A::Deportation, false, false},
        {NGuildGrade::SubMaster, A::Join, true, true},
        {NGuildGrade::SubMaster, A::Laboratory, true, true},
        {NGuildGrade::SubMaster, A::Notice, false, false},
        {NGuildGrade::SubMaster, A::Notice, true, true},
        {NGuildGrade::SubMaster, A::JoinCondition, true, true},
        {NGuildGrade::SubMaster, A::SendTroop, true, true},
        {NGuildGrade::SubMaster, A::Dungeon, true, true},
        {NGuildGrade::SubMaster, A::Gold, true, true},
        {NGuildGrade::SubMaster, A::Gold, false, false},
        {NGuildGrade::Normal, A::Notice, true, false},
        {NGuildGrade::None, A::Join, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.grade)) + " " + std::string(eng::EnumName(c.authority)) +
                     (c.flag ? " allowed" : " not allowed"));
        m_Guilds->SetGuildGrade(c.grade);
        NetGuildPermission permission;
        // All eight permissions take the row's flag together, so a row shows whether the grade
        // heeds permissions at all.
        permission.deportation = permission.join = permission.laboratory = permission.notice =
            permission.joincondition = permission.sendtroop = permission.dungeon = permission.gold = c.flag;
        // Grade and permissions are both overwritten for each row, so nothing carries over from
        // the row before.
        m_Guilds->SetGuildPermission(permission);
        EXPECT_EQ(m_Guilds->HaveAuthority(c.authority), c.expected);
    }
}

// Each value is first set to something other than what Clear should leave, so that a field Clear
// touches can be told from one it keeps.
TEST_F(GuildStoreTest, ClearForgetsTheGuildAndItsPermissionsAndKeepsNameAndTimes) {
    Join({Member(kMe, "Ann", NGuildGrade::SubMaster)});
    // The login's name is stored apart from the guild record, whose name is plain "Alpha". Only
    // the stored one is left to read after Clear drops the record.
    m_Guilds->m_GuildName = "Alpha from login";
    m_Guilds->SetGuildGrade(NGuildGrade::SubMaster);
    m_Guilds->GuildPermission().notice = true;
    m_Guilds->m_Dirty_Recommends = false;
    m_Guilds->m_Dirty_Attend = false;
    m_Guilds->m_Dirty_WarResultWait = false;
    m_Guilds->m_IsAttendReward = true;
    m_Guilds->SearchInfo = 9;
    m_Guilds->AddGuildHistoryList({{NGuildHistory::Guild_History_Create, At(2026, 1, 1), "Ann"}});
    const eng::DateTime stamp = At(2026, 2, 2);
    m_Guilds->LastHistoryTime = stamp;

    m_Guilds->Clear();

    EXPECT_FALSE(m_Guilds->ExistGuild());
    // The grade falls back to Normal, not None.
    EXPECT_EQ(m_Guilds->GuildGrade(), NGuildGrade::Normal);
    EXPECT_EQ(m_Guilds->Find_GuildInst(9), nullptr);
    EXPECT_EQ(m_Guilds->GuildName(), "Alpha from login");
    // Raised dirty marks make the store ask the server again for the next guild's recommendations
    // and attendance.
    EXPECT_TRUE(m_Guilds->m_Dirty_Recommends);
    EXPECT_TRUE(m_Guilds->m_Dirty_Attend);
    EXPECT_FALSE(m_Guilds->m_Dirty_WarResultWait) << "the war result wait survives";
    EXPECT_FALSE(m_Guilds->m_IsAttendReward);
    EXPECT_EQ(m_Guilds->SearchInfo, 0u);
    // The log remains present but empty. It is asserted first because the next line dereferences
    // it.
    ASSERT_TRUE(m_Guilds->GuildHistoryList());
    EXPECT_TRUE(m_Guilds->GuildHistoryList()->empty());
    EXPECT_EQ(m_Guilds->LastHistoryTime, stamp);
    // The permissions of the guild left must not carry over to a sub-master of the next one.
    m_Guilds->SetGuildGrade(NGuildGrade::SubMaster);
    // The grade was raised to SubMaster again just above because Clear had lowered it to Normal,
    // which would refuse any authority and hide a permission left over from the old guild.
    EXPECT_FALSE(m_Guilds->HaveAuthority(NGuildAuthority::Notice));
}

// With a member list the player's own row, found by user number, decides. Without one the grade
// given by the server decides, so a master is recognised before the list arrives.
TEST_F(GuildStoreTest, TheMasterIsFoundByUserNumberNotByNickname) {
    struct Case {
        const char* name;
        std::vector<NetGuildMemberInfo> members;
        NGuildGrade grade;
        bool expected;
    };
    const Case cases[] = {
        {"my number holds Master", {Member(kMe, "Ann", NGuildGrade::Master)}, NGuildGrade::Master, true},
        {"another number holds Master under my nickname",
         {Member(5, "Ann", NGuildGrade::Master), Member(kMe, "Ann2", NGuildGrade::Normal)},
         NGuildGrade::Normal,
         false},
        {"no member list yet: the server's grade", {}, NGuildGrade::Master, true},
        {"no member list yet, an ordinary member", {}, NGuildGrade::Normal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pushing a record for a guild already held keeps its members, so without this Clear the
        // rows of one case would still be there in the next.
        m_Guilds->Clear();
        Join(c.members);
        // Each case names "Ann", the player's nickname, as master in the record. A check by
        // nickname would therefore wrongly succeed for the namesake with number 5.
        m_Guilds->Find_GuildInst(9)->BaseInfo().guild_master_nickname = "Ann";
        m_Guilds->SetGuildGrade(c.grade);
        EXPECT_EQ(m_Guilds->IsMaster(), c.expected);
    }
    m_Guilds->Clear();
    EXPECT_FALSE(m_Guilds->IsMaster()) << "no guild";
}

// Record data and member list are separate: a new record for guild 9 overwrites the first and must
// not empty the second, which arrives in its own answer.
TEST_F(GuildStoreTest, ASecondRecordOfAGuildReplacesTheRecordAndKeepsItsMembers) {
    Join({Member(kMe, "Ann", NGuildGrade::Master), Member(5, "Bob", NGuildGrade::Normal)});
    NetGuildInfo newer;
    newer.guild_seq = 9;
    newer.guild_name = "Alpha II";
    m_Guilds->Push_GuildInfo(newer);
    ASSERT_NE(m_Guilds->MyGuildInst(), nullptr);
    EXPECT_EQ(m_Guilds->GuildName(), "Alpha II");
    EXPECT_EQ(m_Guilds->MyGuildInst()->m_MemberList.size(), 2u);
    // The newer record carries no master, so this number can only come from the members that were
    // kept.
    EXPECT_EQ(m_Guilds->GetMasterUserSeq(), kMe);
    // Members are keyed by user number, so this changes Bob's grade in place and the count stays
    // 2, not 3.
    m_Guilds->Push_GuildMember(9, Member(5, "Bob", NGuildGrade::SubMaster));
    EXPECT_EQ(m_Guilds->MyGuildInst()->BaseInfo().guild_membercnt, 2u) << "a member held is replaced";
    // Removing a number that is not a member changes nothing.
    m_Guilds->Pop_GuildMember(9, 123);
    EXPECT_EQ(m_Guilds->MyGuildInst()->m_MemberList.size(), 2u);
    EXPECT_EQ(m_Guilds->GetGuildGrade(5), NGuildGrade::SubMaster);
    // A user who is not in the list reads as Normal, so this result alone does not prove
    // membership.
    EXPECT_EQ(m_Guilds->GetGuildGrade(123), NGuildGrade::Normal);
}

// Requests are keyed by guild number, and the later one wins, so a renamed guild shows its new
// name.
TEST_F(GuildStoreTest, AGuildIsListedOnceAmongTheSentJoinRequests) {
    NetGuildJoinReqInfo first;
    first.guild_seq = 4;
    first.guild_name = "Old name";
    NetGuildJoinReqInfo again = first;
    again.guild_name = "New name";
    m_Guilds->Push_JoinReq(first);
    m_Guilds->Push_JoinReq(again);
    ASSERT_EQ(m_Guilds->Requests().size(), 1u);
    EXPECT_EQ(m_Guilds->Requests()[0].guild_name, "New name");
    // The same guild twice within one list must also end as a single entry.
    m_Guilds->Push_JoinReqList({first, again});
    EXPECT_EQ(m_Guilds->Requests().size(), 1u);
    m_Guilds->Pop_JoinReq(4);
    EXPECT_FALSE(m_Guilds->IsExist_JoinReq(4));
}

// Pages from the server may overlap with what is held. Each held entry cancels one equal entry of
// the incoming page, whatever the order, and the rest is added and sorted newest first.
TEST_F(GuildStoreTest, TheLogMergesPagesDroppingEntriesAlreadyHeldOnce) {
    using H = NGuildHistory;
    const NetGuildHistory a{H::Guild_History_Create, At(2026, 1, 1), "Ann"};
    const NetGuildHistory b{H::Guild_History_Attendence, At(2026, 1, 3), "Bob"};
    const NetGuildHistory c{H::Guild_History_Secede, At(2026, 1, 2), "Cid"};
    EXPECT_EQ(m_Guilds->GetLastHistoryIndex(), 0u) << "no log yet";
    m_Guilds->AddGuildHistoryList({a, b});
    EXPECT_EQ(m_Guilds->GetLastHistoryIndex(), 2u);
    // The same two entries in reverse order: matching goes by content, not by position in the
    // page.
    m_Guilds->AddGuildHistoryList({b, a});
    EXPECT_EQ(m_Guilds->GuildHistoryList()->size(), 2u) << "a page of held entries adds nothing";
    // Held are a and b. The first a of the page is matched by the held one, while c and the second
    // a are new, which gives 2 + 2 = 4. A plain duplicate filter would stop at 3 and lose an event
    // that really happened twice.
    m_Guilds->AddGuildHistoryList({c, a, a});
    const auto& log = *m_Guilds->GuildHistoryList();
    ASSERT_EQ(log.size(), 4u) << "the second copy of a held entry is new";
    EXPECT_EQ(m_Guilds->GetLastHistoryIndex(), 4u);
    // The dates run 3 January, 2 January, then twice 1 January, although c was added last.
    EXPECT_EQ(log[0].History_Data, "Bob") << "newest first";
    EXPECT_EQ(log[1].History_Data, "Cid");
    m_Guilds->ClearGuildHistoryList();
    EXPECT_TRUE(m_Guilds->GuildHistoryList()->empty());
    // The index is stored apart from the list, so emptying the list does not send it back to 0.
    EXPECT_EQ(m_Guilds->GetLastHistoryIndex(), 4u) << "clearing keeps the tail";
}

// Names are a fixed prefix and a number padded to two digits, so 3 becomes "03". Reading one back
// needs a known prefix followed by digits; another prefix, a missing number or a letter in its
// place gives 0.
TEST_F(GuildStoreTest, EmblemSpriteNamesAndTheirNumbers) {
    EXPECT_EQ(NGuildInven::GetGuildMarkFrame(3), "GuildFrame03");
    EXPECT_EQ(NGuildInven::GetGuildMarkSymbol(18), "GuildSymbol18");
    struct Case {
        const char* name;
        int index;
    };
    for (const Case& c : {Case{"GuildSymbol07", 7}, Case{"GuildFrame12", 12}, Case{"Heart03", 0},
                          Case{"GuildFrame", 0}, Case{"GuildFrameX1", 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NGuildInven::FindGuildMarkIndex(c.name), c.index);
    }
}

// Page and first rank come from the entries held. With none held both read 1, and a first rank of
// 11 means page 2.
TEST_F(GuildStoreTest, TheRankingPageFollowsTheFirstRankHeld) {
    EXPECT_EQ(m_Guilds->GetFirstRank(), 1);
    EXPECT_EQ(m_Guilds->GetRankPage(), 1);
    NetGuildInfo eleventh;
    eleventh.guild_seq = 3;
    eleventh.rank = 11;
    NetGuildInfo twelfth;
    twelfth.guild_seq = 4;
    twelfth.rank = 12;
    // Pushed in the wrong order on purpose: taking the first element as it arrived would give 12.
    m_Guilds->Push_Rank({twelfth, eleventh});
    EXPECT_EQ(m_Guilds->GetFirstRank(), 11) << "sorted by rank";
    EXPECT_EQ(m_Guilds->GetRankPage(), 2);
    // An empty answer must not wipe the page on screen, for example when asking past the last
    // rank.
    m_Guilds->Push_Rank({});
    EXPECT_EQ(m_Guilds->RankList().size(), 2u) << "an empty page keeps the one held";
}

// Before the window the text counts down to its start, and inside it to its end. At 19:58:30 there
// are 90 seconds to 20:00, shown as 00:01:30; at 21:00:05 there are 59:55 to 22:00. The end itself
// still counts as open, with 00:00:00 left.
TEST_F(GuildStoreTest, TheWarWindowCountsToItsNextEdge) {
    // With no start and end set, the window is closed and the text is empty.
    EXPECT_FALSE(m_Guilds->IsGuildEnableTime());
    EXPECT_EQ(m_Guilds->GetGuildEnableTimeString(), "");
    m_Guilds->WarEnableStart = At(2026, 3, 1, 20);
    m_Guilds->WarEnableEnd = At(2026, 3, 1, 22);
    struct Case {
        eng::DateTime now;
        bool open;
        const char* text;
    };
    for (const Case& c : {Case{At(2026, 3, 1, 19, 58, 30), false, "00:01:30"},
                          Case{At(2026, 3, 1, 21, 0, 5), true, "00:59:55"},
                          Case{At(2026, 3, 1, 22, 0, 0), true, "00:00:00"}}) {
        SCOPED_TRACE(c.text);
        PinClock(c.now);
        EXPECT_EQ(m_Guilds->IsGuildEnableTime(), c.open);
        EXPECT_EQ(m_Guilds->GetGuildEnableTimeString(), c.text);
    }
}

// The first unforced call of a day goes out and records the time; later ones that day return
// false. The steps build on each other through that stored time.
TEST_F(GuildStoreTest, AttendanceGoesOutOncePerCalendarDay) {
    PinClock(At(2026, 1, 5));
    EXPECT_TRUE(m_Guilds->Request_Guild_AttendenceAndRewardInfo(false)) << "a fresh store asks";
    EXPECT_FALSE(m_Guilds->Request_Guild_AttendenceAndRewardInfo(false)) << "the same day: nothing";
    // The same day of the month, a month later, is another day.
    PinClock(At(2026, 2, 5));
    // Comparing only the day of the month would take 5 February for 5 January and skip the
    // request.
    EXPECT_TRUE(m_Guilds->Request_Guild_AttendenceAndRewardInfo(false));
    EXPECT_FALSE(m_Guilds->m_Dirty_Attend);
    const eng::DateTime stamp = m_Guilds->LastRewardTime;
    // Six hours later on the same day, so a stamp rewritten by the forced call would differ from
    // the saved one.
    PinClock(At(2026, 2, 5, 18));
    // A forced call gets past the daily limit without using it up: the time of the last attendance
    // and the mark both stay as they were.
    EXPECT_TRUE(m_Guilds->Request_Guild_AttendenceAndRewardInfo(true)) << "forced: the reward state only";
    EXPECT_EQ(m_Guilds->LastRewardTime, stamp);
    EXPECT_FALSE(m_Guilds->m_Dirty_Attend);
}

// The count lives in the player's own member row, is found by user number, and reads 0 unless the
// player holds the gold right.
TEST_F(GuildStoreTest, TheGoldSendCountIsTheOwnRowByUserNumberWithTheGoldRight) {
    NetGuildMemberInfo me = Member(kMe, "Ann", NGuildGrade::SubMaster);
    me.gold_send_cnt = 2;
    NetGuildMemberInfo namesake = Member(5, "Ann", NGuildGrade::Normal);
    namesake.gold_send_cnt = 4;
    // The namesake comes first in the list, so a search by nickname would find the row with 4 and
    // not the player's with 2.
    Join({namesake, me});
    // As SubMaster the gold right depends on the permission switched on below; a Master would have
    // it from the start.
    m_Guilds->SetGuildGrade(NGuildGrade::SubMaster);
    EXPECT_EQ(m_Guilds->GetSendGoldCount(), 0) << "without the gold right";
    m_Guilds->GuildPermission().gold = true;
    EXPECT_EQ(m_Guilds->GetSendGoldCount(), 2);
    m_Guilds->SetSendGoldCount(3);
    EXPECT_EQ(m_Guilds->GetSendGoldCount(), 3);
    // Setting the count writes to the player's row only, and the namesake keeps 4.
    EXPECT_EQ(m_Guilds->Find_GuildMember(9, 5)->gold_send_cnt, 4);
}

// These formulas have to agree with the server to the last unit, so rounding and the jumps between
// level ranges matter. Several rows sit on both sides of such a jump: skill research takes 720
// minutes per level up to level 10, 7200 in all, and then 39600 at level 11.
TEST_F(GuildStoreTest, LaboratoryAndResearchFormulasGiveTheServersValues) {
    using G = NGuildInven;
    using L = NGuildLaboratory;
    struct Case {
        const char* name;
        long long value;
        long long expected;
    };
    // Training counts units of ten minutes rounded to the nearest, with halves going to the even
    // number. 25 minutes are 2.5 units, so 2, and 2 * 50 = 100. 29.5 minutes are 2.95, so 3, and 3
    // * 38.5 = 115.5 becomes 116. Less than ten minutes gives 0 before any rounding, or else 9.9
    // would count as a full unit.
    const Case cases[] = {
        {"dungeon count 5 (16.5 + 1 rounds to even)", G::GetLabAbility_Dungeon_DunCnt(5), 18},
        {"dungeon count 15", G::GetLabAbility_Dungeon_DunCnt(15), 50},
        {"shop level 5", G::GetLabAbility_Shop_ProductLevel(5), 6},
        {"shop level 15", G::GetLabAbility_Shop_ProductLevel(15), 14},
        {"members at castle 1", G::GetLabAbility_Castle_MaxGuildMember(1), 10},
        {"castle building 7", G::GetLabAbility_Castle_Building(7), 7},
        {"dungeon uses 5", G::GetLabAbility_Dungeon_DunUseCnt(5), 11},
        {"castle hp at gate 0", G::GetLabAbility_Castle_Hp(0), 33000},
        {"castle hp at gate 60", G::GetLabAbility_Castle_Hp(60), 180000},
        {"slots 0", G::GetLabAbility_Training_TrainMemberCnt(0), 0},
        {"slots 3", G::GetLabAbility_Training_TrainMemberCnt(3), 1},
        {"slots 10", G::GetLabAbility_Training_TrainMemberCnt(10), 3},
        {"slots 11", G::GetLabAbility_Training_TrainMemberCnt(11), 4},
        {"slots 20", G::GetLabAbility_Training_TrainMemberCnt(20), 5},
        {"next slot from 0", G::GetLabAbility_Training_NextTrainMemberCnt(0), 1},
        {"next slot from 7", G::GetLabAbility_Training_NextTrainMemberCnt(7), 11},
        {"next slot from 20", G::GetLabAbility_Training_NextTrainMemberCnt(20), 20},
        {"flags at 1", G::GetLabAbility_Training_NeedFlag(1), 120},
        {"flags at 20", G::GetLabAbility_Training_NeedFlag(20), 348},
        {"training under 10 minutes", G::GetTrainingExp(9.9, 50.0f), 0},
        {"training 25 minutes", G::GetTrainingExp(25.0, 50.0f), 100},
        {"training 29.5 minutes (115.5 to even)", G::GetTrainingExp(29.5, 38.5f), 116},
        {"skill level at lab 15", G::GetLabAbility_Skill_SkillLevel(15), 10},
        {"lab for skill 11", G::GetLabAbility_Skill_NeedLabLevel(11), 20},
        {"lab for skill 0", G::GetLabAbility_Skill_NeedLabLevel(0), 1},
        {"castle research 1", G::GuildLabResearchGold(L::Castle, 1), 25000},
        {"lab research 1", G::GuildLabResearchGold(L::Training, 1), 15000},
        {"castle research 11", G::GuildLabResearchGold(L::Castle, 11), 6875000},
        {"castle time 10", G::GuildLabResearchTime(L::Castle, 10), 8000},
        {"castle time 11", G::GuildLabResearchTime(L::Castle, 11), 88000},
        {"lab time 1", G::GuildLabResearchTime(L::Skill, 1), 300},
        {"skill minutes 1", G::GetResearch_SkillMin(1), 720},
        {"skill minutes 10", G::GetResearch_SkillMin(10), 7200},
        {"skill minutes 11", G::GetResearch_SkillMin(11), 39600},
        {"skill gold 1", G::GetResearch_SkillGold(1), 100000},
        {"skill gold 10", G::GetResearch_SkillGold(10), 5500000},
        {"gate lab 3", G::GetLabAbility_Gate_GateLevel(3), 4},
    };
    // The formulas already ran while the table was built, so the loop only compares the results.
    for (const Case& c : cases) {
        // The order of rounding shows in the first row: 16.5 + 1 = 17.5 rounds to 18, whereas
        // rounding 16.5 first would give 16 and a total of 17.
        EXPECT_EQ(c.value, c.expected) << c.name;
    }
    // The skill abilities return fractions, so they are checked as floats and kept out of the
    // integer table.
    EXPECT_FLOAT_EQ(G::GetSkillAbility_CardChance(3), 5.0f);
    EXPECT_FLOAT_EQ(G::GetSkillAbility_LifeAdd(2), 55.0f);
}

// The limit is two items per calendar day. Items received today are taken off it, never going
// below 0, so a count of 5 still gives 0 and not -3. A receipt on another date gives the full two
// again.
TEST_F(GuildStoreTest, AMemberReceivesTwoStorageItemsPerCalendarDay) {
    // The item of 13 March, 23:00 lies only ten hours back, yet it belongs to another date. A rule
    // of 24 hours would give a different result.
    PinClock(At(2026, 3, 14, 9));
    struct Case {
        const char* name;
        std::uint8_t count;
        eng::DateTime received;
        int left;
    };
    const Case cases[] = {
        {"two today", 2, At(2026, 3, 14, 1), 0},
        {"two on an earlier day", 2, At(2026, 3, 13, 23), 2},
        {"the same day of another month", 2, At(2026, 2, 14, 9), 2},
        {"one, never received", 1, eng::DateTime(), 1},
        {"more than the limit today", 5, At(2026, 3, 14, 8), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetGuildMemberInfo member;
        member.item_recv_cnt = c.count;
        // A default date means no receipt is recorded. It is not treated as an earlier day, so the
        // count still applies and 2 - 1 = 1 is left.
        member.item_recv_dt = c.received;
        EXPECT_EQ(NGuildInven::GetRecvItemCnt(&member), c.left);
    }
    // Without a member there is nothing to receive, so null gives 0.
    EXPECT_EQ(NGuildInven::GetRecvItemCnt(nullptr), 0);
}

// An answer may list only what changed. Records are matched by laboratory or skill number and
// replaced, others stay, and the counters are worked out again over everything held.
TEST_F(GuildStoreTest, LabAndSkillMergesKeepRecordsTheAnswerLeftOutAndCountResearches) {
    NetGuildLabInfo castle{NGuildLaboratory::Castle, 3, NGuildLabState::Research, {}};
    NetGuildLabInfo shop{NGuildLaboratory::Shop, 1, NGuildLabState::Normal, {}};
    m_Guilds->UpdateGuildLabinfo({castle, shop});
    // The counter holds the laboratories under research: the castle is, the shop is not.
    EXPECT_EQ(m_Guilds->m_NewLab, 1);
    m_Guilds->UpdateGuildLabinfo({});
    EXPECT_EQ(m_Guilds->m_NewLab, 1) << "an empty answer changes nothing";
    castle.labState = NGuildLabState::Normal;
    castle.labLevel = 4;
    // The answer names the castle alone. Its research is over, so the counter drops to 0, while
    // the shop's record stays and the list keeps two entries.
    m_Guilds->UpdateGuildLabinfo({castle});
    EXPECT_EQ(m_Guilds->m_NewLab, 0);
    ASSERT_EQ(m_Guilds->m_GuildLabInfo.size(), 2u);
    EXPECT_EQ(m_Guilds->FindGuildLabinfo(NGuildLaboratory::Castle)->labLevel, 4);

    m_Guilds->SetGuildSkillInfo(
        {{1, 2, NGuildSkillState::Research, {}}, {2, 1, NGuildSkillState::Research, {}}});
    EXPECT_EQ(m_Guilds->m_NewSkill, 2);
    m_Guilds->SetGuildSkillInfo({{1, 3, NGuildSkillState::Normal, {}}});
    // Skill 1 has finished, but skill 2, missing from this answer, is still under research and
    // counts. Counting over the answer alone would give 0.
    EXPECT_EQ(m_Guilds->m_NewSkill, 1);
    ASSERT_NE(m_Guilds->FindGuildSkillinfo(2u), nullptr) << "a skill the answer left out stays";
    EXPECT_EQ(m_Guilds->FindGuildSkillinfo(1u)->skillLevel, 3);
}

// Stacks are keyed by item number, and an update carries the new total, not a difference, which is
// why a count of 0 means the stack is gone.
TEST_F(GuildStoreTest, StorageUpdatesReplaceStacksAndACountOfZeroRemovesOne) {
    NetItemInfo a;
    a.item_seq = 1;
    a.item_count = 4;
    NetItemInfo b = a;
    b.item_seq = 2;
    // Lowered by hand so that the next check can see UpdateItems raise it.
    m_Guilds->m_Dirty_StorageInven = false;
    m_Guilds->UpdateItems({a, b}, true);
    EXPECT_TRUE(m_Guilds->m_Dirty_StorageInven);
    ASSERT_EQ(m_Guilds->m_StorageItemMap.size(), 2u);
    a.item_count = 0;
    m_Guilds->UpdateItem(a);
    // Asserted before the list is indexed, so a wrong size ends the test and not an access out of
    // range.
    ASSERT_EQ(m_Guilds->m_StorageItemMap.size(), 1u);
    EXPECT_EQ(m_Guilds->m_StorageItemMap[0]->ItemSeq(), 2u);
    // Without a session the mark is still taken.
    EXPECT_TRUE(m_Guilds->Request_StorageInven());
    // The first request has used up the dirty mark, so a second one has nothing to ask until the
    // mark is raised again.
    EXPECT_FALSE(m_Guilds->Request_StorageInven());
}

// Free slots are those the Training laboratory's level allows minus the trainings held. Without a
// record of that laboratory there is no free slot and no flag cost.
TEST_F(GuildStoreTest, TrainingSlotsFollowTheTrainingLaboratory) {
    EXPECT_FALSE(m_Guilds->IsEmptyGuildTrainSlot());
    EXPECT_EQ(m_Guilds->GetTraingNeedFlag(), 0);
    m_Guilds->UpdateGuildLabinfo({{NGuildLaboratory::Training, 4, NGuildLabState::Normal, {}}});
    EXPECT_EQ(m_Guilds->GetGuildTrainSlotCount(), 2);
    // The cost fits 120 flags at level 1 plus 12 for each further level: 120 + 3 * 12 = 156 at
    // level 4.
    EXPECT_EQ(m_Guilds->GetTraingNeedFlag(), 156);
    // Three trainings against the two slots of level 4 give 2 - 3 = -1. The count is not raised to
    // 0, so code that uses it must allow for a negative value.
    m_Guilds->m_TrainingInfoList = {{1, {}}, {2, {}}, {3, {}}};
    EXPECT_EQ(m_Guilds->GetGuildTrainSlotCount(), -1) << "the server may hold more than the level allows";
    EXPECT_FALSE(m_Guilds->IsEmptyGuildTrainSlot());
    m_Guilds->RemoveGuildTraininfo(2);
    // Removing the same training again does nothing, so two of three remain. That fills both slots
    // exactly, and 2 - 2 = 0 is not yet an empty slot.
    m_Guilds->RemoveGuildTraininfo(2);
    EXPECT_EQ(m_Guilds->m_TrainingInfoList.size(), 2u);
    EXPECT_FALSE(m_Guilds->IsEmptyGuildTrainSlot());
    m_Guilds->RemoveGuildTraininfo(1);
    // With one training left, 2 - 1 = 1 slot is free.
    EXPECT_TRUE(m_Guilds->IsEmptyGuildTrainSlot());
}

}  // namespace

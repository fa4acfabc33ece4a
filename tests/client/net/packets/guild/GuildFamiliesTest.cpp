// The guild families against the stand-in: the packet and body each sends (defaults left out), what a
// successful answer writes into the store and the wallet, and that an error code changes nothing.
#include "client/data/NConstantsCS.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInstance.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/guild/GuildServerFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class GuildFamiliesTest : public guildtest::GuildServerTest {
public:
    // The count adds up over the rows of a table, so callers read it before a request and expect
    // that value plus one, not a fixed number.
    std::size_t Posts(const char* packet) const { return m_Server->PostCount(packet); }
    // The player's guild 9, whose members are the player (with that grade) and Bob.
    void Belong(NGuildGrade grade) {
        // The player's grade is held twice, here as the own grade and below in the member row.
        // Tests read both, through GuildGrade() and GetGuildGrade(), so both must start out equal.
        m_Guild->m_GuildSeq = 9;
        m_Guild->SetGuildGrade(grade);
        NetGuildInfo info;
        info.guild_seq = 9;
        // Exactly one of the two members is master: with grade Master it is the player, with any
        // other grade it is Bob. This nickname and Bob's grade below must agree on that.
        info.guild_master_nickname = grade == NGuildGrade::Master ? m_User->m_NickName() : "Bob";
        m_Guild->Push_GuildInfo(info);
        NetGuildMemberInfo me;
        me.user_seq = m_User->UserSeq();
        me.user_nickname = m_User->m_NickName();
        me.guild_member_grade = grade;
        NetGuildMemberInfo bob;
        bob.user_seq = kBob;
        bob.user_nickname = "Bob";
        bob.guild_member_grade = grade == NGuildGrade::Master ? NGuildGrade::Normal : NGuildGrade::Master;
        m_Guild->Push_GuildMembers(9, {me, bob});
    }
    // As master, the guild holding 1000 gold.
    void BelongWithGold() {
        Belong(NGuildGrade::Master);
        // Belong has to run first, because MyGuildInst() reaches the record it pushed. The 1000 is
        // compared again after a refused request.
        m_Guild->MyGuildInst()->BaseInfo().guild_gold = 1000;
    }
    // The number is also written out as 555 in expected bodies and in a member list reply, so a
    // change here has to be made there too.
    static constexpr std::uint64_t kBob = 555;
};

// One request and the body it should post. The fragments in sent and absent start without the
// key's opening quote; a bare name in absent means that the field must not appear with any value.
struct BodyCase {
    const char* name;
    // Builds the task only when called, so the loop can read the post count before anything is
    // sent.
    std::function<eng::Task(GuildFamiliesTest&)> start;
    const char* packet;
    std::vector<std::string> sent;
    std::vector<std::string> absent;
};

TEST_F(GuildFamiliesTest, EachFamilySendsItsPacketWithDefaultsLeftOut) {
    m_Server->SetReply("GuildCreate", R"({"ret_code":0,"guild_seq":9,"after_gold":10})");
    m_Server->SetReply("GuildInfoEdit", R"({"ret_code":0})");
    const BodyCase cases[] = {
        {"founding with a one-layer emblem sends no layers",
         [](GuildFamiliesTest& t) {
             // A single layer is not sent at all, not even as layer 1. The next row passes two
             // layers, 4 and 7, and both go out.
             return t.m_Session->Process_GuildCreate("Alpha", "", 1200, false, {4}, 0, 0);
         },
         "GuildCreate",
         {R"(guild_name":"Alpha")", R"(battlePoint":1200)"},
         {"guild_mark_layer1", "guild_mark_layer2", "guild_autoreg", "conditionUserLevel"}},
        {"founding a public guild with both layers",
         [](GuildFamiliesTest& t) {
             // The battle points of 0 are left out while conditionBattlePoint goes out as 300. The
             // absent fragment battlePoint does not hit that field, because there the B is a
             // capital.
             return t.m_Session->Process_GuildCreate("Beta", "hi", 0, true, {4, 7}, 12, 300);
         },
         "GuildCreate",
         {R"(guild_autoreg":1)", R"(guild_mark_layer1":4)", R"(guild_mark_layer2":7)",
          R"(conditionUserLevel":12)", R"(conditionBattlePoint":300)"},
         {"battlePoint"}},
        {"the log asks under the packet name GuildHistory, from 0 (left out)",
         [](GuildFamiliesTest& t) { return t.m_Session->Process_GuildHistoryList(); },
         "GuildHistory",
         {"session_key"},
         {"idx"}},
        {"the received requests go out with the header alone",
         [](GuildFamiliesTest& t) { return t.m_Session->Process_GuildJoinReqRecvList(); },
         "GuildJoinReqRecvList",
         {"session_key"},
         {"guild_seq"}},
        {"a grade change sends the user and the grade",
         [](GuildFamiliesTest& t) {
             // The grade travels as its number, so SubMaster is expected as 2.
             return t.m_Session->Process_GuildMemberGradeChange(GuildFamiliesTest::kBob,
                                                                NGuildGrade::SubMaster);
         },
         "GuildMemberGradeChange",
         {R"(user_seq":555)", R"(grade":2)"},
         {}},
        {"the notice edit sends the guild's current join settings with the new notice",
         [](GuildFamiliesTest& t) {
             // The edit takes the settings that are not being changed from the held guild, so
             // guild 9 has to be in the store before the request starts.
             t.m_Guild->m_GuildSeq = 9;
             NetGuildInfo held;
             held.guild_seq = 9;
             held.guild_autoreg = 1;
             held.condition_user_level = 15;
             held.guild_taxratio = 20;
             t.m_Guild->Push_GuildInfo(held);
             NetGuildInfo edited = held;
             // These three differ from the held values, so the body shows which record a field
             // came from: level 15 is the held one, 99 would be the edited one. Only the notice
             // flag is set below, so only the notice may come from the edited record.
             edited.guild_autoreg = 0;
             edited.condition_user_level = 99;
             edited.guild_taxratio = 40;
             edited.guild_notice = "Meet at nine";
             return t.m_Session->Process_GuildInfoEdit(edited, false, true, false);
         },
         "GuildInfoEdit",
         {R"(guild_notice":"Meet at nine")", R"(guild_autoreg":1)", R"(conditionUserLevel":15)",
          R"(guild_taxratio":20)", R"(isNotice":true)"},
         {"isJoinCondition", "isGold"}},
    };
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = Posts(c.packet);
        ASSERT_TRUE(Run(c.start(*this)));
        // Exactly one more post is allowed, so a request sent twice fails here before its body is
        // looked at.
        ASSERT_EQ(Posts(c.packet), before + 1);
        ExpectBody(c.packet, c.sent, c.absent);
        // Founding and the notice edit leave a guild in the store; without this the next row would
        // start as a member of it.
        m_Guild->Clear();
    }
}

TEST_F(GuildFamiliesTest, FoundingAgainstTheStandInTakesThePriceAndATakenNameChangesNothing) {
    // The lambda is called on the spot to build the user info. It has to be set before Login,
    // which brings the gold into m_User; the price plus 300 leaves exactly 300 after one founding.
    m_Server->SetUserInfo("mode", [&] {
        NetUserInfo rich;
        rich.gold = NConstantsCS::GuildCreateDefine::NEED_GOLD_GUILD_CREATE + 300;
        return rich;
    }());
    Login();
    ASSERT_TRUE(Run(m_Session->Process_GuildCreate("Alpha", "", 0, true, {1, 2}, 0, 0)));
    EXPECT_TRUE(m_Guild->ExistGuild());
    EXPECT_EQ(m_Guild->GuildGrade(), NGuildGrade::Master);
    EXPECT_TRUE(m_Guild->IsMaster());
    EXPECT_EQ(m_Guild->GuildName(), "Alpha");
    EXPECT_EQ(m_User->Gold(), 300);
    // Leaving as master is refused; the store keeps the guild.
    ASSERT_TRUE(Run(m_Session->Process_GuildSecede()));
    EXPECT_TRUE(m_Guild->ExistGuild());
    m_Guild->Clear();
    // Run returns true for a refused request here as well, so the checks that follow, not this
    // one, show what the answer did.
    ASSERT_TRUE(Run(m_Session->Process_GuildCreate("Alpha", "", 0, true, {1, 2}, 0, 0)));
    EXPECT_FALSE(m_Guild->ExistGuild()) << "ERROR_GUILD_CREATE_ALREADY_GUILD writes nothing";
    EXPECT_EQ(m_User->Gold(), 300);
}

// The wide values cannot pass by accident: 4294968296 is 2^32 + 1000 and would read as 1000 if cut
// to 32 bits, and 5000000000 would read as 705032704.
TEST_F(GuildFamiliesTest, GoldAfterAPriceIsReadWideAndANegativeBalanceIsRefused) {
    struct Case {
        const char* name;
        const char* packet;
        const char* reply;
        std::function<eng::Task(GuildFamiliesTest&)> start;
        // The balance expected afterwards. Rows with kGold, the amount set before each request,
        // expect the reply's value to be turned down.
        std::int64_t gold;
    };
    const Case cases[] = {
        {"founding beyond 32 bits", "GuildCreate", R"({"ret_code":0,"guild_seq":9,"after_gold":5000000000})",
         [](GuildFamiliesTest& t) {
             return t.m_Session->Process_GuildCreate("Alpha", "", 0, false, {}, 0, 0);
         },
         5'000'000'000},
        {"support gold beyond 32 bits", "GuildSupportGold", R"({"ret_code":0,"after_gold":4294968296})",
         [](GuildFamiliesTest& t) { return t.m_Session->Process_GuildSupportGold(); }, 4'294'968'296},
        {"a negative founding balance", "GuildCreate", R"({"ret_code":0,"guild_seq":9,"after_gold":-5})",
         [](GuildFamiliesTest& t) {
             return t.m_Session->Process_GuildCreate("Alpha", "", 0, false, {}, 0, 0);
         },
         kGold},
        {"a negative support balance", "GuildSupportGold", R"({"ret_code":0,"after_gold":-1})",
         [](GuildFamiliesTest& t) { return t.m_Session->Process_GuildSupportGold(); }, kGold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row before may have left billions in the wallet, so the starting amount is set anew
        // for each row.
        m_User->SetGold(kGold);
        m_Guild->Clear();
        m_Server->SetReply(c.packet, c.reply);
        // Accepted and refused balances share this loop, so the task's own result is not checked;
        // the gold alone decides.
        m_Session->StartTask(c.start(*this));
        RunQueue();
        EXPECT_EQ(m_User->Gold(), c.gold);
        m_Server->ClearReply(c.packet);
        // ClearPacket and CloseMessageBox are static, so what a refused balance leaves behind is
        // not tied to this row and has to be cleared before the next one.
        NSession::ClearPacket();
        NOkMessageBox::CloseMessageBox();
    }
}

// Each row sends the same request twice, first against an error code and then against the good
// reply, so a change in the store can only come from the good reply.
TEST_F(GuildFamiliesTest, RepliesWriteTheStoreAndAnErrorWritesNothing) {
    struct Case {
        const char* name;
        NGuildGrade grade;
        const char* packet;
        const char* reply;
        // Called twice per row, so it has to build a fresh task on each call.
        std::function<eng::Task(GuildFamiliesTest&)> start;
        std::function<void(GuildFamiliesTest&)> applied;
    };
    const Case cases[] = {
        {"handing the mastership over", NGuildGrade::Master, "GuildMemberGradeChange", R"({"ret_code":0})",
         [](GuildFamiliesTest& t) {
             return t.m_Session->Process_GuildMemberGradeChange(GuildFamiliesTest::kBob, NGuildGrade::Master);
         },
         [](GuildFamiliesTest& t) {
             // Handing over touches four places at once: the own grade, the player's row, Bob's
             // row and the master's nickname in the guild record. The reply holds only ret_code,
             // so the client works all of them out from the request.
             EXPECT_EQ(t.m_Guild->GuildGrade(), NGuildGrade::Normal);
             EXPECT_EQ(t.m_Guild->GetGuildGrade(t.m_User->UserSeq()), NGuildGrade::Normal);
             EXPECT_EQ(t.m_Guild->GetGuildGrade(GuildFamiliesTest::kBob), NGuildGrade::Master);
             EXPECT_EQ(t.m_Guild->MyGuildInst()->BaseInfo().guild_master_nickname, "Bob");
             EXPECT_FALSE(t.m_Guild->IsMaster());
         }},
        {"appointing a sub-master changes that member only", NGuildGrade::Master, "GuildMemberGradeChange",
         R"({"ret_code":0})",
         [](GuildFamiliesTest& t) {
             return t.m_Session->Process_GuildMemberGradeChange(GuildFamiliesTest::kBob,
                                                                NGuildGrade::SubMaster);
         },
         [](GuildFamiliesTest& t) {
             // Only a change to Master costs the player the mastership; a change to another grade
             // writes Bob's row and leaves the own grade alone.
             EXPECT_EQ(t.m_Guild->GuildGrade(), NGuildGrade::Master);
             EXPECT_EQ(t.m_Guild->GetGuildGrade(GuildFamiliesTest::kBob), NGuildGrade::SubMaster);
         }},
        {"an own membership of 0 clears the store", NGuildGrade::Normal, "GuildMyInfoUpdate",
         R"({"ret_code":0,"guild_seq":0})",
         [](GuildFamiliesTest& t) { return t.m_Session->Process_GuildMyInfoUpdate(); },
         [](GuildFamiliesTest& t) {
             EXPECT_FALSE(t.m_Guild->ExistGuild());
             // The record of guild 9 itself is gone too, not just the player's link to it.
             EXPECT_EQ(t.m_Guild->Find_GuildInst(9), nullptr);
         }},
        {"the own grade comes from the own row, by user number", NGuildGrade::Normal, "GuildMemberList",
         nullptr, [](GuildFamiliesTest& t) { return t.m_Session->Process_GuildMemberList(9); }, nullptr},
        {"expelling removes the member", NGuildGrade::Master, "GuildMemberDeportation", R"({"ret_code":0})",
         [](GuildFamiliesTest& t) {
             return t.m_Session->Process_GuildMemberDeportation(GuildFamiliesTest::kBob);
         },
         [](GuildFamiliesTest& t) {
             EXPECT_EQ(t.m_Guild->Find_GuildMember(9, GuildFamiliesTest::kBob), nullptr);
             // The reply holds no count. The 1 is worked out by the client from the two members
             // that Belong pushed, less the one expelled.
             EXPECT_EQ(t.m_Guild->MyGuildInst()->BaseInfo().guild_membercnt, 1u);
         }},
        {"leaving clears the store", NGuildGrade::Normal, "GuildSecede", R"({"ret_code":0})",
         [](GuildFamiliesTest& t) { return t.m_Session->Process_GuildSecede(); },
         [](GuildFamiliesTest& t) { EXPECT_FALSE(t.m_Guild->ExistGuild()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row before may have left the guild, expelled Bob or moved the mastership, so the
        // guild is built afresh with this row's grade.
        m_Guild->Clear();
        Belong(c.grade);
        // A row without a reply also has no applied check, and calling an empty std::function
        // throws, so it stops here. The own grade by user number is checked with a full reply in
        // the next test.
        if (!c.reply) {
            continue;
        }
        // First refused: nothing changes.
        m_Server->SetReply(c.packet, R"({"ret_code":440102})");
        // Read after Belong and before the request, so the comparison below covers the refused
        // request alone.
        const std::size_t members = m_Guild->MyGuildInst()->m_MemberList.size();
        Run(c.start(*this));
        NOkMessageBox::CloseMessageBox();
        EXPECT_TRUE(m_Guild->ExistGuild());
        EXPECT_EQ(m_Guild->GuildGrade(), c.grade);
        EXPECT_EQ(m_Guild->MyGuildInst()->m_MemberList.size(), members);
        // The same rule by which Belong gave Bob his grade: Normal under a player who is master,
        // otherwise Master.
        EXPECT_EQ(m_Guild->GetGuildGrade(kBob),
                  c.grade == NGuildGrade::Master ? NGuildGrade::Normal : NGuildGrade::Master);
        // Replaces the error reply. The request is started again unchanged, so the answer is the
        // only difference between the two runs.
        m_Server->SetReply(c.packet, c.reply);
        ASSERT_TRUE(Run(c.start(*this)));
        c.applied(*this);
        m_Server->ClearReply(c.packet);
    }
}

TEST_F(GuildFamiliesTest, TheMemberListSetsTheOwnGradeFromTheOwnRowNotANamesake) {
    Belong(NGuildGrade::Normal);
    const std::string me = std::to_string(m_User->UserSeq());
    // The first row has the player's nickname but number 555 and grade 1; the second has the
    // player's number, another nickname and grade 2. Matching by nickname would give grade 1,
    // matching by number gives 2, which is SubMaster.
    m_Server->SetReply("GuildMemberList",
                       R"({"ret_code":0,"guild_members":[{"user_seq":555,"user_nickname":")" +
                           m_User->m_NickName() + R"(","guild_member_grade":1},{"user_seq":)" + me +
                           R"(,"user_nickname":"Renamed","guild_member_grade":2}]})");
    ASSERT_TRUE(Run(m_Session->Process_GuildMemberList(9)));
    ASSERT_NE(m_Guild->Find_GuildMember(9, m_User->UserSeq()), nullptr) << LastPosted("GuildMemberList");
    EXPECT_EQ(m_Guild->GuildGrade(), NGuildGrade::SubMaster);
    EXPECT_FALSE(m_Guild->IsMaster());
}

TEST_F(GuildFamiliesTest, FailedFetchesAreAskedAgain) {
    Belong(NGuildGrade::Master);
    // The one request below asks for both attendance and reward info. Only the attendance fails,
    // so the mark checked afterwards belongs to that half.
    m_Server->SetReply("GuildAttendence", R"({"ret_code":443201})");
    m_Server->SetReply("GuildRewardInfo", R"({"ret_code":0})");
    ASSERT_TRUE(m_Guild->Request_Guild_AttendenceAndRewardInfo(false));
    RunQueue();
    NOkMessageBox::CloseMessageBox();
    EXPECT_TRUE(m_Guild->m_Dirty_Attend) << "a failed attendance is asked again on the next check";
    m_Server->SetReply("GuildAttendence", R"({"ret_code":0,"result":1})");
    // Counted after the failed attempt, so the plus one below is the second attempt alone.
    const std::size_t sent = Posts("GuildAttendence");
    ASSERT_TRUE(m_Guild->Request_Guild_AttendenceAndRewardInfo(false));
    RunQueue();
    NOkMessageBox::CloseMessageBox();
    EXPECT_EQ(Posts("GuildAttendence"), sent + 1);
    // The mark comes down only with a good answer; until then the next check asks again.
    EXPECT_FALSE(m_Guild->m_Dirty_Attend);

    m_Server->SetReply("GuildJoinReqRecvList", R"({"ret_code":440102})");
    // The request returns true when it starts a fetch and false when it refuses. The fetch stays
    // in flight until RunQueue works it off, so the second call meets the first one still open.
    ASSERT_TRUE(m_Guild->Request_GuildJoinReqRecvList());
    EXPECT_FALSE(m_Guild->Request_GuildJoinReqRecvList()) << "one fetch in flight";
    RunQueue();
    NOkMessageBox::CloseMessageBox();
    // The failed answer has to release the in-flight state; if it did not, this call would be
    // refused like the one above.
    EXPECT_TRUE(m_Guild->Request_GuildJoinReqRecvList()) << "a failed fetch does not keep the list refused";
    RunQueue();
    NOkMessageBox::CloseMessageBox();
}

// The join request's notice names the guild as written: its name's markup brackets print, never colour.
TEST_F(GuildFamiliesTest, TheJoinRequestsNoticeShowsTheGuildsNameAsWritten) {
    m_Server->SetReply("GuildJoinReq", R"({"ret_code":0})");
    // The guild is passed in directly and is not in the store, so the name in the notice comes
    // from this argument.
    NetGuildInfo guild;
    guild.guild_seq = 12;
    guild.guild_name = "[ff0000]Evil";
    ASSERT_TRUE(Run(m_Session->Process_GuildJoinReq(guild, 100)));
    // Both checks stop the test before the notice or its label is used through a null pointer.
    ASSERT_TRUE(NNotice::sm_Instance);
    ASSERT_TRUE(NNotice::sm_Instance->m_Text);
    // Looks at the text after the label has handled its markup. A tag taken as colour would be
    // missing here, so finding the brackets shows that they will print.
    EXPECT_NE(NNotice::sm_Instance->m_Text->ProcessedText().find("[ff0000]Evil"), std::string::npos)
        << NNotice::sm_Instance->m_Text->ProcessedText();
}

TEST_F(GuildFamiliesTest, OneRankingPageIsAskedAtATime) {
    // The single row makes 11 the first rank held. Going one page back then asks from 11 - 10 = 1,
    // the start_rank expected below.
    m_Server->SetReply("GuildRankList", R"({"ret_code":0,"guild_list":[{"guild_seq":3,"rank":11}]})");
    ASSERT_TRUE(m_Guild->Request_GuildRankList(0, false, false));
    EXPECT_FALSE(m_Guild->Request_GuildRankList(1, false, false)) << "counted from the same page: refused";
    ASSERT_TRUE(RunQueue());
    // The refused call must not have posted either, now or later when the queue ran.
    EXPECT_EQ(Posts("GuildRankList"), 1u);
    EXPECT_EQ(m_Guild->GetFirstRank(), 11);
    ASSERT_TRUE(m_Guild->Request_GuildRankList(-1, false, false));
    ASSERT_TRUE(RunQueue());
    ExpectBody("GuildRankList", {R"(start_rank":1)"}, {});
    m_Server->ClearReply("GuildRankList");
}

// One try at a time limit: secondsSince is the age of the last fetch, with fractions so that a
// limit can be passed by half a second, and sent is what the request should return.
struct ThrottleCase {
    const char* name;
    double secondsSince;
    bool sent;
};

TEST_F(GuildFamiliesTest, ThrottlesOpenAtTheirBoundaries) {
    Belong(NGuildGrade::Master);
    const eng::DateTime now = eng::DateTime::UtcNow();
    // The clock stands still from here on, so an age of 300 s is exactly 300 s. With a running
    // clock a few milliseconds would push it over the limit, and the refused row would be sent.
    eng::DateTime::SetClock([now] { return now.Ticks(); });
    // Taken after the clock is frozen. The stamps below are set back from the session's server
    // time, not from the local time, which may differ from it.
    const eng::DateTime server = m_Session->GetServerTimeNow();
    // Member list: 5 minutes strictly; recommendations: 60 s inclusive; the log: 1 minute strictly.
    for (const ThrottleCase& c :
         {ThrottleCase{"members at 5 min", 300, false}, ThrottleCase{"members after 5 min", 300.5, true}}) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<NGuildInstance> own = m_Guild->Find_GuildInst(9);
        // With the mark down, the age of the last fetch alone decides: 300 s is refused, 300.5 s
        // goes through.
        own->m_Dirty_Members = false;
        own->m_Dirty_Members_Time = server - eng::TimeSpan::FromSeconds(c.secondsSince);
        // The refused row comes first in each table. The row that is sent leaves a request waiting
        // until RunQueue at the end, which could otherwise get in the way of a later row.
        EXPECT_EQ(m_Guild->Request_GuildMemberList(9, false), c.sent);
    }
    for (const ThrottleCase& c :
         {ThrottleCase{"recommend at 59 s", 59, false}, ThrottleCase{"recommend at 60 s", 60, true}}) {
        SCOPED_TRACE(c.name);
        m_Guild->m_Dirty_Recommends = false;
        m_Guild->LastRecommendTime = server - eng::TimeSpan::FromSeconds(c.secondsSince);
        // This limit includes its boundary: exactly 60 s is sent, while the member list and the
        // log refuse at exactly their limit.
        EXPECT_EQ(m_Guild->Request_GuildRecommendList(), c.sent);
    }
    for (const ThrottleCase& c :
         {ThrottleCase{"log at 60 s", 60, false}, ThrottleCase{"log at 60.5 s", 60.5, true}}) {
        SCOPED_TRACE(c.name);
        m_Guild->LastHistoryTime = server - eng::TimeSpan::FromSeconds(c.secondsSince);
        EXPECT_EQ(m_Guild->Request_GuildHistory(false), c.sent);
    }
    // The clock is static, so a frozen one would carry over into later tests. It is released
    // before the queue runs the requests that were let through.
    eng::DateTime::SetClock({});
    RunQueue();
}

// Research, skill, training and storage: the lab assist goes out under its packet name, the assists write
// only the counters they spent from, and the failure handlers fetch again.
struct ResearchBodyCase {
    const char* name;
    std::function<eng::Task(NSession&)> start;
    const char* packet;
    std::vector<std::string> sent;
    std::vector<std::string> absent;
};

// No guild is put in the store, so these bodies are built from the arguments alone; the storage
// row passes its guild number 9 itself.
TEST_F(GuildFamiliesTest, TheResearchFamiliesSendTheirPacketsWithDefaultsLeftOut) {
    const ResearchBodyCase cases[] = {
        {"the lab list after the castle's research leaves the castle (0) out",
         [](NSession& s) { return s.Process_GuildLabInfo(NGuildLaboratory::Castle); },
         "GuildLabInfo",
         {"session_key"},
         {"labType"}},
        {"the lab list for no laboratory names Max",
         [](NSession& s) { return s.Process_GuildLabInfo(NGuildLaboratory::Max); },
         "GuildLabInfo",
         {R"(labType":9)"},
         {}},
        {"the lab assist goes out as GuildLabResearchAssist; gold only leaves the rubies out",
         [](NSession& s) {
             // Training goes out as labType 1. The last two arguments are gold and rubies, and the
             // one that is 0 is left out of the body.
             return s.Process_GuildLabReasearchAssist(NGuildLaboratory::Training, 3, 30000, 0);
         },
         "GuildLabResearchAssist",
         {R"(labType":1)", R"(labLevel":3)", R"(spendGold":30000)"},
         {"spendRuby"}},
        {"a skill assist paid in rubies leaves the gold out",
         [](NSession& s) { return s.Process_GuildSkillResearchAssist(7, 2, 0, 10); },
         "GuildSkillResearchAssist",
         {R"(skillSeq":7)", R"(skillLevel":2)", R"(spendRuby":10)"},
         {"spendGold"}},
        {"a skill research sends the target level",
         [](NSession& s) { return s.Process_GuildSkillResearch(7, 3); },
         "GuildSkillResearch",
         {R"(skillSeq":7)", R"(skillLevel":3)"},
         {}},
        {"the skill list without a finished skill leaves skillSeq out",
         [](NSession& s) { return s.Process_GuildSkillInfo(0); },
         "GuildSkillInfo",
         {"session_key"},
         {"skillSeq"}},
        {"bringing a hero back leaves sendType out",
         [](NSession& s) { return s.Process_GuildCardSendTraining(42, 0); },
         "GuildCardSendTraining",
         {R"(cardSeq":42)"},
         {"sendType"}},
        {"a withdrawal names the member and the stacks",
         [](NSession& s) {
             return s.Process_GuildItemOut(555, {{900001, 2}});
         },
         "GuildItemOut",
         {R"(toUserSeq":555)", R"(ItemSeq":900001)", R"(UseCount":2)"},
         {}},
        {"the storage names the guild",
         [](NSession& s) { return s.Process_GuildInven(9); },
         "GuildInven",
         {R"(guild_seq":9)"},
         {}},
    };
    for (const ResearchBodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A bare success is enough, since only the posted body is checked here; what fuller
        // replies write is tested in the next test.
        m_Server->SetReply(c.packet, R"({"ret_code":0})");
        const std::size_t before = Posts(c.packet);
        ASSERT_TRUE(Run(c.start(*m_Session)));
        ASSERT_EQ(Posts(c.packet), before + 1);
        ExpectBody(c.packet, c.sent, c.absent);
        m_Server->ClearReply(c.packet);
    }
}

TEST_F(GuildFamiliesTest, RepliesWriteTheStoreAndTheWalletAndAnErrorWritesNothing) {
    struct Case {
        const char* name;
        const char* packet;
        const char* reply;
        std::function<eng::Task(NSession&)> start;
        std::function<void(GuildFamiliesTest&)> applied;
    };
    const Case cases[] = {
        {"a skill assist paid in gold leaves the rubies the answer left out", "GuildSkillResearchAssist",
         R"({"ret_code":0,"guildSkillInfo":{"skillSeq":7,"skillLevel":2,"skillState":1},"afterGold":70000})",
         [](NSession& s) { return s.Process_GuildSkillResearchAssist(7, 2, 30000, 0); },
         [](GuildFamiliesTest& t) {
             EXPECT_EQ(t.m_User->Gold(), 70000);
             // The reply has no afterRuby. Writing its default of 0 would empty the wallet, so a
             // counter that was not spent from has to keep its 50.
             EXPECT_EQ(t.m_User->Ruby(), 50u);
             ASSERT_NE(t.m_Guild->FindGuildSkillinfo(7u), nullptr);
             EXPECT_EQ(t.m_Guild->FindGuildSkillinfo(7u)->skillLevel, 2);
         }},
        {"a skill assist paid in rubies leaves the gold", "GuildSkillResearchAssist",
         R"({"ret_code":0,"guildSkillInfo":{"skillSeq":7,"skillLevel":2,"skillState":1},"afterRuby":40})",
         [](NSession& s) { return s.Process_GuildSkillResearchAssist(7, 2, 0, 10); },
         [](GuildFamiliesTest& t) {
             EXPECT_EQ(t.m_User->Gold(), 100000);
             EXPECT_EQ(t.m_User->Ruby(), 40u);
         }},
        {"a lab assist paid in gold leaves the rubies", "GuildLabResearchAssist",
         R"({"ret_code":0,"labInfo":{"labType":1,"labLevel":2,"labState":1},"userGold":70000,"userRuby":3})",
         [](NSession& s) {
             return s.Process_GuildLabReasearchAssist(NGuildLaboratory::Training, 2, 30000, 0);
         },
         [](GuildFamiliesTest& t) {
             EXPECT_EQ(t.m_User->Gold(), 70000);
             // The reply does carry userRuby 3, yet the 50 must stay: what was spent in the
             // request decides which counter is written, not what the answer contains.
             EXPECT_EQ(t.m_User->Ruby(), 50u);
         }},
        {"a lab list without the castle gets the castle at level 1", "GuildLabInfo",
         R"({"ret_code":0,"labInfoList":[{"labType":1,"labLevel":2,"labState":1}]})",
         [](NSession& s) { return s.Process_GuildLabInfo(NGuildLaboratory::Max); },
         [](GuildFamiliesTest& t) {
             // The reply lists only laboratory 1, so this castle record is one the client adds
             // itself, at level 1 and in the Normal state.
             const NetGuildLabInfo* castle = t.m_Guild->FindGuildLabinfo(NGuildLaboratory::Castle);
             ASSERT_NE(castle, nullptr);
             EXPECT_EQ(castle->labLevel, 1);
             EXPECT_EQ(castle->labState, NGuildLabState::Normal);
             EXPECT_EQ(t.m_Guild->m_NewLab, 1);
         }},
        {"a research writes the guild's gold and the laboratory", "GuildLabResearch",
         R"({"ret_code":0,"labInfo":{"labType":2,"labState":1},"guildGold":5})",
         [](NSession& s) { return s.Process_GuildLabResearch(NGuildLaboratory::Shop, 1); },
         [](GuildFamiliesTest& t) {
             // The answer's gold is the new total, not a difference: the 1000 becomes 5.
             EXPECT_EQ(t.m_Guild->MyGuildInst()->BaseInfo().guild_gold, 5u);
             ASSERT_NE(t.m_Guild->FindGuildLabinfo(NGuildLaboratory::Shop), nullptr);
             EXPECT_EQ(t.m_Guild->m_NewLab, 1);
         }},
        {"bringing a hero back removes its record and leaves the flags", "GuildCardSendTraining",
         R"({"ret_code":0,"cardExp":500,"userFlag":9})",
         [](NSession& s) { return s.Process_GuildCardSendTraining(42, 0); },
         [](GuildFamiliesTest& t) {
             EXPECT_EQ(t.m_Guild->FindGuildTraininfo(42), nullptr);
             // The reply's userFlag of 9 is not taken over; the flags keep the 300 set before the
             // request.
             EXPECT_EQ(t.m_User->Flag(), 300u);
         }},
        {"the storage answer replaces the storage and leaves it stale", "GuildInven",
         R"({"ret_code":0,"item_list":[{"item_seq":1,"item_count":3},{"item_seq":2}]})",
         [](NSession& s) { return s.Process_GuildInven(9); },
         [](GuildFamiliesTest& t) {
             // The second item has no item_count, which reads as 0, so it is dropped. The stack
             // put in before the request is gone as well, because the answer replaces the list
             // instead of adding to it.
             ASSERT_EQ(t.m_Guild->m_StorageItemMap.size(), 1u) << "a stack of 0 is not stored";
             EXPECT_EQ(t.m_Guild->m_StorageItemMap[0]->ItemSeq(), 1u);
             // The mark was taken down before the request, so it is the answer that raises it, and
             // the next storage request will fetch again.
             EXPECT_TRUE(t.m_Guild->m_Dirty_StorageInven);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows before this one have written skills, laboratories and gold. The checks for empty
        // lists after the refusal hold only because everything is cleared and set up again.
        m_Guild->Clear();
        BelongWithGold();
        m_User->SetGold(100000);
        m_User->SetRuby(50);
        m_User->SetFlag(300);
        // The record carries the number 42 of the row that brings a hero back, so that row has
        // something to remove and the refusal something to keep.
        m_Guild->m_TrainingInfoList = {{42, eng::DateTime::UtcNow()}};
        m_Guild->m_StorageItemMap = {std::make_shared<NItemInstance>()};
        m_Guild->m_Dirty_StorageInven = false;
        m_Server->SetReply(c.packet, R"({"ret_code":444301})");
        // The result is not checked, because the error code is expected; the wallet, lists and
        // guild gold below show that it wrote nothing.
        Run(c.start(*m_Session));
        NOkMessageBox::CloseMessageBox();
        EXPECT_EQ(m_User->Gold(), 100000);
        EXPECT_EQ(m_User->Ruby(), 50u);
        EXPECT_TRUE(m_Guild->GuildSkillInfo.empty());
        EXPECT_TRUE(m_Guild->m_GuildLabInfo.empty());
        EXPECT_EQ(m_Guild->m_TrainingInfoList.size(), 1u);
        EXPECT_EQ(m_Guild->m_StorageItemMap.size(), 1u);
        EXPECT_EQ(m_Guild->MyGuildInst()->BaseInfo().guild_gold, 1000u);
        m_Server->SetReply(c.packet, c.reply);
        ASSERT_TRUE(Run(c.start(*m_Session)));
        c.applied(*this);
        m_Server->ClearReply(c.packet);
    }
}

TEST_F(GuildFamiliesTest, FailedStorageMovesFetchWhatTheyChanged) {
    BelongWithGold();
    // Storage requests follow this mark, so it is raised to let the fetch after the refusal
    // through.
    m_Guild->m_Dirty_StorageInven = true;
    m_Server->SetReply("GuildItemAdd", R"({"ret_code":444405})");
    m_Server->SetReply("GuildInven", R"({"ret_code":0})");
    std::size_t storage = Posts("GuildInven");
    Run(m_Session->Process_GuildItemAdd({{11, 1}}));
    NOkMessageBox::CloseMessageBox();
    // Run finishes the deposit, and the fetch that its failure handler starts is worked off by the
    // queue, so the posts can be counted only after this.
    RunQueue();
    EXPECT_EQ(Posts("GuildInven"), storage + 1) << "a refused deposit fetches the storage again";
    m_Server->SetReply("GuildItemOut", R"({"ret_code":444404})");
    m_Server->SetReply("GuildMemberList", R"({"ret_code":0})");
    const std::size_t members = Posts("GuildMemberList");
    // Read again, because the refused deposit above has already added one storage fetch.
    storage = Posts("GuildInven");
    Run(m_Session->Process_GuildItemOut(kBob, {{900000, 1}}));
    NOkMessageBox::CloseMessageBox();
    RunQueue();
    EXPECT_EQ(Posts("GuildMemberList"), members + 1)
        << "the daily count refusal fetches the members with force";
    // This refusal concerns the member's daily count, so unlike the refused deposit it leaves the
    // storage alone.
    EXPECT_EQ(Posts("GuildInven"), storage);
}

// The limit excludes its boundary: 10 s is still refused and 10.5 s is sent, while force goes
// through at an age of 0.
TEST_F(GuildFamiliesTest, TheLabListIsAskedAgainOnlyAfterTenSeconds) {
    BelongWithGold();
    const eng::DateTime now = eng::DateTime::UtcNow();
    eng::DateTime::SetClock([now] { return now.Ticks(); });
    const eng::DateTime server = m_Session->GetServerTimeNow();
    struct Case {
        const char* name;
        double secondsSince;
        bool force;
        bool sent;
    };
    for (const Case& c : {Case{"at 5 s", 5, false, false}, Case{"at 10 s", 10, false, false},
                          Case{"at 10.5 s", 10.5, false, true}, Case{"forced at once", 0, true, true}}) {
        SCOPED_TRACE(c.name);
        m_Guild->m_Dirty_GuildLabTechInfo = false;
        m_Guild->LastGuildLabInfoTime = server - eng::TimeSpan::FromSeconds(c.secondsSince);
        EXPECT_EQ(m_Guild->Request_GuildLabInfo(c.force, NGuildLaboratory::Max), c.sent);
        if (c.sent) {
            // The time is stamped when the request starts, not when the answer arrives, since the
            // queue has not run yet. It equals server exactly because the clock stands still.
            EXPECT_EQ(m_Guild->LastGuildLabInfoTime, server);
        }
    }
    // Training and storage follow their marks alone.
    m_Guild->m_Dirty_GuildTrainingInfo = false;
    EXPECT_FALSE(m_Guild->Request_GuildTrainingInfo(false));
    // Force overrides the lowered mark that refused the same request just before.
    EXPECT_TRUE(m_Guild->Request_GuildTrainingInfo(true));
    m_Guild->m_Dirty_StorageInven = true;
    // Starting the fetch takes the mark down at once, without waiting for the answer, so the
    // second call finds nothing to fetch.
    EXPECT_TRUE(m_Guild->Request_StorageInven());
    EXPECT_FALSE(m_Guild->Request_StorageInven());
    eng::DateTime::SetClock({});
    RunQueue();
}

}  // namespace

namespace {

TEST_F(GuildFamiliesTest, AGuildSeenKeepsTheCastleItsCastleAnswerTold) {
    Belong(NGuildGrade::Master);
    // The plain pointer is kept across the request, so the answer has to fill this very castle;
    // putting a new one in its place would leave the pointer dangling.
    NGuildCastleInstance* castle = m_Guild->MyGuildInst()->GuildCastleInst.get();
    ASSERT_NE(castle, nullptr) << "every guild record owns a castle from the start";
    EXPECT_FALSE(castle->RecvCastleInfo());
    // The two literals join into one text, so castle_gate_1_current_hp is followed directly by its
    // value 300.
    m_Server->SetReply(
        "GuildCastleInfo",
        R"({"ret_code":0,"guild_castle":{"castle_gate_1_max_hp":500,"castle_gate_1_current_hp":)"
        R"(300,"castle_gate_2_level":4}})");
    ASSERT_TRUE(Run(m_Session->Process_GuildCastleInfo(9)));
    EXPECT_TRUE(castle->RecvCastleInfo()) << LastPosted("GuildCastleInfo");
    // Gate 1 of the reply is read as GateDoor and gate 2 as GateWall. The health is the current
    // 300, not the maximum of 500.
    EXPECT_EQ(castle->GetGateHP(NGuildGate::GateDoor), 300);
    EXPECT_EQ(castle->GetGateLevel(NGuildGate::GateWall), 4u);
}

}  // namespace

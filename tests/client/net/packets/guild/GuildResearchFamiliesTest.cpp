// The research, skill, training and storage families: the bodies they send (defaults left out, the lab
// assist under its packet name), what a successful answer writes, that an error writes nothing, and the
// failure handlers that fetch again.
#include "client/gui/NOkMessageBox.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInstance.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Adds a guild store to the mode server fixture. The tests start the session's Process_ tasks
// against canned replies on m_Server, then read what was posted and what m_Guild and m_User hold.
class GuildResearchFamiliesTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // The store sits on a scene object of its own that survives a scene load, so m_Guild stays
        // valid for the whole test.
        eng::SceneObject* stores = eng::SceneObject::Create("GuildStore");
        stores->DontDestroyOnLoad();
        m_Guild = stores->AddComponent<NGuildInven>();
    }
    std::size_t Posts(const char* packet) const { return m_Server->PostCount(packet); }
    // The player's guild 9 with the player as master and Bob.
    void Belong() {
        m_Guild->m_GuildSeq = 9;
        m_Guild->SetGuildGrade(NGuildGrade::Master);
        NetGuildInfo info;
        info.guild_seq = 9;
        // 1000 is the baseline for the guild's gold: a refused request must leave it, and the
        // research case replaces it.
        info.guild_gold = 1000;
        m_Guild->Push_GuildInfo(info);
        NetGuildMemberInfo me;
        // The first member record carries the session user's own number, which makes the player a
        // member as well as the grade set above.
        me.user_seq = m_User->UserSeq();
        me.guild_member_grade = NGuildGrade::Master;
        NetGuildMemberInfo bob;
        bob.user_seq = kBob;
        m_Guild->Push_GuildMembers(9, {me, bob});
    }
    // The first test's withdrawal case writes the same number as a literal 555, in the call and in
    // the expected body.
    static constexpr std::uint64_t kBob = 555;
    NGuildInven* m_Guild = nullptr;
};

// One request to check. `start` builds the task when the loop calls it, after the reply is in
// place. `sent` holds fragments the body must contain, `absent` names that must not appear in it.
struct ResearchBodyCase {
    const char* name;
    std::function<eng::Task(NSession&)> start;
    const char* packet;
    std::vector<std::string> sent;
    std::vector<std::string> absent;
};

TEST_F(GuildResearchFamiliesTest, EachFamilySendsItsPacketWithDefaultsLeftOut) {
    // A field equal to its default is not written, so the castle (0), a price of 0, skill 0 and
    // sendType 0 are looked for under `absent`. Where that leaves no argument to find, session_key
    // shows that the body was still filled.
    const ResearchBodyCase cases[] = {
        {"the lab list after the castle's research leaves the castle (0) out",
         [](NSession& s) { return s.Process_GuildLabInfo(NGuildLaboratory::Castle); }, "GuildLabInfo",
         {"session_key"}, {"labType"}},
        {"the lab list for no laboratory names Max",
         [](NSession& s) { return s.Process_GuildLabInfo(NGuildLaboratory::Max); }, "GuildLabInfo",
         {R"(labType":9)"}, {}},
        {"the lab assist goes out as GuildLabResearchAssist; gold only leaves the rubies out",
         [](NSession& s) { return s.Process_GuildLabReasearchAssist(NGuildLaboratory::Training, 3, 30000, 0); },
         "GuildLabResearchAssist", {R"(labType":1)", R"(labLevel":3)", R"(spendGold":30000)"}, {"spendRuby"}},
        {"a skill assist paid in rubies leaves the gold out",
         [](NSession& s) { return s.Process_GuildSkillResearchAssist(7, 2, 0, 10); }, "GuildSkillResearchAssist",
         {R"(skillSeq":7)", R"(skillLevel":2)", R"(spendRuby":10)"}, {"spendGold"}},
        {"a skill research sends the target level",
         [](NSession& s) { return s.Process_GuildSkillResearch(7, 3); }, "GuildSkillResearch",
         {R"(skillSeq":7)", R"(skillLevel":3)"}, {}},
        {"the skill list without a finished skill leaves skillSeq out",
         [](NSession& s) { return s.Process_GuildSkillInfo(0); }, "GuildSkillInfo", {"session_key"},
         {"skillSeq"}},
        {"bringing a hero back leaves sendType out",
         [](NSession& s) { return s.Process_GuildCardSendTraining(42, 0); }, "GuildCardSendTraining",
         {R"(cardSeq":42)"}, {"sendType"}},
        {"a withdrawal names the member and the stacks",
         [](NSession& s) { return s.Process_GuildItemOut(555, {{900001, 2}}); }, "GuildItemOut",
         {R"(toUserSeq":555)", R"(ItemSeq":900001)", R"(UseCount":2)"}, {}},
        {"the storage names the guild",
         [](NSession& s) { return s.Process_GuildInven(9); }, "GuildInven", {R"(guild_seq":9)"}, {}},
    };
    for (const ResearchBodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer holds a success code and nothing else, so this loop judges the request alone.
        // What answers write is the next test's matter.
        m_Server->SetReply(c.packet, R"({"ret_code":0})");
        // The count is taken per row because two rows post GuildLabInfo. An absolute count would
        // depend on the order of the table.
        const std::size_t before = Posts(c.packet);
        ASSERT_TRUE(Run(c.start(*m_Session)));
        // Stops the test when nothing was posted, since the body check after it would then have no
        // request of this row to look at.
        ASSERT_EQ(Posts(c.packet), before + 1);
        ExpectBody(c.packet, c.sent, c.absent);
        m_Server->ClearReply(c.packet);
    }
}

TEST_F(GuildResearchFamiliesTest, RepliesWriteTheStoreAndTheWalletAndAnErrorWritesNothing) {
    // One request with its successful answer. `applied` takes the fixture as an argument because
    // the lambdas in the table capture nothing.
    struct Case {
        const char* name;
        const char* packet;
        const char* reply;
        std::function<eng::Task(NSession&)> start;
        std::function<void(GuildResearchFamiliesTest&)> applied;
    };
    const Case cases[] = {
        {"a skill assist paid in gold leaves the rubies the answer left out", "GuildSkillResearchAssist",
         R"({"ret_code":0,"guildSkillInfo":{"skillSeq":7,"skillLevel":2,"skillState":1},"afterGold":70000})",
         [](NSession& s) { return s.Process_GuildSkillResearchAssist(7, 2, 30000, 0); },
         [](GuildResearchFamiliesTest& t) {
             // 100000 less the 30000 spent agrees with afterGold. The answer has no afterRuby, and
             // that gap must be read as "unchanged": taking it as 0 would wipe the 50 rubies.
             EXPECT_EQ(t.m_User->Gold(), 70000);
             EXPECT_EQ(t.m_User->Ruby(), 50u);
             ASSERT_NE(t.m_Guild->FindGuildSkillinfo(7u), nullptr);
             EXPECT_EQ(t.m_Guild->FindGuildSkillinfo(7u)->skillLevel, 2);
         }},
        {"a skill assist paid in rubies leaves the gold", "GuildSkillResearchAssist",
         R"({"ret_code":0,"guildSkillInfo":{"skillSeq":7,"skillLevel":2,"skillState":1},"afterRuby":40})",
         [](NSession& s) { return s.Process_GuildSkillResearchAssist(7, 2, 0, 10); },
         [](GuildResearchFamiliesTest& t) {
             // The mirror of the case above: afterRuby 40 is 50 less 10, and the missing afterGold
             // must not turn 100000 into 0.
             EXPECT_EQ(t.m_User->Gold(), 100000);
             EXPECT_EQ(t.m_User->Ruby(), 40u);
         }},
        {"a lab assist paid in gold leaves the rubies", "GuildLabResearchAssist",
         R"({"ret_code":0,"labInfo":{"labType":1,"labLevel":2,"labState":1},"userGold":70000,"userRuby":3})",
         [](NSession& s) { return s.Process_GuildLabReasearchAssist(NGuildLaboratory::Training, 2, 30000, 0); },
         [](GuildResearchFamiliesTest& t) {
             EXPECT_EQ(t.m_User->Gold(), 70000);
             // Unlike the skill assist, this answer does name the other currency, with userRuby 3.
             // The rubies still read 50, so the handler writes the currency that was spent and
             // ignores the other one.
             EXPECT_EQ(t.m_User->Ruby(), 50u);
         }},
        {"a lab list without the castle gets the castle at level 1", "GuildLabInfo",
         R"({"ret_code":0,"labInfoList":[{"labType":1,"labLevel":2,"labState":1}]})",
         [](NSession& s) { return s.Process_GuildLabInfo(NGuildLaboratory::Max); },
         [](GuildResearchFamiliesTest& t) {
             // The answer lists laboratory 1 alone, yet the castle must be found afterwards: the
             // store adds the missing entry itself.
             const NetGuildLabInfo* castle = t.m_Guild->FindGuildLabinfo(NGuildLaboratory::Castle);
             ASSERT_NE(castle, nullptr);
             EXPECT_EQ(castle->labLevel, 1);
             EXPECT_EQ(castle->labState, NGuildLabState::Normal);
             EXPECT_EQ(t.m_Guild->m_NewLab, 1);
         }},
        {"a research writes the guild's gold and the laboratory", "GuildLabResearch",
         R"({"ret_code":0,"labInfo":{"labType":2,"labState":1},"guildGold":5})",
         [](NSession& s) { return s.Process_GuildLabResearch(NGuildLaboratory::Shop, 1); },
         [](GuildResearchFamiliesTest& t) {
             // guildGold is the new balance and not a price: 1000 becomes 5, not 995.
             EXPECT_EQ(t.m_Guild->MyGuildInst()->BaseInfo().guild_gold, 5u);
             // The answer leaves labLevel out, and the laboratory is stored all the same.
             ASSERT_NE(t.m_Guild->FindGuildLabinfo(NGuildLaboratory::Shop), nullptr);
             EXPECT_EQ(t.m_Guild->m_NewLab, 1);
         }},
        {"bringing a hero back removes its record and leaves the flags", "GuildCardSendTraining",
         R"({"ret_code":0,"cardExp":500,"userFlag":9})",
         [](NSession& s) { return s.Process_GuildCardSendTraining(42, 0); },
         [](GuildResearchFamiliesTest& t) {
             // Record 42 is put in by the loop below, so finding nothing here means the answer
             // removed it.
             EXPECT_EQ(t.m_Guild->FindGuildTraininfo(42), nullptr);
             // The answer carries userFlag 9, but the flag keeps the 300 set by the loop.
             EXPECT_EQ(t.m_User->Flag(), 300u);
         }},
        {"the storage answer replaces the storage and leaves it stale", "GuildInven",
         R"({"ret_code":0,"item_list":[{"item_seq":1,"item_count":3},{"item_seq":2}]})",
         [](NSession& s) { return s.Process_GuildInven(9); },
         [](GuildResearchFamiliesTest& t) {
             // Item 2 comes without a count, which reads as 0, so it is dropped. The placeholder
             // stack from the loop is gone too; appending instead of replacing would give 2.
             ASSERT_EQ(t.m_Guild->m_GuildStorageItems.size(), 1u) << "a stack of 0 is not stored";
             EXPECT_EQ(t.m_Guild->m_GuildStorageItems[0]->ItemSeq(), 1u);
             // The loop clears this mark before the requests, so a true value was set by them and
             // is not left over from the setup.
             EXPECT_TRUE(t.m_Guild->m_Dirty_StorageInven);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share one store. Without the clear, a skill or laboratory written by an earlier row
        // would break the emptiness checks after the error.
        m_Guild->Clear();
        Belong();
        m_User->SetGold(100000);
        m_User->SetRuby(50);
        m_User->SetFlag(300);
        // Card 42 is the one the training case brings back: the record must outlast the error and
        // go with the success.
        m_Guild->m_TrainingInfoList = {{42, eng::DateTime::UtcNow()}};
        m_Guild->m_GuildStorageItems = {std::make_shared<NItemInstance>()};
        m_Guild->m_Dirty_StorageInven = false;
        // The same request runs twice, refused first. The success half therefore starts from the
        // seeded values, which the checks in between have just confirmed.
        m_Server->SetReply(c.packet, R"({"ret_code":444301})");
        Run(c.start(*m_Session));
        // Closes the box a refusal may have opened, so that it is not still up during the second
        // request.
        NOkMessageBox::CloseMessageBox();
        // All the stores are checked for every row, not just the one its packet belongs to, so a
        // stray write elsewhere shows up too.
        EXPECT_EQ(m_User->Gold(), 100000);
        EXPECT_EQ(m_User->Ruby(), 50u);
        EXPECT_TRUE(m_Guild->GuildSkillInfo.empty());
        EXPECT_TRUE(m_Guild->m_GuildLabInfo.empty());
        EXPECT_EQ(m_Guild->m_TrainingInfoList.size(), 1u);
        EXPECT_EQ(m_Guild->m_GuildStorageItems.size(), 1u);
        EXPECT_EQ(m_Guild->MyGuildInst()->BaseInfo().guild_gold, 1000u);
        m_Server->SetReply(c.packet, c.reply);
        ASSERT_TRUE(Run(c.start(*m_Session)));
        c.applied(*this);
        m_Server->ClearReply(c.packet);
    }
}

TEST_F(GuildResearchFamiliesTest, FailedStorageMovesFetchWhatTheyChanged) {
    Belong();
    // Request_StorageInven sends while this mark is set, as the last test shows, so starting stale
    // keeps the mark from holding the fetch back.
    m_Guild->m_Dirty_StorageInven = true;
    m_Server->SetReply("GuildItemAdd", R"({"ret_code":444405})");
    m_Server->SetReply("GuildInven", R"({"ret_code":0})");
    std::size_t storage = Posts("GuildInven");
    Run(m_Session->Process_GuildItemAdd({{11, 1}}));
    NOkMessageBox::CloseMessageBox();
    // The follow-up fetch goes through the queue and is not part of the awaited task, so the queue
    // must run before the posts are counted.
    RunQueue();
    EXPECT_EQ(Posts("GuildInven"), storage + 1) << "a refused deposit fetches the storage again";
    // A different refusal with a different remedy: 444405 on the deposit fetched the storage,
    // 444404 on the withdrawal fetches the members.
    m_Server->SetReply("GuildItemOut", R"({"ret_code":444404})");
    m_Server->SetReply("GuildMemberList", R"({"ret_code":0})");
    const std::size_t members = Posts("GuildMemberList");
    // Taken again because the refused deposit has already raised the count by one.
    storage = Posts("GuildInven");
    Run(m_Session->Process_GuildItemOut(kBob, {{900000, 1}}));
    NOkMessageBox::CloseMessageBox();
    RunQueue();
    EXPECT_EQ(Posts("GuildMemberList"), members + 1) << "the daily count refusal fetches the members with force";
    EXPECT_EQ(Posts("GuildInven"), storage);
}

TEST_F(GuildResearchFamiliesTest, TheLabListIsAskedAgainOnlyAfterTenSeconds) {
    Belong();
    const eng::DateTime now = eng::DateTime::UtcNow();
    // The clock stands still so that the ages below are exact. At the 10 s boundary even a few
    // milliseconds of running time would turn the answer round.
    eng::DateTime::SetClock([now] { return now.Ticks(); });
    const eng::DateTime server = m_Session->GetServerTimeNow();
    struct Case {
        const char* name;
        double secondsSince;
        bool force;
        bool sent;
    };
    // The limit is exclusive: exactly 10 s is still too early and 10.5 s is sent. Force ignores
    // the age, even at 0 s.
    for (const Case& c : {Case{"at 5 s", 5, false, false}, Case{"at 10 s", 10, false, false},
                          Case{"at 10.5 s", 10.5, false, true}, Case{"forced at once", 0, true, true}}) {
        SCOPED_TRACE(c.name);
        // With the mark cleared, the age and the force flag are all that can decide the row.
        m_Guild->m_Dirty_GuildLabTechInfo = false;
        m_Guild->LastGuildLabInfoTime = server - eng::TimeSpan::FromSeconds(c.secondsSince);
        EXPECT_EQ(m_Guild->Request_GuildLabInfo(c.force, NGuildLaboratory::Max), c.sent);
        if (c.sent) {
            // Sending stamps the store with the server's time, which starts the next ten seconds.
            EXPECT_EQ(m_Guild->LastGuildLabInfoTime, server);
        }
    }
    // Training and storage follow their marks alone.
    m_Guild->m_Dirty_GuildTrainingInfo = false;
    EXPECT_FALSE(m_Guild->Request_GuildTrainingInfo(false));
    EXPECT_TRUE(m_Guild->Request_GuildTrainingInfo(true));
    m_Guild->m_Dirty_StorageInven = true;
    EXPECT_TRUE(m_Guild->Request_StorageInven());
    // The queue has not run in between, so the first ask alone turns the second away, without
    // waiting for an answer.
    EXPECT_FALSE(m_Guild->Request_StorageInven());
    // The clock is static and would stay pinned for later tests.
    eng::DateTime::SetClock({});
    // Lets the requests queued above finish before the fixture is torn down.
    RunQueue();
}

}  // namespace

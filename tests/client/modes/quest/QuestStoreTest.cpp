// The quest store: a page's order, the open and lock rules, talk choices, and the page request that is
// asked once, but again after it failed.
#include "client/net/session/NSession.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/quest/QuestFixture.h"
#include "tests/support/FailedAnswers.h"

namespace {

using questtest::Quest;

// Works on the quest store directly, without any screen. A page is filled in two ways:
// SetQuestPage with hand-made records for the order, open, lock and talk rules, and
// Process_QuestPage with RunQueue for what passes through the test server. The quest table is set
// first in both, because the store completes a page with the table's rows. Clear empties the store
// between cases and also lets a page be asked for again.
class QuestStoreTest : public questtest::QuestServerTest {};

std::vector<int> Order(const NQuestInven& quests, int page) {
    std::vector<int> order;
    // A page that is not held gives null, which comes out as an empty order. The index is read
    // from the server's record, so a quest without a table row still shows its number.
    if (const auto* list = quests.QuestPage(page)) {
        for (const auto& quest : *list) {
            order.push_back(quest->BaseInfo().quest_index);
        }
    }
    return order;
}

TEST_F(QuestStoreTest, APageListsTheServersQuestsFirstThenTheTablesAndASecondReplyReplacesIt) {
    SetQuests({Quest(1, 1), Quest(2, 1), Quest(3, 1), Quest(9, 2)});
    // The records keep their own order, 2 then 1. Quest 3 has no record and follows from the
    // table, and quest 9 stays out because it belongs to page 2.
    const std::vector<NetQuestInfo> records{Record(2, true), Record(1, false)};
    m_Quests->SetQuestPage(1, &records);
    EXPECT_EQ(Order(*m_Quests, 1), (std::vector<int>{2, 1, 3}));
    auto third = m_Quests->FindQuestInst(1, 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->QuestIndex(), 3);
    EXPECT_FALSE(third->QuestDone());
    EXPECT_TRUE(m_Quests->IsQuestDone(2));
    EXPECT_EQ(m_Quests->FindQuestInst(2, 9), nullptr) << "page 2 is not held";

    // A record of a quest the table lacks has no row: index 0, open.
    const std::vector<NetQuestInfo> second{Record(3, true), Record(50, false)};
    // Records 3 and 50 lead, then the table's remaining rows, 1 and 2. Nothing is merged from the
    // first reply, so quest 2 loses its done mark.
    m_Quests->SetQuestPage(1, &second);
    EXPECT_EQ(Order(*m_Quests, 1), (std::vector<int>{3, 50, 1, 2}));
    EXPECT_FALSE(m_Quests->IsQuestDone(2)) << "the earlier list is gone";
    auto unknown = m_Quests->FindQuestInst(1, 50);
    ASSERT_NE(unknown, nullptr);
    // The record says 50 while QuestIndex says 0, so code that needs the server's number has to
    // read BaseInfo.
    EXPECT_EQ(unknown->QuestIndex(), 0);
    EXPECT_TRUE(NQuestInstance::IsQuestOpen(unknown.get(), unknown->QuestData().get()));
}

TEST_F(QuestStoreTest, OpenAndLockRulesFollowNeededQuestsAndHeroFamiliesInTroopsOneToThree) {
    struct Case {
        const char* name;
        std::vector<int> needQuests;
        std::vector<int> needGroups;
        NTroopsNo heroTroop;
        bool selfDone;
        bool open;
        bool locked;
    };
    // Quest 1 is done, quest 2 is held but not done, and quest 9 is on a page that is not held.
    // Open and locked are not opposites: a needed quest 0 gives neither, and a done quest with
    // unmet needs gives both, since being done opens it without lifting the lock.
    const Case cases[] = {
        {"no needs", {}, {}, NTroopsNo::TroopsNo_None, false, true, false},
        {"needed quest done", {1}, {}, NTroopsNo::TroopsNo_None, false, true, false},
        {"needed quest not done", {2}, {}, NTroopsNo::TroopsNo_None, false, false, true},
        {"needed quest of an unheld page", {9}, {}, NTroopsNo::TroopsNo_None, false, false, true},
        {"needed quest 0 closes but does not lock", {0}, {}, NTroopsNo::TroopsNo_None, false, false, false},
        {"family in troop 3", {1}, {40}, NTroopsNo::TroopsNo_3, false, true, false},
        {"family only in troop 4", {1}, {40}, NTroopsNo::TroopsNo_4, false, false, true},
        {"done whatever its needs", {2}, {41}, NTroopsNo::TroopsNo_None, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetQuests({Quest(1, 1), Quest(2, 1), Quest(5, 1, c.needQuests, c.needGroups), Quest(9, 2)});
        // The troop list is shared and static, so a hero filed by the case before would otherwise
        // still meet this case's family need.
        NCardTroopInven::TroopDic().Clear();
        if (c.heroTroop != NTroopsNo::TroopsNo_None) {
            PlaceFamily40In(c.heroTroop);
        }
        const std::vector<NetQuestInfo> records{Record(1, true), Record(5, c.selfDone)};
        m_Quests->SetQuestPage(1, &records);
        auto quest = m_Quests->FindQuestInst(1, 5);
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(NQuestInstance::IsQuestOpen(quest.get(), quest->QuestData().get()), c.open);
        EXPECT_EQ(quest->QuestLock(), c.locked);
        m_Quests->Clear();
    }
}

TEST_F(QuestStoreTest, ALaterTalkChoiceReplacesTheEarlierAndLocalTalksAreKeptOnce) {
    SetQuests({Quest(1, 1)});
    // With no records the page is built from the table alone.
    m_Quests->SetQuestPage(1, nullptr);
    auto quest = m_Quests->FindQuestInst(1);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(m_Quests->GetQuestTalkId(1, 10, 2), -1);
    // Cut and step form the key: 10 and 2 is stored, 10 and 3 is added beside it, and the third
    // call changes the first entry from 1 to 4. Two entries remain.
    quest->AddQuestSelectElement(10, 2, 1);
    quest->AddQuestSelectElement(10, 3, 0);
    quest->AddQuestSelectElement(10, 2, 4);
    EXPECT_EQ(quest->BaseInfo().quest_select_list.size(), 2u);
    EXPECT_EQ(m_Quests->GetQuestTalkId(1, 10, 2), 4);
    EXPECT_EQ(m_Quests->GetQuestTalkId(1, 10, 3), 0);
    EXPECT_EQ(m_Quests->GetQuestTalkId(7, 10, 2), -1) << "no such quest";

    EXPECT_EQ(quest->FindLocalTalk(10, 2), nullptr);
    quest->AddLocalTalk(10, 2, 1);
    quest->AddLocalTalk(10, 2, 1);
    // Unlike the choices above, another local talk for the same cut and step is added, not swapped
    // in. A lookup without an index returns the first, 1.
    quest->AddLocalTalk(10, 2, 3);
    ASSERT_NE(quest->FindLocalTalk(10, 2, 3), nullptr);
    EXPECT_EQ(quest->FindLocalTalk(10, 2)->talk_index, 1);
    EXPECT_EQ(quest->FindLocalTalk(10, 2, 2), nullptr);
}

// A page is marked as asked for when its request goes out; a request that fails in any way lets the next
// visit ask again, one that is answered is not repeated.
TEST_F(QuestStoreTest, APageRequestThatFailsIsAskedAgainAndAnAnsweredOneIsNot) {
    SetQuests({Quest(1, 1)});
    EXPECT_TRUE(m_Quests->Process_QuestPage(1));
    EXPECT_FALSE(m_Quests->Process_QuestPage(1)) << "asked for while on its way";
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(m_Quests->ExistQuestPage(1));
    EXPECT_FALSE(m_Quests->Process_QuestPage(1));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("QuestPage"), 1u);

    for (const testsupport::FailedAnswer& failure : testsupport::FailedAnswers(R"({"ret_code":210001})")) {
        SCOPED_TRACE(failure.name);
        // Each kind of failure starts from a fresh server and store, so an earlier page or request
        // count cannot carry over. The answer is arranged after SetUp for the same reason.
        TearDown();
        SetUp();
        SetQuests({Quest(1, 1)});
        failure.arrange(*m_Server, "QuestPage");
        eng::testing::LogCapture quiet;
        EXPECT_TRUE(m_Quests->Process_QuestPage(1));
        ASSERT_TRUE(RunQueue());
        // A failed request may be posted more than once, so the count is remembered and only
        // compared for growth.
        const std::size_t failed = m_Server->PostCount("QuestPage");
        EXPECT_GE(failed, 1u);
        EXPECT_FALSE(m_Quests->ExistQuestPage(1));
        EXPECT_FALSE(m_Quests->IsQuestPageAsked(1));
        EXPECT_TRUE(m_Quests->Process_QuestPage(1)) << "asked again after the failure";
        ASSERT_TRUE(RunQueue());
        EXPECT_GT(m_Server->PostCount("QuestPage"), failed);
    }
}

// The stand-in files a quest's talk choices under the page on show; the talk answer records the choice on the
// held quest at once, and the page asked for again brings it back.
TEST_F(QuestStoreTest, TalkChoicesAreRecordedByTheirAnswerAndComeBackWithThePage) {
    SetQuests({Quest(1, 1), Quest(2, 1, {1})});
    EXPECT_TRUE(m_Quests->Process_QuestPage(1));
    ASSERT_TRUE(RunQueue());
    ASSERT_TRUE(m_Quests->ExistQuestPage(1));
    ASSERT_TRUE(Run(m_Session->Process_QuestTalkSelect(1, 30, 2, 1)));
    ExpectBody("QuestTalkSelect",
               {"quest_index\":1", "quest_talk_cut\":30", "quest_talk_step\":2", "quest_talk_slot\":1"}, {});
    EXPECT_EQ(m_Quests->GetQuestTalkId(1, 30, 2), 1);
    ASSERT_TRUE(Run(m_Session->Process_QuestTalkSelect(1, 30, 2, 3)));
    EXPECT_EQ(m_Quests->GetQuestTalkId(1, 30, 2), 3);

    m_Quests->Clear();
    EXPECT_EQ(m_Quests->GetQuestTalkId(1, 30, 2), -1);
    // The request goes out although this page was answered before, so Clear drops the mark of
    // having asked along with the page.
    EXPECT_TRUE(m_Quests->Process_QuestPage(1));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Order(*m_Quests, 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(m_Quests->GetQuestTalkId(1, 30, 2), 3);
    // Two choices were sent for the same step, and the page brings back one entry holding the
    // later, 3.
    EXPECT_EQ(m_Quests->FindQuestInst(1, 1)->BaseInfo().quest_select_list.size(), 1u);
}

}  // namespace

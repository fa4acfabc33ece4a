// The friend families against the stand-in: a request from the recommendations moves the entry to the sent
// list, an accept makes a friend on both sides, honour goes once a server day; and scripted answers for the
// edge cases: an accept of an entry no longer held, honour-all listing 0 and strangers, lists and searches
// that come back empty.
#include "client/base/NConfigManager.h"
#include "client/model/NUserInstance.h"
#include "client/model/social/NFriendInven.h"
#include "client/net/packets/social/NFriendReplyHooks.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Sends friend packets through the session and checks what they leave in the friend store, the
// user and the saved settings. Some tests let the test server answer by its own rules, others
// script the reply with SetReply to reach an edge case, and some hand lists directly to the
// store's RecvPacket methods. They share m_Friends for the lists and m_Redrawn, which collects the
// redraw announcements in order. A test that compares m_Redrawn after filling lists or after
// earlier exchanges has to clear it first.
class FriendFamiliesTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        eng::SceneObject* stores = eng::SceneObject::Create("FriendStores");
        // Keeps the store through a scene change, as m_Friends is a plain pointer and would
        // otherwise be left without its object.
        stores->DontDestroyOnLoad();
        m_Friends = stores->AddComponent<NFriendInven>();
        NFriendInven::sm_OnListChanged.Add([this](FriendListType type) { m_Redrawn.push_back(type); });
    }
    // Fills only the number and the nickname. Tests about dates set reg_date afterwards.
    NetFriendInfo Info(const std::string& seq, const std::string& nick) {
        NetFriendInfo info;
        info.user_seq = seq;
        info.nick_name = nick;
        return info;
    }

    // Owned by the scene object made in SetUp, not by the fixture.
    NFriendInven* m_Friends = nullptr;
    // One entry for each announcement, repeats included, so a comparison checks both the order and
    // the number of redraws.
    std::vector<FriendListType> m_Redrawn;
};

// Plays both players in turn through one session and one store. The ids are read from the lists,
// the rival's from the search and the first player's from the request the rival receives, so the
// test does not depend on which numbers the server gives out.
TEST_F(FriendFamiliesTest, ARequestFromTheRecommendationsBecomesAFriendshipOnBothSides) {
    ASSERT_TRUE(Run(m_Session->Process_FriendSearch("Rival")));
    ASSERT_EQ(m_Friends->m_RecommendFriendDictionary.size(), 1u);
    // A copy, because the invite below takes this entry out of the list.
    const std::string rival = m_Friends->m_RecommendFriendDictionary[0]->friend_id;
    EXPECT_EQ(m_Friends->m_RecommendFriendDictionary[0]->friend_name, "Rival");

    ASSERT_TRUE(Run(m_Session->Process_FriendInviteSend(rival, "")));
    EXPECT_TRUE(m_Friends->m_RecommendFriendDictionary.empty());
    ASSERT_EQ(m_Friends->m_RequestSendFriendDictionary.size(), 1u);
    EXPECT_EQ(m_Friends->m_RequestSendFriendDictionary.back()->friend_id, rival);

    // The rival signs in and finds the request.
    Login("league-rival");
    ASSERT_TRUE(Run(m_Session->Process_FriendRequestRecvList()));
    ASSERT_EQ(m_Friends->m_RequestRecvFriendDictionary.size(), 1u);
    const std::string me = m_Friends->m_RequestRecvFriendDictionary[0]->friend_id;
    EXPECT_NE(me, rival);
    ASSERT_TRUE(Run(m_Session->Process_FriendInviteAccept(me)));
    EXPECT_TRUE(m_Friends->m_RequestRecvFriendDictionary.empty());
    ASSERT_EQ(m_Friends->m_GameFriendDictionary.size(), 1u);
    // Seq is the number form of the id that friend_id holds as text.
    EXPECT_EQ(m_Friends->m_GameFriendDictionary[0]->Seq(), std::stoull(me));
    EXPECT_TRUE(m_Friends->m_GameFriendDictionary[0]->IsSendHonorReady());

    // Honour once: the friend is not ready again, the count is the server's, a second send changes nothing.
    ASSERT_TRUE(Run(m_Session->Process_FriendSendHonor(me)));
    EXPECT_EQ(m_User->Honor(), 1u);
    EXPECT_FALSE(m_Friends->m_GameFriendDictionary[0]->IsSendHonorReady());
    // Readiness depends on the time asked about: the same friend that is not ready now is ready
    // one day after the server's present time.
    EXPECT_TRUE(m_Friends->m_GameFriendDictionary[0]->IsSendHonorReady(NSession::ServerNow().AddDays(1)));
    const eng::DateTime honored = m_Friends->m_GameFriendDictionary[0]->friend_send_coin_time;
    // The result of the repeat is not checked, only that the count and the stamp taken before it
    // stay as they were.
    Run(m_Session->Process_FriendSendHonor(me));
    EXPECT_EQ(m_User->Honor(), 1u);
    EXPECT_EQ(m_Friends->m_GameFriendDictionary[0]->friend_send_coin_time, honored);

    // Back as the first player: the friend list holds the rival, and the last friend registration is saved.
    Login();
    ASSERT_TRUE(Run(m_Session->Process_FriendList()));
    ASSERT_EQ(m_Friends->m_GameFriendDictionary.size(), 1u);
    EXPECT_EQ(m_Friends->m_GameFriendDictionary[0]->friend_id, rival);
    // A tolerance of one second lets the check pass when the saved time has lost its fraction of a
    // second.
    EXPECT_LT(std::abs((NConfigManager::LastFriendRegTime() - m_Friends->m_FriendLast).TotalSeconds()), 1.0);
    // Rules out the case where both times are still at the minimum, which the comparison above
    // would accept.
    EXPECT_GT(m_Friends->m_FriendLast, eng::DateTime::MinValue());
}

TEST_F(FriendFamiliesTest, AnAcceptOfAMissingEntryAddsNoFriendButSavesTheTimeAndRedraws) {
    // Sets a time far in the past, so that a later one afterwards can only come from the accept.
    NConfigManager::SetLastFriendRegTime(eng::DateTime(2000, 1, 1));
    m_Server->SetReply("FriendInviteAccept", R"({"ret_code":0})");
    ASSERT_TRUE(Run(m_Session->Process_FriendInviteAccept("77")));
    EXPECT_TRUE(m_Friends->m_GameFriendDictionary.empty());
    EXPECT_GT(NConfigManager::LastFriendRegTime(), eng::DateTime(2000, 1, 1));
    // Both lists are announced, the received requests first, although neither of them has changed.
    EXPECT_EQ(m_Redrawn,
              (std::vector<FriendListType>{FriendListType::RequestRecv, FriendListType::GameFriend}));
}

TEST_F(FriendFamiliesTest, RelationRepliesDropOnlyTheirEntryAndAlwaysRedraw) {
    struct Case {
        const char* packet;
        FriendListType list;
        const char* friendId;
        std::size_t left;
    };
    // Each case starts with entries 11 and 12, so a held id leaves 1 and an unknown one leaves 2.
    // The id "1" is the start of both held ids and must match neither: ids are compared whole.
    const Case cases[] = {
        {"FriendInviteReject", FriendListType::RequestRecv, "11", 1},
        {"FriendInviteReject", FriendListType::RequestRecv, "99", 2},
        {"FriendInviteCancel", FriendListType::RequestSend, "12", 1},
        {"FriendDelete", FriendListType::GameFriend, "11", 1},
        {"FriendDelete", FriendListType::GameFriend, "1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.packet) + " " + c.friendId);
        m_Friends->Clear();
        for (const char* id : {"11", "12"}) {
            const NetFriendInfo info = Info(id, "n");
            m_Friends->AddFriendInst(&info, c.list);
        }
        // Emptied after the lists are filled, so only what the reply announces is compared.
        m_Redrawn.clear();
        m_Server->SetReply(c.packet, R"({"ret_code":0})");
        const std::string id = c.friendId;
        // The packet name is turned into a std::string because == on two char pointers would
        // compare addresses. A name that is neither of the first two goes to the delete.
        eng::Task task =
            std::string(c.packet) == "FriendInviteReject"   ? m_Session->Process_FriendInviteReject(id)
            : std::string(c.packet) == "FriendInviteCancel" ? m_Session->Process_FriendInviteCancel(id)
                                                            : m_Session->Process_FriendDelete(id);
        ASSERT_TRUE(Run(std::move(task)));
        EXPECT_EQ(m_Friends->List(c.list).size(), c.left);
        // Exactly one redraw of the list concerned, also in the cases where the id was not found.
        EXPECT_EQ(m_Redrawn, std::vector<FriendListType>{c.list});
    }
}

TEST_F(FriendFamiliesTest, HonourToAllMarksOnlyTheListedFriends) {
    for (const char* id : {"21", "22"}) {
        const NetFriendInfo info = Info(id, "n");
        m_Friends->AddFriendInst(&info, FriendListType::GameFriend);
    }
    std::vector<std::string> rows;
    NFriendReplyHooks::OnFriendInfoChanged.Add(
        [&rows](FriendListType, const std::shared_ptr<NFriendInstance>& entry) {
            rows.push_back(entry->friend_id);
        });
    // The reply lists numbers while the store holds text ids, so 22 has to find "22". The 0 and
    // the 555 match no friend and are passed over, and 21 is held but not listed, so it stays
    // ready.
    m_Server->SetReply(
        "FriendAllSendHonor",
        R"({"ret_code":0,"myHonor":7,"sendTime":"2026-12-31T00:00:00","SendFriendList":[0,555,22]})");
    ASSERT_TRUE(Run(m_Session->Process_FriendAllSendHonor()));
    // The total is the one given in the reply, not a sum over the friends that were marked.
    EXPECT_EQ(m_User->Honor(), 7u);
    EXPECT_EQ(rows, std::vector<std::string>{"22"});
    EXPECT_TRUE(m_Friends->Find(FriendListType::GameFriend, "21")->IsSendHonorReady());
    EXPECT_FALSE(m_Friends->Find(FriendListType::GameFriend, "22")->IsSendHonorReady());
    ExpectBody("FriendAllSendHonor", {}, {"SendFriendList"});
}

TEST_F(FriendFamiliesTest, EmptyAnswersLeaveEmptyListsAndTheRecommendationsAskNothing) {
    const NetFriendInfo held = Info("31", "n");
    m_Friends->AddFriendInst(&held, FriendListType::GameFriend);
    m_Friends->AddFriendInst(&held, FriendListType::Recommend);
    // The reply has a success code and no list at all, which must empty the held list and not
    // leave it as it was.
    m_Server->SetReply("FriendList", R"({"ret_code":0})");
    ASSERT_TRUE(Run(m_Session->Process_FriendList()));
    EXPECT_TRUE(m_Friends->m_GameFriendDictionary.empty());
    // A search that finds nobody empties the recommendations without a redraw.
    m_Redrawn.clear();
    m_Server->SetReply("FriendSearch", R"({"ret_code":0,"friendInfo":{"user_seq":""}})");
    ASSERT_TRUE(Run(m_Session->Process_FriendSearch("nobody")));
    EXPECT_TRUE(m_Friends->m_RecommendFriendDictionary.empty());
    EXPECT_TRUE(m_Redrawn.empty());
    ExpectBody("FriendSearch", {R"(friend_nickname":"nobody")"}, {});
    ASSERT_TRUE(Run(m_Session->Process_FriendRecommendList()));
    ExpectBody("FriendRecommendList", {}, {"request_state"});
    // Proves that a request was posted, since the check above only names text that must be absent.
    EXPECT_FALSE(LastPosted("FriendRecommendList").empty());
    // The same player listed twice is one entry.
    m_Friends->RecvPacket_FriendRequestRecvList({Info("40", "a"), Info("40", "b")});
    ASSERT_EQ(m_Friends->m_RequestRecvFriendDictionary.size(), 1u);
    // The later of the two wins: "a" comes first and "b" takes its place.
    EXPECT_EQ(m_Friends->m_RequestRecvFriendDictionary[0]->friend_name, "b");
}

}  // namespace

namespace {

// Neither reply is scripted here, so it is the test server that accepts the first text and refuses
// the second.
TEST_F(FriendFamiliesTest, TheIntroductionIsKeptOnlyWhenTheServerTakesIt) {
    ASSERT_TRUE(Run(m_Session->Process_UserEditSelfIntroduction("Hello there")));
    EXPECT_EQ(m_User->Introduction, "Hello there");
    // Too short for the server: refused, the one before stays.
    Run(m_Session->Process_UserEditSelfIntroduction("x"));
    EXPECT_EQ(m_User->Introduction, "Hello there");
}

// The store's marks: the newest request dates of each side, and something new while a request waits or the
// friend list brought a friend registered after the one seen before it (once: the next list has seen it).
TEST_F(FriendFamiliesTest, TheStoreTellsTheNewestRelationsAndWhatIsNew) {
    NetFriendInfo early = Info("11", "Early");
    early.reg_date = eng::DateTime(2026, 3, 1);
    NetFriendInfo late = Info("12", "Late");
    late.reg_date = eng::DateTime(2026, 5, 1);
    // The later date stands first in the list, so the mark has to be the newest date and not that
    // of the last entry read.
    m_Friends->RecvPacket_FriendRequestSendList({late, early});
    EXPECT_EQ(m_Friends->m_RelationReq, eng::DateTime(2026, 5, 1));
    EXPECT_FALSE(m_Friends->IsNew()) << "a sent request is nothing new";
    m_Friends->RecvPacket_FriendRequestRecvList({early});
    EXPECT_EQ(m_Friends->m_RelationRecv, eng::DateTime(2026, 3, 1));
    EXPECT_TRUE(m_Friends->IsNew());
    // An empty list puts the mark back to the minimum; it does not keep the date of the request
    // that has gone.
    m_Friends->RecvPacket_FriendRequestRecvList({});
    EXPECT_EQ(m_Friends->m_RelationRecv, eng::DateTime::MinValue());
    EXPECT_FALSE(m_Friends->IsNew());

    // April lies between the two registrations, so the friend of May counts as new and the one of
    // March does not.
    NConfigManager::SetLastFriendRegTime(eng::DateTime(2026, 4, 1));
    m_Friends->RecvPacket_FriendList({early, late});
    EXPECT_TRUE(m_Friends->IsNew()) << "registered after the one seen";
    // The first list has moved the saved time on, so the same two friends now hold nothing newer.
    m_Friends->RecvPacket_FriendList({early, late});
    EXPECT_FALSE(m_Friends->IsNew()) << "seen by the list before";
    m_Friends->Clear();
    EXPECT_EQ(m_Friends->m_RelationReq, eng::DateTime::MinValue());
}

}  // namespace

// The stand-in's friends: relations kept on both accounts within the friend limits, a player found by
// nickname, honour once a server day per friend, the introduction's length. A refused request changes
// nothing.
#include "client/data/NConstantsCS.h"
#include "client/net/packets/social/WebPacketFriendAllSendHonor.h"
#include "client/net/packets/social/WebPacketFriendInviteSend.h"
#include "client/net/packets/social/WebPacketFriendList.h"
#include "client/net/packets/social/WebPacketFriendRecommendList.h"
#include "client/net/packets/social/WebPacketFriendSearch.h"
#include "client/net/packets/social/WebPacketFriendSendHonor.h"
#include "client/net/packets/social/WebPacketUserEditSelfIntroduction.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/FriendHandlers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::FriendHandlers;

// Plays three accounts, ann, bob and cid, against the friend handlers. Requests are JSON bodies
// whose session key says who is asking, and the handler finds that account in the shared store.
// Relation builds on Ask and Code to send a request about another player and return its result
// code, while Of reaches into the store to arrange state or check what was kept. Each test starts
// with new accounts that have no relations.
class FriendRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        for (const char* name : {"ann", "bob", "cid"}) {
            m_Store.SetHeroes(name, {});
            AccountStore::Account* account = m_Store.FindByUserNo(m_Store.FindBySocialId(name)->userNo);
            // Ask builds the same "key-" plus name, so the two must stay in step or no request
            // will find its account.
            account->sessionKey = std::string("key-") + name;
            account->nickName = std::string("Nick ") + name;
        }
    }
    // The name must be one from SetUp, since the lookups are dereferenced unchecked. The reference
    // is to the stored account, so writing through it changes what the handlers see.
    AccountStore::Account& Of(const char* name) {
        return *m_Store.FindByUserNo(m_Store.FindBySocialId(name)->userNo);
    }
    std::string No(const char* name) { return std::to_string(Of(name).userNo); }
    // The answer's body, from `who` asking `packet` with those members besides the session key.
    std::string Ask(const char* who, const std::string& packet, const std::string& members = "") {
        const std::string json = "{\"session_key\":\"key-" + std::string(who) + "\"" +
                                 (members.empty() ? "" : "," + members) + "}";
        // A missing answer becomes an empty body, leaving the caller's decode check to report it.
        return FriendHandlers::Answer(m_Store, packet, json).value_or("");
    }
    // Decodes just the common header, so it serves replies of every packet type used here.
    WebResultCode Code(const std::string& body) {
        ResponsePacketHeader reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(body, reply)) << body;
        return reply.ret_code;
    }
    WebResultCode Relation(const char* who, const std::string& packet, const char* other) {
        return Code(Ask(who, packet, "\"friend_seq\":" + No(other)));
    }
    // Counts what the FriendList reply shows the player, not the stored map.
    std::size_t Friends(const char* who) {
        WebPacket::FriendListRecords::Response reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(Ask(who, "FriendList"), reply));
        return reply.friend_list.size();
    }

    AccountStore m_Store;
};

TEST_F(FriendRulesTest, RelationsMoveOnBothAccountsAndARefusalChangesNothing) {
    using C = WebResultCode;
    struct Case {
        const char* who;
        const char* packet;
        const char* other;
        C code;
    };
    // The rows form one running story, so their order matters: each starts from what the earlier
    // ones left. Ann's request to bob is pending from the third row, which is why a repeat, bob's
    // own request back and ann's attempt to accept it are refused until bob accepts. With cid, a
    // request is cancelled by its sender, then one the other way is rejected by its receiver, and
    // neither leaves a friendship to delete.
    const Case cases[] = {
        {"ann", "FriendInviteSend", "ann", C::ERROR_FRIEND_INVITE_SAME_SEQ},
        {"ann", "FriendInviteAccept", "bob", C::ERROR_FRIEND_NOT_FOUND},
        {"ann", "FriendInviteSend", "bob", C::OK},
        {"ann", "FriendInviteSend", "bob", C::ERROR_FRIEND_ALEADY_INVITE_SEND},
        {"bob", "FriendInviteSend", "ann", C::ERROR_FRIEND_SEARCH_RECV},
        {"ann", "FriendInviteAccept", "bob", C::ERROR_FRIEND_NOT_FOUND},
        {"bob", "FriendInviteAccept", "ann", C::OK},
        {"bob", "FriendInviteAccept", "ann", C::ERROR_FRIEND_NOT_FOUND},
        {"ann", "FriendInviteSend", "bob", C::ERROR_FRIEND_ALEADY_FRIEND},
        {"ann", "FriendInviteSend", "cid", C::OK},
        {"ann", "FriendInviteCancel", "cid", C::OK},
        {"ann", "FriendInviteCancel", "cid", C::ERROR_FRIEND_NOT_FOUND},
        {"cid", "FriendInviteSend", "ann", C::OK},
        {"ann", "FriendInviteReject", "cid", C::OK},
        {"ann", "FriendDelete", "cid", C::ERROR_FRIEND_NOT_FOUND},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Relation(c.who, c.packet, c.other), c.code) << c.who << " " << c.packet << " " << c.other;
    }
    EXPECT_EQ(Friends("ann"), 1u);
    EXPECT_EQ(Friends("bob"), 1u);
    EXPECT_EQ(Friends("cid"), 0u);
    // Accepting, cancelling and rejecting must each clear the request from the sender's and the
    // receiver's list.
    for (const char* name : {"ann", "bob", "cid"}) {
        EXPECT_TRUE(Of(name).social.friendRequestsSent.empty()) << name;
        EXPECT_TRUE(Of(name).social.friendRequestsRecv.empty()) << name;
    }
    // Bob ends a friendship that ann asked for, so either side can do it.
    EXPECT_EQ(Relation("bob", "FriendDelete", "ann"), C::OK);
    EXPECT_EQ(Friends("ann"), 0u) << "a friend removed leaves both lists";
}

// The limits of both sides: 100 friends each, 30 requests sent by the asker, 30 received by the asked.
TEST_F(FriendRulesTest, ARequestOrAnAcceptPastAFriendLimitIsRefused) {
    using C = WebResultCode;
    using Friend = NConstantsCS::Friend;
    enum class List { Friends, Sent, Received };
    // Before the request is sent, count entries are put into the chosen list of the account named
    // by filled.
    struct Case {
        const char* name;
        const char* filled;
        List list;
        std::size_t count;
        const char* packet;
        C code;
    };
    // "My" and "target" in the codes follow whoever sends the packet: for an invite that is ann,
    // for an accept it is cid, so ann's full list is then the target's. The case with 99 friends
    // passes because the hundredth place is still free.
    const Case cases[] = {
        {"the asker's friends", "ann", List::Friends, Friend::FriendMaxCount, "FriendInviteSend",
         C::ERROR_FRIEND_MY_FRIEND_LIST_MAX},
        {"the asker's requests", "ann", List::Sent, Friend::RequestMaxCount, "FriendInviteSend",
         C::ERROR_FRIEND_MY_REQUEST_SEND_LIST_MAX},
        {"the asked's friends", "cid", List::Friends, Friend::FriendMaxCount, "FriendInviteSend",
         C::ERROR_FRIEND_TARGET_FRIEND_LIST_MAX},
        {"the asked's requests", "cid", List::Received, Friend::RequestMaxCount, "FriendInviteSend",
         C::ERROR_FRIEND_TARGET_REQUEST_RECV_LIST_MAX},
        {"one under every limit", "ann", List::Friends, Friend::FriendMaxCount - 1, "FriendInviteSend",
         C::OK},
        {"the accepter's friends", "cid", List::Friends, Friend::FriendMaxCount, "FriendInviteAccept",
         C::ERROR_FRIEND_MY_FRIEND_LIST_MAX},
        {"the asker's friends at the accept", "ann", List::Friends, Friend::FriendMaxCount,
         "FriendInviteAccept", C::ERROR_FRIEND_TARGET_FRIEND_LIST_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset, a list filled for one case would decide the result of the next.
        for (const char* name : {"ann", "bob", "cid"}) {
            Of(name).social = {};
        }
        const bool accept = std::string(c.packet) == "FriendInviteAccept";
        // The request has to be made before the lists are filled: with 100 friends already, ann's
        // invite would itself be refused and there would be nothing to accept.
        if (accept) {
            ASSERT_EQ(Relation("ann", "FriendInviteSend", "cid"), C::OK);
        }
        testing_gameserver::SocialState& social = Of(c.filled).social;
        for (std::uint64_t n = 0; n < c.count; ++n) {
            // Every entry needs its own number, because friends is keyed by it and repeated keys
            // would leave the list short of the limit.
            const std::uint64_t nobody = 900'000 + n;
            switch (c.list) {
                case List::Friends:
                    social.friends[nobody] = {};
                    break;
                case List::Sent:
                    social.friendRequestsSent.push_back(nobody);
                    break;
                case List::Received:
                    social.friendRequestsRecv.push_back(nobody);
                    break;
            }
        }
        // Encodes every account and the shared state, so a refusal that altered just one side of
        // the relation would show too.
        const std::string before =
            testing_gameserver::AccountFile::Encode(m_Store.AccountsForTest(), m_Store.Shared());
        EXPECT_EQ(accept ? Relation("cid", c.packet, "ann") : Relation("ann", c.packet, "cid"), c.code);
        // The accepted invite does change the store, so the comparison is limited to refusals.
        if (c.code != C::OK) {
            EXPECT_EQ(testing_gameserver::AccountFile::Encode(m_Store.AccountsForTest(), m_Store.Shared()),
                      before);
        }
    }
}

TEST_F(FriendRulesTest, SearchFindsAnExactNicknameAndRecommendsOnlyStrangers) {
    WebPacket::FriendSearchRecords::Response found;
    ASSERT_TRUE(eng::JsonCodec::Decode(Ask("ann", "FriendSearch", R"("friend_nickname":"Nick bob")"), found));
    EXPECT_EQ(found.friendInfo.user_seq, No("bob"));
    EXPECT_EQ(found.friendInfo.state, NFriendState::Search);
    // A mere beginning of a nickname, the asker's own nickname and an empty one all give a reply
    // with no player in it.
    for (const char* name : {"Nick", "Nick ann", ""}) {
        WebPacket::FriendSearchRecords::Response none;
        ASSERT_TRUE(eng::JsonCodec::Decode(
            Ask("ann", "FriendSearch", "\"friend_nickname\":\"" + std::string(name) + "\""), none));
        EXPECT_TRUE(none.friendInfo.user_seq.empty()) << name;
    }
    // A pending request is enough to take bob off the recommendations. Ann is not offered herself
    // either, which leaves cid.
    ASSERT_EQ(Relation("ann", "FriendInviteSend", "bob"), WebResultCode::OK);
    WebPacket::FriendRecommendListRecords::Response recommended;
    ASSERT_TRUE(eng::JsonCodec::Decode(Ask("ann", "FriendRecommendList"), recommended));
    ASSERT_EQ(recommended.friend_list.size(), 1u);
    EXPECT_EQ(recommended.friend_list[0].user_seq, No("cid"));
}

// One honour sent raises both totals by 1, the sender's and the friend's.
TEST_F(FriendRulesTest, AFriendIsHonouredOnceAServerDay) {
    ASSERT_EQ(Relation("ann", "FriendInviteSend", "bob"), WebResultCode::OK);
    ASSERT_EQ(Relation("bob", "FriendInviteAccept", "ann"), WebResultCode::OK);
    const std::string bob = "\"friend_seq\":\"" + No("bob") + "\"";
    WebPacket::FriendSendHonorRecords::Response first;
    ASSERT_TRUE(eng::JsonCodec::Decode(Ask("ann", "FriendSendHonor", bob), first));
    EXPECT_EQ(first.ret_code, WebResultCode::OK);
    EXPECT_EQ(first.myHonor, 1u);
    EXPECT_EQ(Of("bob").userInfo.honor, 1u);
    EXPECT_EQ(Code(Ask("ann", "FriendSendHonor", bob)), WebResultCode::ERROR_FRIEND_SEND_TIME);
    // Bob, the only friend, has had today's honour, so sending to all finds nobody left and is an
    // error, not an empty success.
    EXPECT_EQ(Code(Ask("ann", "FriendAllSendHonor")), WebResultCode::ERROR_FRIEND_ALLSEND_NOT_USER);
    EXPECT_EQ(Code(Ask("ann", "FriendSendHonor", "\"friend_seq\":\"" + No("cid") + "\"")),
              WebResultCode::ERROR_FRIEND_NOT_FOUND)
        << "only a friend is honoured";
    // The three refused sends above added nothing on either side.
    EXPECT_EQ(Of("ann").userInfo.honor, 1u);
    EXPECT_EQ(Of("bob").userInfo.honor, 1u);

    // Moves the store's server day on by one, which makes bob eligible again: the send to all
    // names him alone and takes ann's honour from 1 to 2.
    m_Store.SetDayOffset(1);
    WebPacket::FriendAllSendHonorRecords::Response all;
    ASSERT_TRUE(eng::JsonCodec::Decode(Ask("ann", "FriendAllSendHonor"), all));
    EXPECT_EQ(all.ret_code, WebResultCode::OK);
    EXPECT_EQ(all.SendFriendList, std::vector<std::uint64_t>{Of("bob").userNo});
    EXPECT_EQ(all.myHonor, 2u);
}

TEST_F(FriendRulesTest, TheIntroductionIsKeptWithinItsLength) {
    struct Case {
        std::string text;
        WebResultCode code;
    };
    // The accepted range is 2 to 64 characters, tested at both ends and one step outside each.
    const Case cases[] = {
        {"a", WebResultCode::ERROR_FRIEND_SELF_INTRODUCTION_LENGTH},
        {"hi", WebResultCode::OK},
        {std::string(64, 'x'), WebResultCode::OK},
        {std::string(65, 'x'), WebResultCode::ERROR_FRIEND_SELF_INTRODUCTION_LENGTH},
        // Characters, not bytes: 64 three-byte characters fit.
        {[] {
             std::string text;
             for (int i = 0; i < 64; ++i) {
                 // Three bytes make one character here, so the text is 192 bytes long and a limit
                 // counted in bytes would refuse it.
                 text += "\xea\xb0\x80";
             }
             return text;
         }(),
         WebResultCode::OK},
    };
    for (const Case& c : cases) {
        // A copy, because the handler may replace the stored text. After a refusal the previous
        // case's text must remain: the 65 characters leave the 64 x's in place.
        const std::string before = Of("ann").social.introduction;
        // Encoded from the request type, so the codec writes the text as JSON, whereas Ask splices
        // its members in as they are.
        WebPacket::UserEditSelfIntroductionRecords::Request request;
        request.session_key = "key-ann";
        request.selfIntroduction = c.text;
        const std::string body =
            FriendHandlers::Answer(m_Store, "UserEditSelfIntroduction", eng::JsonCodec::Encode(request))
                .value_or("");
        EXPECT_EQ(Code(body), c.code) << c.text.size();
        EXPECT_EQ(Of("ann").social.introduction, c.code == WebResultCode::OK ? c.text : before);
    }
}

}  // namespace

// The stand-in's tutorial families over a stored account: a clear needs its start's key, grants the
// tutorial's reward row once, and a refused request changes nothing; and the developer login's look-up of
// another account, answered to staff accounts only.
#include "client/net/packets/modes/WebPacketUserFind.h"
#include "client/net/packets/tutorial/WebPacketTutorialClear.h"
#include "client/net/packets/tutorial/WebPacketTutorialSkip.h"
#include "client/net/packets/tutorial/WebPacketTutorialStart.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/TutorialRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_gameserver::AccountStore;
using Account = AccountStore::Account;

// Runs the mode handlers on one stored account, with requests and replies passing through JSON.
// The tests check both the reply and the account itself, because a refusal has to leave no trace
// in the account.
class TutorialHandlersTest : public ::testing::Test {
public:
    void SetUp() override {
        std::string error;
        auto rules = testing_gameserver::TutorialRules::Read("samples/bundle/xml", error);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // with m_Player still null.
        ASSERT_TRUE(rules) << error;
        ASSERT_TRUE(rules->RewardOf(1)) << "TutoData row 1 names reward 6012";
        // The rules are moved into the store, so any check on them has to come before this line.
        m_Store.SetTutorialRules(std::move(*rules));
        m_Store.SetHeroes("player", {});
        m_Player = Find("player");
    }
    // The social id must already be in the store, because the lookup's result is dereferenced
    // unchecked.
    Account* Find(const std::string& socialId) {
        return m_Store.FindByUserNo(m_Store.FindBySocialId(socialId)->userNo);
    }
    // Reply comes first so that callers can name it while Request is deduced. Any reply type with
    // a ret_code fits, including a bare ResponsePacketHeader when only the code matters.
    template <class Reply, class Request>
    Reply Ask(const std::string& packet, Account& account, const Request& request, int* code = nullptr) {
        const std::string answer = testing_gameserver::ModeHandlers::Table().at(packet)(
            m_Store, account, eng::JsonCodec::Encode(request));
        Reply reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(answer, reply)) << answer;
        if (code) {
            *code = static_cast<int>(reply.ret_code);
        }
        return reply;
    }
    // The key travels inside the result record, not beside the tutorial index.
    WebPacket::TutorialClearRecords::Response Clear(std::int32_t index, const std::string& key, int& code) {
        WebPacket::TutorialClearRecords::Request request;
        request.clearTutorialIndex = index;
        request.result.gameKey = key;
        return Ask<WebPacket::TutorialClearRecords::Response>("TutorialClear", *m_Player, request, &code);
    }
    // Returns only the key and drops the code, so a test of a refused start calls Ask directly.
    std::string Start(std::int32_t index) {
        WebPacket::TutorialStartRecords::Request request;
        request.TutorialIndex = index;
        return Ask<WebPacket::TutorialStartRecords::Response>("TutorialStart", *m_Player, request).game_key;
    }
    // None stands for a tutorial without a record, so a missing record and one stored as None look
    // the same here.
    NTutorialState StateOf(std::uint32_t index) const {
        for (const NetTutorialInfo& info : m_Player->modes.tutorials) {
            if (info.TutorialIndex == index) {
                return info.TutorialState;
            }
        }
        return NTutorialState::None;
    }

    AccountStore m_Store;
    // Points into m_Store and has to be looked up again after accounts are added.
    Account* m_Player = nullptr;
};

TEST_F(TutorialHandlersTest, AClearNeedsItsStartsKeyAndGrantsItsRewardOnce) {
    const std::string key1 = Start(1);
    // A second run is started so that the refused cases can offer a real key that belongs to
    // another tutorial.
    const std::string key2 = Start(10);
    ASSERT_FALSE(key1.empty());
    EXPECT_EQ(StateOf(1), NTutorialState::TutorialStart);
    const std::uint32_t crystals = m_Player->userInfo.crystal;
    struct Refused {
        const char* name;
        std::int32_t index;
        std::string key;
    };
    // Each case is wrong in one way only; index 0, for example, comes with the valid key1. A
    // refusal must not spend that key either, because the accepted clear below still uses it.
    for (const Refused& r : {Refused{"no key", 1, ""}, Refused{"an unknown key", 1, "nokey"},
                             Refused{"another tutorial's key", 1, key2}, Refused{"index 0", 0, key1}}) {
        SCOPED_TRACE(r.name);
        int code = 0;
        Clear(r.index, r.key, code);
        EXPECT_EQ(code, static_cast<int>(WebResultCode::ERROR_TUTORIAL_DATA));
        EXPECT_EQ(StateOf(1), NTutorialState::TutorialStart) << "nothing changed";
        EXPECT_EQ(m_Player->userInfo.crystal, crystals);
    }
    // Starting from -1 means that the 0 expected below can only come from the reply; the refused
    // cases start from 0 for the same reason.
    int code = -1;
    const auto first = Clear(1, key1, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(first.game_result.reward_data_list.size(), 1u)
        << "row 6012's crystals (the stand-in keeps no scales)";
    EXPECT_EQ(m_Player->userInfo.crystal, crystals + 30);
    EXPECT_EQ(static_cast<int>(StateOf(1)), 6);
    // The key is spent; a run started again clears without a second reward.
    Clear(1, key1, code);
    EXPECT_EQ(code, static_cast<int>(WebResultCode::ERROR_TUTORIAL_DATA));
    // Start runs before Clear and hands out a new key although the tutorial is already cleared.
    // The clear is accepted with an empty reward list, and the crystals stay at the starting
    // amount plus 30.
    const auto again = Clear(1, Start(1), code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(again.game_result.reward_data_list.empty());
    EXPECT_EQ(m_Player->userInfo.crystal, crystals + 30);
}

TEST_F(TutorialHandlersTest, ASkipMarksEachTutorialOrNoneWhenOneIndexIsBad) {
    WebPacket::TutorialSkipRecords::Request request;
    // Tutorials 10 and 15 are rows of the tutorial table; 999999 and 4294967295 are not.
    for (const std::vector<std::uint32_t>& bad :
         {std::vector<std::uint32_t>{10, 0, 15}, std::vector<std::uint32_t>{10, 999999},
          std::vector<std::uint32_t>{4294967295u}}) {
        // The last index of each list names the failing case.
        SCOPED_TRACE(bad.back());
        request.skip_tuto_list = bad;
        int code = 0;
        Ask<ResponsePacketHeader>("TutorialSkip", *m_Player, request, &code);
        EXPECT_EQ(code, static_cast<int>(WebResultCode::ERROR_TUTORIAL_DATA));
        // Tutorial 10 is valid and comes before the bad index in two of the lists. Marking entries
        // while reading them would leave its record behind, so the whole list has to be checked
        // before anything is written.
        EXPECT_TRUE(m_Player->modes.tutorials.empty());
    }
    request.skip_tuto_list = {10, 15};
    int code = -1;
    Ask<ResponsePacketHeader>("TutorialSkip", *m_Player, request, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(static_cast<int>(StateOf(10)), 6);
    EXPECT_EQ(static_cast<int>(StateOf(15)), 6);
}

// A tutorial the table does not hold starts nothing: no record, no key.
TEST_F(TutorialHandlersTest, AStartOfATutorialTheTableDoesNotHoldIsRefused) {
    // The index is signed in a start request but unsigned in the records, so -1 would turn into
    // 4294967295 if it were converted unchecked.
    for (const std::int32_t index : {999999, 2, -1}) {
        SCOPED_TRACE(index);
        WebPacket::TutorialStartRecords::Request request;
        request.TutorialIndex = index;
        int code = 0;
        const auto reply =
            Ask<WebPacket::TutorialStartRecords::Response>("TutorialStart", *m_Player, request, &code);
        EXPECT_EQ(code, static_cast<int>(WebResultCode::ERROR_TUTORIAL_DATA));
        EXPECT_TRUE(reply.game_key.empty());
        EXPECT_TRUE(m_Player->modes.tutorials.empty());
        // An attempt left behind by a refused start would be a run whose key the client never
        // received.
        EXPECT_TRUE(m_Player->modes.attempts.empty());
    }
}

TEST_F(TutorialHandlersTest, AnotherAccountsSignInIdGoesToStaffAccountsOnly) {
    m_Store.SetHeroes("someone", {});
    m_Store.SetHeroes("staff", {});
    // New accounts may move the stored ones: the player is found again.
    m_Player = Find("player");
    Account* staff = Find("staff");
    // The platform value is what makes this account staff; it is set directly on the stored
    // account.
    staff->platform = static_cast<std::int32_t>(PlatformCode::Dev);
    WebPacket::UserFindRecords::Request request;
    request.user_seq = Find("someone")->userNo;
    struct Case {
        const char* name;
        Account* asker;
        std::uint64_t userSeq;
        int code;
        std::string userId;
    };
    // An unknown number is answered with code 0 and an empty id, so success alone does not mean
    // that an account was found. The cases copy the wanted number here, before the loop overwrites
    // request.user_seq.
    const Case cases[] = {
        {"a player is refused", m_Player, request.user_seq,
         static_cast<int>(WebResultCode::ERROR_CHEAT_NO_PERMISSION), ""},
        {"staff get the id", staff, request.user_seq, 0, "someone"},
        {"an unknown number gives no id", staff, 99999999, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        request.user_seq = c.userSeq;
        int code = -1;
        const auto reply = Ask<WebPacket::UserFindRecords::Response>("UserFind", *c.asker, request, &code);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(reply.user_id, c.userId);
    }
}

}  // namespace

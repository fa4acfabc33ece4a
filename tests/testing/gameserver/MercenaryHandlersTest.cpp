// The stand-in's mercenaries over its stored accounts: the ranking's order and size, the friends' lent heroes
// in the hire list, a lent hero asked in full, and the lender's own information.
#include "client/net/packets/modes/WebPacketMercenaryInfo.h"
#include "client/net/packets/modes/WebPacketMercenaryLists.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ModeHandlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::MercenaryLenders;
using Account = AccountStore::Account;

// Twelve lenders "l0" to "l11" hired 0 to 11 times except "l5" and "l6", both hired 20 times; the player
// befriends l0 and l1.
class MercenaryHandlersTest : public ::testing::Test {
public:
    void SetUp() override {
        MercenaryLenders lenders;
        for (std::uint32_t i = 0; i < 12; ++i) {
            const std::string id = "l" + std::to_string(i);
            NetCardInfo hero(1001u);
            hero.card_seq = 500 + i;
            m_Store.SetHeroes(id, {hero});
            lenders.lenders.push_back({id, 500 + i, 100 * i, i == 5 || i == 6 ? 20u : i});
        }
        // A lender whose hero is not in its account lends nothing.
        m_Store.SetHeroes("gone", {NetCardInfo(1001u)});
        lenders.lenders.push_back({"gone", 999, 50, 99});
        m_Store.SetMercenaries(std::move(lenders));
        m_Store.SetHeroes("player", {NetCardInfo(1002u)});
        m_Player = Find("player");
        for (const char* id : {"l0", "l1"}) {
            m_Player->social.friends[Find(id)->userNo] = eng::DateTime::Now();
        }
    }
    Account* Find(const std::string& socialId) {
        return m_Store.FindByUserNo(m_Store.FindBySocialId(socialId)->userNo);
    }
    template <class Reply>
    Reply Ask(const std::string& packet, Account& account, const std::string& json = "{}") {
        const std::string answer = testing_gameserver::ModeHandlers::Table().at(packet)(m_Store, account, json);
        Reply reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(answer, reply)) << answer;
        return reply;
    }
    AccountStore m_Store;
    Account* m_Player = nullptr;
};

TEST_F(MercenaryHandlersTest, TheRankingListsTheMostHiredFirstAndTheFriendsFollowInTheHireList) {
    const auto ranks = Ask<WebPacket::MercenaryRankInfoRecords::Response>("MercenaryRankInfo", *m_Player);
    std::vector<std::uint64_t> heroes;
    for (const NetMercenaryRankInfo& entry : ranks.rankList) {
        heroes.push_back(entry.mercenary_card_seq);
    }
    // Equal counts by user number; ten at most; the lender without its hero not at all.
    EXPECT_EQ(heroes, (std::vector<std::uint64_t>{505, 506, 511, 510, 509, 508, 507, 504, 503, 502}));

    const auto list = Ask<WebPacket::FriendMercenaryListRecords::Response>("FriendMercenaryList", *m_Player);
    EXPECT_EQ(list.rankList.size(), 10u);
    std::vector<std::string> friends;
    for (const NetFriendMercenaryInfo& entry : list.friend_list) {
        friends.push_back(entry.nick_name + "/" + std::to_string(entry.mercenary_card_seq));
    }
    EXPECT_EQ(friends, (std::vector<std::string>{Find("l0")->nickName + "/500", Find("l1")->nickName + "/501"}));
}

TEST_F(MercenaryHandlersTest, ALentHeroIsGivenInFullOnlyWhenItIsTheOneAsked) {
    const std::uint64_t owner = Find("l3")->userNo;
    struct Case {
        std::uint64_t owner;
        std::uint64_t card;
        std::uint32_t index;
        std::uint32_t price;
    } cases[] = {{owner, 503, 1001, 300}, {owner, 504, 0, 0}, {987654, 503, 0, 0}};
    for (const Case& c : cases) {
        WebPacket::FriendMercenaryInfoRecords::Request request;
        request.friend_seq = c.owner;
        request.card_seq = c.card;
        const auto reply = Ask<WebPacket::FriendMercenaryInfoRecords::Response>(
            "FriendMercenaryInfo", *m_Player, eng::JsonCodec::Encode(request));
        EXPECT_EQ(reply.netCardInfo.card_index, c.index) << c.owner << "/" << c.card;
        EXPECT_EQ(reply.mercenary_price, c.price) << c.owner << "/" << c.card;
    }
    // The lender sees its own lent hero, price and count; the player lends nothing.
    const auto own = Ask<WebPacket::MercenaryInfoRecords::Response>("MercenaryInfo", *Find("l3"));
    ASSERT_TRUE(own.mercenary_card_info);
    EXPECT_EQ(own.mercenary_card_info->card_seq, 503u);
    EXPECT_EQ(own.mercenary_price, 300u);
    EXPECT_EQ(own.total_hired_cnt, 3u);
    EXPECT_FALSE(Ask<WebPacket::MercenaryInfoRecords::Response>("MercenaryInfo", *m_Player).mercenary_card_info);
}

}  // namespace

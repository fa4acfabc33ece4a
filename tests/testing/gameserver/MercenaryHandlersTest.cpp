// The stand-in's mercenaries over its stored accounts: the ranking's order and size, the friends' lent heroes
// in the hire list, a lent hero asked in full, and the lender's own information.
#include "client/net/packets/modes/WebPacketMercenaryActions.h"
#include "client/net/packets/modes/WebPacketMercenaryInfo.h"
#include "client/net/packets/modes/WebPacketMercenaryLists.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ModeHandlers.h"
#include "tests/support/SavedState.h"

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
        const std::string answer =
            testing_gameserver::ModeHandlers::Table().at(packet)(m_Store, account, json);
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
    EXPECT_EQ(friends,
              (std::vector<std::string>{Find("l0")->nickName + "/500", Find("l1")->nickName + "/501"}));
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
    EXPECT_FALSE(
        Ask<WebPacket::MercenaryInfoRecords::Response>("MercenaryInfo", *m_Player).mercenary_card_info);
}

}  // namespace

namespace {

// A hire pays the down payment and the hire price and credits the owner; a hire the player cannot pay, of
// itself or of a hero not lent is refused with its code and changes nothing; the settlement pays the profits
// less the tax; lending marks one hero.
TEST_F(MercenaryHandlersTest, HiresAndLendingMoveTheGoldAndTheCountsOrAreRefusedWithNothingChanged) {
    using testing_gameserver::ModeHandlers;
    Account& owner = *Find("l3");
    const std::uint64_t lent = 503;
    const auto hire = [&](Account& who, std::uint64_t ownerNo, std::uint64_t card) {
        return ModeHandlers::Table().at("MercenaryHire")(
            m_Store, who,
            R"({"friend_seq":)" + std::to_string(ownerNo) + R"(,"card_seq":)" + std::to_string(card) + "}");
    };
    const auto code = [](const std::string& answer) {
        WebPacket::MercenaryHireRecords::Response reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(answer, reply)) << answer;
        return reply.ret_code;
    };
    struct Refusal {
        const char* why;
        std::uint32_t gold;
        std::uint64_t ownerNo;
        std::uint64_t card;
        WebResultCode expected;
    } refusals[] = {
        {"gold short of price and hire price", 799, owner.userNo, lent, WebResultCode::ERROR_NOT_ENOUGH_GOLD},
        {"a hero the owner does not lend", 5000, owner.userNo, 999,
         WebResultCode::ERROR_MERCENARY_INVALID_CARD_INFO},
        {"oneself", 5000, m_Player->userNo, 0, WebResultCode::ERROR_MERCENARY_INVALID_CARD_INFO},
    };
    for (const Refusal& r : refusals) {
        m_Player->userInfo.gold = r.gold;
        EXPECT_EQ(code(hire(*m_Player, r.ownerNo, r.card)), r.expected) << r.why;
        EXPECT_EQ(m_Player->userInfo.gold, r.gold) << r.why;
        EXPECT_EQ(m_Player->modes.mercenary.hireOwner, 0u) << r.why;
        EXPECT_EQ(owner.modes.mercenary.profits, 0u) << r.why;
    }

    m_Player->userInfo.gold = 800;
    const auto hired = Ask<WebPacket::MercenaryHireRecords::Response>(
        "MercenaryHire", *m_Player,
        R"({"friend_seq":)" + std::to_string(owner.userNo) + R"(,"card_seq":503})");
    EXPECT_EQ(hired.po_gold, 0u);
    EXPECT_GT(hired.expire_dt, eng::DateTime::Now().AddHours(71.9));
    EXPECT_EQ(owner.modes.mercenary.profits, 300u);
    EXPECT_EQ(owner.modes.mercenary.totalHired, 4u);
    const auto info = Ask<WebPacket::MercenaryInfoRecords::Response>("MercenaryInfo", *m_Player);
    ASSERT_TRUE(info.hire_card_info);
    EXPECT_EQ(info.hire_card_info->card_seq, lent);
    EXPECT_EQ(info.hire_price, 300u);
    EXPECT_EQ(info.hire_expire_dt, hired.expire_dt);

    // A second hire while the first is in effect is refused: nothing charged, the first hire kept, the owner
    // paid once; once the hire has ended another may be made.
    Account& other = *Find("l4");
    m_Player->userInfo.gold = 5000;
    const std::string before = test_support::SavedState(m_Store, *m_Player);
    const std::string ownerBefore = test_support::SavedState(m_Store, other);
    EXPECT_EQ(code(hire(*m_Player, other.userNo, 504)), WebResultCode::ERROR_MERCENARY_INVALID_CARD_INFO);
    EXPECT_EQ(test_support::SavedState(m_Store, *m_Player), before);
    EXPECT_EQ(test_support::SavedState(m_Store, other), ownerBefore);
    m_Player->modes.mercenary.hireExpire = m_Store.ServerNow().AddHours(-1);
    EXPECT_EQ(code(hire(*m_Player, other.userNo, 504)), WebResultCode::OK);
    EXPECT_EQ(m_Player->modes.mercenary.hireOwner, other.userNo);

    const auto settled = Ask<WebPacket::GetMercenaryProfitsRecords::Response>("GetMercenaryProfits", owner);
    EXPECT_EQ(settled.v_profits_gold, 300u);
    EXPECT_EQ(settled.po_profits_gold, 240u);
    EXPECT_EQ(owner.modes.mercenary.profits, 0u);

    // Lending without the registration's gold is refused; with it one hero alone is marked.
    m_Player->userInfo.gold = 999;
    const std::uint64_t own = m_Player->heroes.front().card_seq;
    const std::string lend = R"({"card_seq":)" + std::to_string(own) + R"(,"mercenary_price":250})";
    EXPECT_EQ(code(ModeHandlers::Table().at("MercenaryRegister")(m_Store, *m_Player, lend)),
              WebResultCode::ERROR_NOT_ENOUGH_GOLD);
    EXPECT_EQ(m_Player->heroes.front().is_mercenary, 0);
    m_Player->userInfo.gold = 1000;
    EXPECT_EQ(
        Ask<WebPacket::MercenaryRegisterRecords::Response>("MercenaryRegister", *m_Player, lend).po_gold, 0u);
    EXPECT_EQ(m_Player->heroes.front().is_mercenary, 1);
    EXPECT_EQ(m_Player->modes.mercenary.price, 250u);
}

// Dismissing takes the hire away and taking back ends the lending, each once: without a hire or a lent hero
// the request is refused.
TEST_F(MercenaryHandlersTest, ADismissalOrATakingBackWithNothingHeldIsRefused) {
    using testing_gameserver::ModeHandlers;
    const auto code = [&](const char* packet) {
        ResponsePacketHeader reply;
        const std::string answer = ModeHandlers::Table().at(packet)(m_Store, *m_Player, "{}");
        EXPECT_TRUE(eng::JsonCodec::Decode(answer, reply)) << answer;
        return reply.ret_code;
    };
    m_Player->modes.mercenary.hireOwner = Find("l3")->userNo;
    m_Player->modes.mercenary.hireCard = 503;
    EXPECT_EQ(code("MercenaryFire"), WebResultCode::OK);
    EXPECT_EQ(m_Player->modes.mercenary.hireCard, 0u);
    EXPECT_EQ(code("MercenaryFire"), WebResultCode::ERROR_MERCENARY_INVALID_CARD_INFO);

    m_Player->heroes.front().is_mercenary = 1;
    m_Player->modes.mercenary.price = 250;
    EXPECT_EQ(code("MercenaryUnRegister"), WebResultCode::OK);
    EXPECT_EQ(m_Player->heroes.front().is_mercenary, 0);
    EXPECT_EQ(m_Player->modes.mercenary.price, 0u);
    EXPECT_EQ(code("MercenaryUnRegister"), WebResultCode::ERROR_MERCENARY_INVALID_CARD_SEQ);
}

}  // namespace

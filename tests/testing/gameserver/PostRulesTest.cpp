// The stand-in's post box: pages after the last number the client holds, a take that grants each post once
// (a second one refused whole, nothing changed), lotteries drawn or chosen, letters into a friend's or a
// guild member's box (no one else's, and no full box), and card posts taken into the hero collection or sold
// for gold.
#include "client/data/NConstantsCS.h"
#include "client/model/social/NPostInstance.h"
#include "client/net/packets/social/WebPacketGetPostList.h"
#include "client/net/packets/social/WebPacketPostCardSell.h"
#include "client/net/packets/social/WebPacketPostCardTake.h"
#include "client/net/packets/social/WebPacketPostSend.h"
#include "client/net/packets/social/WebPacketPostTake.h"
#include "client/net/packets/social/WebPacketPostTakeLottery.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/PostHandlers.h"
#include "tests/support/PostRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_gameserver::AccountFile;
using testing_gameserver::AccountStore;
using testing_gameserver::PostHandlers;
using Account = AccountStore::Account;

// Calls the post box handlers directly on an in-memory store, with no server and no session key. A
// test puts posts into a box with AddPost, keeps the number it returns and names that number in a
// request; Ask carries the request to its handler as JSON and checks the reply code. The test then
// reads the same account through m_Account to see what was granted and which posts are left. Every
// request is made as m_Account, so that pointer must lead to a live account of m_Store.
class PostRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        m_Store.SetHeroes("player", {});
        m_Store.SetHeroes("friend", {});
        m_Account = m_Store.FindByUserNo(m_Store.FindBySocialId("player")->userNo);
        m_Friend = m_Store.FindByUserNo(m_Store.FindBySocialId("friend")->userNo);
        m_Account->nickName = "Nova";
        // The starting gold behind the sums below, such as 1000 + 500 = 1500 after a gold post.
        m_Account->userInfo.gold = 1000;
    }
    // Encodes the request, runs the handler that the table holds for the packet and decodes its
    // answer, so the JSON form is tested too. Without a code the reply must carry the value zero,
    // which the tests take as success. A mismatch fails the test but still returns the reply, so
    // callers assert a list's size before they index it.
    template <class Reply, class Request>
    Reply Ask(const std::string& packet, const Request& request, WebResultCode code = {}) {
        Reply reply;
        const std::string json =
            PostHandlers::Table().at(packet)(m_Store, *m_Account, eng::JsonCodec::Encode(request));
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        EXPECT_EQ(reply.ret_code, code) << packet << " " << json;
        return reply;
    }
    // Sends the numbers just as given, in their order and with any duplicates, since the refusals
    // below depend on them.
    WebPacket::PostTakeRecords::Response Take(std::vector<std::uint64_t> seqs, WebResultCode code = {}) {
        WebPacket::PostTakeRecords::Request request;
        request.postSeqList = std::move(seqs);
        return Ask<WebPacket::PostTakeRecords::Response>("PostTake", request, code);
    }

    AccountStore m_Store;
    // Points into m_Store, which owns the account; a test that adds accounts finds it again.
    Account* m_Account = nullptr;
    Account* m_Friend = nullptr;
};

// The 35 gold posts get the numbers 1 to 35 and the card post comes after them.
TEST_F(PostRulesTest, PagesComeAfterTheLastNumberHeld) {
    for (int i = 0; i < 35; ++i) {
        AccountStore::AddPost(*m_Account, testsupport::RewardPost(NRewardReposit::GoldInven, 5004, 10));
    }
    // Lies in the same box behind number 35, yet no page may list it: the request after 35 must
    // come back empty.
    AccountStore::AddPost(*m_Account,
                          testsupport::RewardPost(NRewardReposit::CardInven, 1001, 1, POST_GROUP::CARD));
    struct Case {
        std::uint64_t after;
        std::size_t listed;
        std::uint64_t first;
    };
    // A page holds 30 posts at most: after 0 come 1 to 30, after 30 come the five from 31 to 35,
    // after 35 nothing.
    for (const Case& c : {Case{0, 30, 1}, Case{30, 5, 31}, Case{35, 0, 0}}) {
        WebPacket::GetPostListRecords::Request request;
        request.lastPostSeq = c.after;
        const auto reply = Ask<WebPacket::GetPostListRecords::Response>("GetPostList", request);
        ASSERT_EQ(reply.postList.size(), c.listed) << "after " << c.after;
        // An empty page has no front to read.
        if (c.listed > 0) {
            EXPECT_EQ(reply.postList.front().postSeq, c.first);
        }
        ASSERT_EQ(reply.postCnt.size(), 1u) << "the card post is counted with the card list";
        // The count is that of the whole list, not of the page: it stays 35 even when the page is
        // empty.
        EXPECT_EQ(reply.postCnt[0].postcnt, 35u);
    }
}

// Takes two posts at once, then tries takes that must fail as a whole.
TEST_F(PostRulesTest, ATakeGrantsEachPostOnceAndARefusalChangesNothing) {
    const std::uint64_t gold =
        AccountStore::AddPost(*m_Account, testsupport::RewardPost(NRewardReposit::GoldInven, 5004, 500));
    const std::uint64_t ruby =
        AccountStore::AddPost(*m_Account, testsupport::RewardPost(NRewardReposit::RubyInven, 5005, 20));
    // SetUp gives no rubies, so the balance is read first and the check is made on the difference.
    const std::uint32_t rubies = m_Account->userInfo.ruby;
    const auto reply = Take({gold, ruby});
    // The taken numbers come back in the order they were asked for.
    EXPECT_EQ(reply.takeSeqList, (std::vector<std::uint64_t>{gold, ruby}));
    ASSERT_EQ(reply.packages.size(), 2u);
    // FinalCount is the balance after the grant, 1000 + 500, and not the 500 of the post.
    EXPECT_EQ(reply.packages[0].FinalCount, 1500u);
    EXPECT_EQ(m_Account->userInfo.gold, 1500u);
    EXPECT_EQ(m_Account->userInfo.ruby, rubies + 20);
    EXPECT_TRUE(m_Account->social.posts.empty());

    // A post that could be taken, so a refused list has something to lose: if it were granted in
    // part, the gold would be 1507 and the box empty.
    const std::uint64_t more =
        AccountStore::AddPost(*m_Account, testsupport::RewardPost(NRewardReposit::GoldInven, 5004, 7));
    struct Case {
        const char* name;
        std::vector<std::uint64_t> seqs;
    };
    // An empty list and a number listed twice get the same code as a post that is gone.
    const Case refused[] = {{"a post taken before", {gold}},
                            {"a taken post beside a held one", {more, gold}},
                            {"a post never there", {999}},
                            {"the same post twice", {more, more}},
                            {"no post", {}}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        Take(c.seqs, WebResultCode::ERROR_POST_IS_NOT_EXIST);
        EXPECT_EQ(m_Account->userInfo.gold, 1500u);
        EXPECT_EQ(m_Account->social.posts.size(), 1u);
    }
}

// The post names no reward of its own (index 0); its two candidates are the rows in arg1 and arg2.
TEST_F(PostRulesTest, LotteryPostsAreDrawnOrChosen) {
    NetPostInfo lottery = testsupport::RewardPost(NRewardReposit::CardInven, 0, 1, POST_GROUP::LOTTERY);
    lottery.arg1 = 1001;
    lottery.arg2 = 1002;
    const std::uint64_t chosen = AccountStore::AddPost(*m_Account, lottery);
    const std::uint64_t drawn = AccountStore::AddPost(*m_Account, lottery);
    // An ordinary take does not open a lottery, and the post must survive it for the requests
    // below.
    Take({chosen}, WebResultCode::ERROR_POST_CAN_NOT_RECEIVE);

    WebPacket::PostTakeLotteryRecords::Request request;
    request.postSeq = chosen;
    // Neither a place, as there are only two candidates, nor one of their rows.
    request.selectIndex = 3;
    Ask<WebPacket::PostTakeLotteryRecords::Response>("PostTakeLottery", request,
                                                     WebResultCode::ERROR_POST_XML_DATA_ERROR);
    // Small numbers are places counted from 1, so 2 gives arg2, row 1002. The same post is used
    // again, which shows that the refusal did not spend it.
    request.selectIndex = 2;
    auto reply = Ask<WebPacket::PostTakeLotteryRecords::Response>("PostTakeLottery", request);
    ASSERT_EQ(reply.packages.size(), 1u);
    EXPECT_EQ(reply.packages[0].RewardIndex, 1002u);
    ASSERT_EQ(m_Account->heroes.size(), 1u);
    EXPECT_EQ(m_Account->heroes[0].card_index, 1002u);
    // The very same request once more: the post went with the first grant.
    Ask<WebPacket::PostTakeLotteryRecords::Response>("PostTakeLottery", request,
                                                     WebResultCode::ERROR_POST_IS_NOT_EXIST);

    // The choice dialogs name the chosen row itself.
    const std::uint64_t byRow = AccountStore::AddPost(*m_Account, lottery);
    request.postSeq = byRow;
    request.selectIndex = 1001;
    reply = Ask<WebPacket::PostTakeLotteryRecords::Response>("PostTakeLottery", request);
    ASSERT_EQ(reply.packages.size(), 1u);
    EXPECT_EQ(reply.packages[0].RewardIndex, 1001u);
    request.postSeq = AccountStore::AddPost(*m_Account, lottery);
    // A row that neither argument names is refused, just like a place that does not exist.
    request.selectIndex = 1003;
    Ask<WebPacket::PostTakeLotteryRecords::Response>("PostTakeLottery", request,
                                                     WebResultCode::ERROR_POST_XML_DATA_ERROR);
    // The refused post is still in the box. It is removed by hand so that the empty box at the end
    // speaks for the granted posts only.
    std::erase_if(m_Account->social.posts,
                  [&](const NetPostInfo& p) { return p.postSeq == request.postSeq; });

    // The seed makes the draw repeatable, but the check accepts either candidate and so does not
    // hang on what this seed yields.
    m_Store.SetDrawSeed(7);
    request.postSeq = drawn;
    // Zero means that nothing was chosen, and the handler draws one of the two.
    request.selectIndex = 0;
    reply = Ask<WebPacket::PostTakeLotteryRecords::Response>("PostTakeLottery", request);
    ASSERT_EQ(reply.packages.size(), 1u);
    EXPECT_TRUE(reply.packages[0].RewardIndex == 1001u || reply.packages[0].RewardIndex == 1002u);
    EXPECT_TRUE(m_Account->social.posts.empty());
}

// A choice box gives one of the rows its chance table lists, the one the player picked, and nothing for any
// other pick: a row it does not list (though the post's own arguments name it), a place number, or none.
TEST_F(PostRulesTest, AChoiceBoxGivesOnlyARowItsChanceTableLists) {
    // The choice is found in two steps: the box item leads to its kind, and the kind's chanceId to
    // a list of rows. Item 9301 leads to 71 and so to 1001, 1002 and 1004; item 9302 leads to 72
    // and so to 5001 and 5003.
    testing_gameserver::ItemKinds kinds;
    testing_gameserver::ItemKinds::Kind heroBox;
    heroBox.type = NItemType::AttendChoiceCardLottery;
    heroBox.chanceId = 71;
    testing_gameserver::ItemKinds::Kind itemBox;
    itemBox.type = NItemType::ChoiceItemLottery;
    itemBox.chanceId = 72;
    kinds.Add(9301, heroBox);
    kinds.Add(9302, itemBox);
    kinds.SetChanceRows({{71, {1001, 1002, 1004}}, {72, {5001, 5003}}});
    m_Store.SetItemKinds(std::move(kinds));
    // The reward of the post is the box item itself. Its arg1 names 1003, a row missing from both
    // tables, so a handler that went by the arguments would be caught.
    const auto boxPost = [this](std::uint32_t box) {
        NetPostInfo post = testsupport::RewardPost(NRewardReposit::ItemInven, box, 1, POST_GROUP::LOTTERY);
        post.arg1 = 1003;
        return AccountStore::AddPost(*m_Account, post);
    };
    WebPacket::PostTakeLotteryRecords::Request request;
    request.postSeq = boxPost(9301);
    // 5001 is a listed row, but of the other box's table.
    for (const std::uint32_t refused : {1003u, 1u, 0u, 5001u}) {
        SCOPED_TRACE(refused);
        request.selectIndex = refused;
        Ask<WebPacket::PostTakeLotteryRecords::Response>("PostTakeLottery", request,
                                                         WebResultCode::ERROR_POST_XML_DATA_ERROR);
    }
    EXPECT_TRUE(m_Account->heroes.empty());
    ASSERT_EQ(m_Account->social.posts.size(), 1u) << "a refused pick keeps the post";

    // The request still names the post that was refused four times, and now a listed row opens it.
    request.selectIndex = 1004;
    auto reply = Ask<WebPacket::PostTakeLotteryRecords::Response>("PostTakeLottery", request);
    ASSERT_EQ(reply.packages.size(), 1u);
    // The post held an item, but what this box gives is a card, so the reward is told as one and a
    // hero joins the collection.
    EXPECT_EQ(reply.packages[0].RewardReposit, NRewardReposit::CardInven);
    ASSERT_EQ(m_Account->heroes.size(), 1u);
    EXPECT_EQ(m_Account->heroes[0].card_index, 1004u);

    // The second kind of box gives an item and no hero; row 5003 comes back with a count of one.
    request.postSeq = boxPost(9302);
    request.selectIndex = 5003;
    reply = Ask<WebPacket::PostTakeLotteryRecords::Response>("PostTakeLottery", request);
    ASSERT_EQ(reply.packages.size(), 1u);
    EXPECT_EQ(reply.packages[0].RewardReposit, NRewardReposit::ItemInven);
    EXPECT_EQ(reply.packages[0].RewardIndex, 5003u);
    EXPECT_EQ(reply.packages[0].RewardCount, 1u);
    EXPECT_TRUE(m_Account->social.posts.empty());
}

// Runs from a friend to a guild member and then to those who must be refused, all with one request
// record whose fields are overwritten on the way.
TEST_F(PostRulesTest, ALetterGoesIntoTheBoxOfAFriendOrAGuildMember) {
    for (const char* other : {"member", "stranger", "full"}) {
        m_Store.SetHeroes(other, {});
    }
    const auto find = [this](const char* who) {
        return m_Store.FindByUserNo(m_Store.FindBySocialId(who)->userNo);
    };
    // Accounts were added since SetUp, so the fixture's pointers are looked up again and do not
    // depend on the old ones having stayed in place.
    m_Account = find("player");
    m_Friend = find("friend");
    Account* member = find("member");
    Account* stranger = find("stranger");
    Account* full = find("full");
    m_Account->social.friends[m_Friend->userNo] = eng::DateTime(2026, 5, 1, 0, 0, 0);
    m_Friend->social.friends[m_Account->userNo] = eng::DateTime(2026, 5, 1, 0, 0, 0);
    WebPacket::PostSendRecords::Request request;
    request.friend_seq = std::to_string(m_Friend->userNo);
    request.post_text = "<b>hi</b>";
    Ask<ResponsePacketHeader>("PostSend", request);
    ASSERT_EQ(m_Friend->social.posts.size(), 1u);
    // Refers to the post inside the friend's box, so it is read here, before anything more is
    // sent.
    const NetPostInfo& letter = m_Friend->social.posts[0];
    EXPECT_EQ(letter.postGroup, static_cast<std::uint8_t>(POST_GROUP::LETTER));
    EXPECT_EQ(letter.senderNickname, "Nova");
    // The text arrives as written, tags included.
    EXPECT_EQ(letter.message, "<b>hi</b>");
    // The sender keeps no copy in his own box.
    EXPECT_TRUE(m_Account->social.posts.empty());

    // A member of the player's guild takes letters without being a friend.
    testing_gameserver::GuildRecord guild;
    guild.info.guild_seq = 77;
    // Membership is nothing more than a user_seq in the guild's list; neither account is changed
    // for it.
    for (const Account* who : {static_cast<const Account*>(m_Account), static_cast<const Account*>(member)}) {
        NetGuildMemberInfo entry;
        entry.user_seq = who->userNo;
        guild.members.push_back(entry);
    }
    // The store gets a copy, so the record can be filled anew for the second guild below without
    // touching this one.
    m_Store.Shared().guilds.guilds.push_back(guild);
    request.friend_seq = std::to_string(member->userNo);
    Ask<ResponsePacketHeader>("PostSend", request);
    EXPECT_EQ(member->social.posts.size(), 1u);

    // Nobody else: a player of no relation, in another guild or in none.
    full->social.friends[m_Account->userNo] = {};
    // The full player is made a friend on both sides, so that a refusal can come only from the
    // full box and not from a missing relation.
    m_Account->social.friends[full->userNo] = {};
    // Fills the box exactly to its limit, so one more letter would be too many.
    for (std::uint32_t i = 0; i < NConstantsCS::Restriction::PostMaxCnt; ++i) {
        AccountStore::AddPost(*full, testsupport::RewardPost(NRewardReposit::GoldInven, 5004, 1));
    }
    struct Case {
        std::string friendSeq;
        std::string text;
        WebResultCode code;
    };
    // Five of the six fail on whom the letter goes to or on that player's box. The empty text goes
    // to a proper friend and gets the code for a text that is too long.
    const Case refused[] = {
        {"424242", "hi", WebResultCode::ERROR_POST_NOT_FOUND_FRIEND},
        {"not a number", "hi", WebResultCode::ERROR_POST_NOT_FOUND_FRIEND},
        {std::to_string(stranger->userNo), "hi", WebResultCode::ERROR_POST_NOT_FOUND_FRIEND},
        {std::to_string(m_Account->userNo), "hi", WebResultCode::ERROR_POST_CAN_NOT_SEND_SELF},
        {std::to_string(m_Friend->userNo), "", WebResultCode::ERROR_POST_TEXT_TOO_LONG},
        {std::to_string(full->userNo), "hi", WebResultCode::ERROR_POST_MAX}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.friendSeq);
        // Taken anew for each case, so a change is reported with the case that made it.
        const std::string before = AccountFile::Encode(m_Store.AccountsForTest(), m_Store.Shared());
        request.friend_seq = c.friendSeq;
        request.post_text = c.text;
        Ask<ResponsePacketHeader>("PostSend", request, c.code);
        EXPECT_EQ(AccountFile::Encode(m_Store.AccountsForTest(), m_Store.Shared()), before);
    }
    // The same record becomes a second guild, 78, with the stranger as its only member. Sender and
    // receiver are now both in a guild, but not in the same one, and that must not be enough.
    guild.info.guild_seq = 78;
    guild.members = {};
    NetGuildMemberInfo alone;
    alone.user_seq = stranger->userNo;
    guild.members.push_back(alone);
    m_Store.Shared().guilds.guilds.push_back(guild);
    request.friend_seq = std::to_string(stranger->userNo);
    request.post_text = "hi";
    Ask<ResponsePacketHeader>("PostSend", request, WebResultCode::ERROR_POST_NOT_FOUND_FRIEND);
    EXPECT_TRUE(stranger->social.posts.empty());
    // Still the first letter alone: the one with the empty text did not get in.
    EXPECT_EQ(m_Friend->social.posts.size(), 1u);
}

// Two card posts and one gold post, so that each packet also meets a post of the wrong sort.
TEST_F(PostRulesTest, CardPostsAreTakenAsHeroesOrSoldForGold) {
    const std::uint64_t first = AccountStore::AddPost(
        *m_Account, testsupport::RewardPost(NRewardReposit::CardInven, 1003, 1, POST_GROUP::CARD));
    const std::uint64_t second = AccountStore::AddPost(
        *m_Account, testsupport::RewardPost(NRewardReposit::CardInven, 1004, 1, POST_GROUP::CARD));
    const std::uint64_t gift =
        AccountStore::AddPost(*m_Account, testsupport::RewardPost(NRewardReposit::GoldInven, 5004, 1));
    // Card posts are refused by the ordinary take, just as the card take below refuses the gold
    // post. The refusal leaves the card in the box, where the card take then finds it.
    Take({first}, WebResultCode::ERROR_POST_CAN_NOT_RECEIVE);

    WebPacket::PostCardTakeRecords::Request take;
    take.postSeqList = {gift};
    Ask<WebPacket::PostCardTakeRecords::Response>("PostCardTake", take,
                                                  WebResultCode::ERROR_POST_CAN_NOT_RECEIVE);
    take.postSeqList = {first};
    const auto taken = Ask<WebPacket::PostCardTakeRecords::Response>("PostCardTake", take);
    EXPECT_EQ(taken.takeSeqList, (std::vector<std::uint64_t>{first}));
    ASSERT_EQ(m_Account->heroes.size(), 1u);
    EXPECT_EQ(m_Account->heroes[0].card_index, 1003u);

    WebPacket::PostCardSellRecords::Request sell;
    // This card was taken just before, so it cannot be sold as well.
    sell.postSeqList = {first};
    Ask<WebPacket::PostCardSellRecords::Response>("PostCardSell", sell,
                                                  WebResultCode::ERROR_POST_IS_NOT_EXIST);
    sell.postSeqList = {second};
    const auto sold = Ask<WebPacket::PostCardSellRecords::Response>("PostCardSell", sell);
    // The gold post was never granted, so the balance is still the 1000 of SetUp plus the price of
    // one card.
    EXPECT_EQ(sold.total_gold, 1000u + PostHandlers::kCardSellGold);
    EXPECT_EQ(m_Account->heroes.size(), 1u) << "a sold card is never a hero";
    // Of the three posts one was taken and one sold; the gold post is left.
    EXPECT_EQ(m_Account->social.posts.size(), 1u);
}

}  // namespace

#include "testing/gameserver/PostHandlers.h"

#include "client/data/NConstantsCS.h"
#include "client/model/social/NPostInstance.h"
#include "client/model/social/NPostRules.h"
#include "client/net/packets/social/WebPacketGetPostCardList.h"
#include "client/net/packets/social/WebPacketGetPostList.h"
#include "client/net/packets/social/WebPacketPostCardSell.h"
#include "client/net/packets/social/WebPacketPostCardTake.h"
#include "client/net/packets/social/WebPacketPostRead.h"
#include "client/net/packets/social/WebPacketPostSend.h"
#include "client/net/packets/social/WebPacketPostTake.h"
#include "client/net/packets/social/WebPacketPostTakeLottery.h"
#include "engine/text/NumberText.h"
#include "testing/gameserver/AchievementHandlers.h"
#include "testing/gameserver/GuildHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>
#include <set>

namespace testing_gameserver {

namespace {

using Account = AccountStore::Account;
using handler::Answer;
using handler::Code;
using C = WebResultCode;

constexpr std::uint8_t kCardGroup = static_cast<std::uint8_t>(POST_GROUP::CARD);

bool IsCard(const NetPostInfo& post) {
    return post.postGroup == kCardGroup;
}

std::vector<NetPostCnt> Counts(const Account& account, bool cardGroup) {
    std::map<std::uint8_t, std::uint32_t> counts;
    for (const NetPostInfo& post : account.social.posts) {
        if (IsCard(post) == cardGroup) {
            ++counts[post.postGroup];
        }
    }
    std::vector<NetPostCnt> out;
    for (const auto& [group, count] : counts) {
        out.push_back({group, count});
    }
    return out;
}

// A page of ordinary posts holds as many as the client reads at a time; the card list as many card posts as
// the box shows.
template <class Reply>
std::string Page(Account& account, std::uint64_t after, bool cardGroup) {
    Reply reply;
    const std::size_t most =
        cardGroup ? NConstantsCS::Restriction::PostCardShowMaxCnt : NConstantsCS::Restriction::ReadPostCount;
    for (const NetPostInfo& post : account.social.posts) {
        if (IsCard(post) == cardGroup && post.postSeq > after && reply.postList.size() < most) {
            reply.postList.push_back(post);
        }
    }
    reply.postCnt = Counts(account, cardGroup);
    return Answer(reply);
}

// The posts of those numbers in the box, all of the kind wanted; none when one is missing or of another kind.
std::optional<std::vector<NetPostInfo>> Held(const Account& account, const std::vector<std::uint64_t>& seqs,
                                             bool card, C& code) {
    std::vector<NetPostInfo> found;
    if (seqs.empty() || std::set<std::uint64_t>(seqs.begin(), seqs.end()).size() != seqs.size()) {
        code = C::ERROR_POST_IS_NOT_EXIST;
        return std::nullopt;
    }
    for (std::uint64_t seq : seqs) {
        auto post = std::find_if(account.social.posts.begin(), account.social.posts.end(),
                                 [seq](const NetPostInfo& p) { return p.postSeq == seq; });
        if (post == account.social.posts.end()) {
            code = C::ERROR_POST_IS_NOT_EXIST;
            return std::nullopt;
        }
        if (IsCard(*post) != card || post->postGroup == static_cast<std::uint8_t>(POST_GROUP::LOTTERY)) {
            code = C::ERROR_POST_CAN_NOT_RECEIVE;
            return std::nullopt;
        }
        found.push_back(*post);
    }
    return found;
}

// How many posts of the kind the box holds.
std::size_t CountHeld(const Account& account, bool cardGroup) {
    return static_cast<std::size_t>(
        std::count_if(account.social.posts.begin(), account.social.posts.end(),
                      [cardGroup](const NetPostInfo& post) { return IsCard(post) == cardGroup; }));
}

void Remove(Account& account, const std::vector<std::uint64_t>& seqs) {
    std::erase_if(account.social.posts, [&](const NetPostInfo& post) {
        return std::find(seqs.begin(), seqs.end(), post.postSeq) != seqs.end();
    });
}

void Grant(const AccountStore& store, Account& account, const NetPostInfo& post,
           std::vector<NetRewardData>& granted) {
    if (!post.package || post.package->RewardCount == 0) {
        return;
    }
    StageReward entry;
    entry.reposit = post.package->RewardReposit == NRewardReposit::Card_Post ? NRewardReposit::CardInven
                                                                             : post.package->RewardReposit;
    entry.index = post.package->RewardIndex;
    entry.count = post.package->RewardCount;
    RewardGrants::File(store, account, entry, NRewardWay::Post, granted);
}

std::string GetPostList(AccountStore&, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GetPostListRecords::Request>(json);
    return Page<WebPacket::GetPostListRecords::Response>(account, request.lastPostSeq, false);
}

std::string GetPostCardList(AccountStore&, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GetPostCardListRecords::Request>(json);
    return Page<WebPacket::GetPostCardListRecords::Response>(account, request.lastPostSeq, true);
}

std::string PostTake(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::PostTakeRecords::Request>(json);
    C code = C::OK;
    const std::optional<std::vector<NetPostInfo>> posts = Held(account, request.postSeqList, false, code);
    if (!posts) {
        return Code(code);
    }
    WebPacket::PostTakeRecords::Response reply;
    for (const NetPostInfo& post : *posts) {
        // A post whose wealth its store cannot hold whole stays in the box, left out of the posts taken, as
        // the box's own take holds such posts back (the client then tells the player the store is full).
        if (post.package &&
            !RewardGrants::WealthFits(account, post.package->RewardReposit, post.package->RewardCount)) {
            continue;
        }
        Grant(store, account, post, reply.packages);
        reply.takeSeqList.push_back(post.postSeq);
    }
    Remove(account, reply.takeSeqList);
    reply.postCnt = Counts(account, false);
    return Answer(reply);
}

// A lottery post: a choice box gives the player's pick, a random lottery one of its rows.
std::string PostTakeLottery(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::PostTakeLotteryRecords::Request>(json);
    auto post = std::find_if(account.social.posts.begin(), account.social.posts.end(),
                             [&](const NetPostInfo& p) { return p.postSeq == request.postSeq; });
    if (post == account.social.posts.end()) {
        return Code(C::ERROR_POST_IS_NOT_EXIST);
    }
    if (post->postGroup != static_cast<std::uint8_t>(POST_GROUP::LOTTERY) || !post->package) {
        return Code(C::ERROR_POST_CAN_NOT_RECEIVE);
    }
    // The choices: a choice box's are the rows its chance table lists (the table the choice dialog shows),
    // another lottery's its hero or item rows in arg1..arg3 (0: none).
    const ItemKinds::Kind* box =
        post->package->RewardReposit == NRewardReposit::ItemInven
            ? store.Kinds().Find(static_cast<std::uint32_t>(post->package->RewardIndex))
            : nullptr;
    const bool choiceBox = box && (box->IsHeroChoiceBox() || box->IsItemChoiceBox());
    std::vector<std::uint64_t> rows;
    if (choiceBox && !box->choices.empty()) {
        rows.assign(box->choices.begin(), box->choices.end());
    } else {
        for (std::uint64_t row : {post->arg1, post->arg2, post->arg3}) {
            if (row != 0) {
                rows.push_back(row);
            }
        }
    }
    // A choice box gives the row the player picked, which it must list; another lottery takes a row or its
    // place from 1, and draws one for a random opening.
    const auto named = std::find(rows.begin(), rows.end(), request.selectIndex);
    if (rows.empty() || (named == rows.end() && (choiceBox || request.selectIndex > rows.size()))) {
        return Code(C::ERROR_POST_XML_DATA_ERROR);
    }
    const std::size_t pick =
        named != rows.end() ? static_cast<std::size_t>(named - rows.begin())
        : request.selectIndex > 0
            ? request.selectIndex - 1
            : static_cast<std::size_t>(store.Drawing().Count(0, static_cast<std::uint32_t>(rows.size() - 1)));
    NetPostInfo drawn = *post;
    drawn.package->RewardIndex = static_cast<std::uint32_t>(rows[pick]);
    if (choiceBox) {
        // A box of heroes gives the chosen hero, not an item of that number; either box gives one.
        drawn.package->RewardReposit =
            box->IsHeroChoiceBox() ? NRewardReposit::CardInven : NRewardReposit::ItemInven;
        drawn.package->RewardCount = 1;
    }
    WebPacket::PostTakeLotteryRecords::Response reply;
    Grant(store, account, drawn, reply.packages);
    Remove(account, {drawn.postSeq});
    reply.postCnt = Counts(account, false);
    return Answer(reply);
}

std::string PostRead(AccountStore&, Account& account, const std::string& json) {
    // A body that does not read would mark no post and be answered OK as read.
    WebPacket::PostReadRecords::Request request;
    if (!handler::Read(json, request)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    for (const std::uint64_t seq : request.readPostList) {
        if (std::ranges::find(account.social.posts, seq, &NetPostInfo::postSeq) ==
            account.social.posts.end()) {
            return Code(C::ERROR_POST_IS_NOT_EXIST);
        }
    }
    for (NetPostInfo& post : account.social.posts) {
        if (std::find(request.readPostList.begin(), request.readPostList.end(), post.postSeq) !=
            request.readPostList.end()) {
            post.isRead = true;
        }
    }
    return Code(C::OK);
}

// A letter goes into the post box of a friend or a guild member, from this account.
std::string PostSend(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::PostSendRecords::Request>(json);
    const std::optional<std::uint64_t> friendNo = eng::NumberText::ParseUInt64(request.friend_seq);
    Account* friendAccount = friendNo ? store.FindByUserNo(*friendNo) : nullptr;
    if (!friendAccount) {
        return Code(C::ERROR_POST_NOT_FOUND_FRIEND);
    }
    if (friendAccount->userNo == account.userNo) {
        return Code(C::ERROR_POST_CAN_NOT_SEND_SELF);
    }
    // Letters go to a friend or to a member of the player's own guild, no one else.
    const std::uint64_t guild = GuildHandlers::GuildOf(store, account.userNo);
    if (account.social.friends.count(friendAccount->userNo) == 0 &&
        (guild == 0 || GuildHandlers::GuildOf(store, friendAccount->userNo) != guild)) {
        return Code(C::ERROR_POST_NOT_FOUND_FRIEND);
    }
    // A box that holds as many ordinary posts as it can show takes no more letters.
    if (!NPostRules::HasRoom(CountHeld(*friendAccount, false), 0)) {
        return Code(C::ERROR_POST_MAX);
    }
    if (const std::optional<C> refused = store.Texts().Refusal(
            NPlayerTextKind::Letter, request.post_text,
            {C::ERROR_POST_TEXT_TOO_LONG, C::ERROR_POST_TEXT_TOO_LONG, C::ERROR_POST_TEXT_INCLUDE_SLANG})) {
        return Code(*refused);
    }
    NetPostInfo letter;
    letter.postGroup = static_cast<std::uint8_t>(POST_GROUP::LETTER);
    letter.senderSeq = account.userNo;
    letter.senderNickname = account.nickName;
    // A forbidden word the sender's client let through is starred here.
    letter.message = store.Texts().Starred(NPlayerTextKind::Letter, request.post_text);
    AccountStore::AddPost(*friendAccount, std::move(letter));
    return Code(C::OK);
}

std::string PostCardTake(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::PostCardTakeRecords::Request>(json);
    C code = C::OK;
    const std::optional<std::vector<NetPostInfo>> posts = Held(account, request.postSeqList, true, code);
    if (!posts) {
        return Code(code);
    }
    WebPacket::PostCardTakeRecords::Response reply;
    for (const NetPostInfo& post : *posts) {
        Grant(store, account, post, reply.packages);
        reply.takeSeqList.push_back(post.postSeq);
    }
    Remove(account, reply.takeSeqList);
    reply.postCnt = Counts(account, true);
    return Answer(reply);
}

std::string PostCardSell(AccountStore&, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::PostCardSellRecords::Request>(json);
    C code = C::OK;
    const std::optional<std::vector<NetPostInfo>> posts = Held(account, request.postSeqList, true, code);
    if (!posts) {
        return Code(code);
    }
    RewardGrants::AddWealth(account.userInfo.gold, NRewardReposit::GoldInven,
                            static_cast<std::uint64_t>(PostHandlers::kCardSellGold) * posts->size());
    Remove(account, request.postSeqList);
    WebPacket::PostCardSellRecords::Response reply;
    reply.total_gold = static_cast<std::uint32_t>(account.userInfo.gold);
    reply.postCnt = Counts(account, true);
    return Answer(reply);
}

}  // namespace

const std::map<std::string, PostHandlers::Handler>& PostHandlers::Table() {
    static const std::map<std::string, Handler> table = {
        {"GetPostList", GetPostList},   {"GetPostCardList", GetPostCardList},
        {"PostTake", PostTake},         {"PostTakeLottery", PostTakeLottery},
        {"PostRead", PostRead},         {"PostSend", PostSend},
        {"PostCardTake", PostCardTake}, {"PostCardSell", PostCardSell},
    };
    return table;
}

std::optional<std::string> PostHandlers::Answer(AccountStore& store, const std::string& packet,
                                                const std::string& requestJson) {
    return AchievementHandlers::WithChanges(store, requestJson,
                                            handler::AnswerSignedIn(Table(), store, packet, requestJson));
}

}  // namespace testing_gameserver

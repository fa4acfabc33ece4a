// The stand-in's transcendence and compose follow the rules the client's screens check: stones are the grade
// gap, gold 100000 + 50000 per step or the compose price of the owner's grade, a retry for 100 or 150
// diamonds; a refused step names its reason and changes nothing.
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/net/packets/heroes/WebPacketCardCompose.h"
#include "client/net/packets/heroes/WebPacketCardComposeRetry.h"
#include "client/net/packets/heroes/WebPacketCardTranscendence2.h"
#include "client/wire/ResponsePacketHeader.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/AchievementRules.h"
#include "testing/gameserver/ComposeRules.h"
#include "testing/gameserver/TranscendRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::CardGroups;
using testing_gameserver::ComposeRules;
using testing_gameserver::ItemKinds;
using testing_gameserver::TranscendRules;
using C = WebResultCode;

// Drives the transcendence and compose handlers directly: a request is encoded to JSON, handed
// over together with the fixture's store and account, and the decoded reply is judged by its
// result code. The store supplies the card and item tables, while heroes, gold, diamonds and item
// stacks live in one account held by the fixture itself. One test follows successful transcendence
// steps, one plays a table of refusals, and one follows a compose with its retries and its ticket.
// Refusals are checked by encoding the account before and after and comparing the texts.
constexpr std::uint32_t kGradeRulesStone = 5032;
constexpr std::uint32_t kGradeRulesTicket = 5033;
// The hero Transcend always sends as its base. The test of the maximum step and the one below the
// cap prepare their state on this same hero.
constexpr std::uint64_t kGradeRulesOwner = 1;
constexpr std::uint32_t kGradeRulesHeroesGot = 9001;

// Rows: 601 grade 6 (family 60), 431 grade 4 and 631 grade 6 of the transcend material family. The owner 1
// and the spares 3 and 4 are of row 601, the material 2 of row 431; all at level 30 and +5. Stones in
// stacks of 3 (700) and 1 (701), one free compose ticket (710).
class GradeRulesTest : public ::testing::Test {
public:
    // Also called by hand from the tests, as a full reset of the account: the refusal table does
    // so before each case, so that neither a case's preparation nor a successful compose carries
    // over to the next.
    void SetUp() override {
        // Rows 431 and 631 are filed under the material family's own constant, so they suit an
        // owner of family 60. The grade alone then decides the stones: owner 6 less material 4
        // makes 2.
        const auto family = static_cast<std::uint32_t>(
            NConstantsCS::CardTranscendenceDefine::CARD_TRANSCENDENCE_MATERIAL_GROUP_INDEX);
        CardGroups rows;
        rows.Add(601, 60, 6);
        rows.Add(431, family, 4);
        rows.Add(631, family, 6);
        m_Store.SetCardGroups(rows);
        ItemKinds kinds;
        kinds.Add(kGradeRulesStone, {NItemType::TranscendenceStone, 0, 0});
        kinds.Add(kGradeRulesTicket, {NItemType::RebornTicket, 0, 0});
        m_Store.SetItemKinds(std::move(kinds));
        // Starts from an empty account, so that locks, troops, training marks and the title hero
        // set by an earlier case are gone before the values below are filled in.
        m_Account = {};
        m_Account.heroes = {Hero(kGradeRulesOwner, 601), Hero(2, 431), Hero(3, 601), Hero(4, 601)};
        m_Account.modes.items = {Item(700, kGradeRulesStone, 3), Item(701, kGradeRulesStone, 1),
                                 Item(710, kGradeRulesTicket, 1)};
        m_Account.userInfo.gold = 1000000;
        // Enough for one grade-6 retry at 150 but not for a second: 200 - 150 leaves 50. The last
        // retry of the compose test rests on this.
        m_Account.userInfo.diamond = 200;
    }
    // The experience and the enhance points are both reckoned for grade 6, whatever the row, so
    // the grade-4 material 431 carries them as well. Tests that need a hero below level 30 or +5
    // set the field to 0 afterwards.
    static NetCardInfo Hero(std::uint64_t seq, std::uint32_t index) {
        NetCardInfo hero(static_cast<int>(index));
        hero.card_seq = seq;
        hero.card_exp = static_cast<std::uint32_t>(NDataManager::GetCardLevelExp(30, 6));
        hero.card_enhance_point = NCardData::Enhance2EnhancePoint(6, 5);
        return hero;
    }
    static NetItemInfo Item(std::uint64_t seq, std::uint32_t index, std::uint32_t count) {
        NetItemInfo item;
        item.item_seq = seq;
        item.item_index = index;
        item.item_count = count;
        return item;
    }
    // Gives a pointer into the account's hero vector, or null when the hero is not held. A compose
    // or a transcendence adds or removes heroes, so look the hero up again afterwards instead of
    // keeping the pointer.
    NetCardInfo* Find(std::uint64_t seq) {
        for (NetCardInfo& hero : m_Account.heroes) {
            if (hero.card_seq == seq) {
                return &hero;
            }
        }
        return nullptr;
    }
    // Encodes the account alone, with empty shared data. The comparisons made with it therefore
    // cover heroes, items, money and modes of this account, and say nothing of what the store
    // keeps outside it.
    std::string Text() const { return testing_gameserver::AccountFile::Encode({m_Account}, {}); }
    // Reads just the common header, which is enough for an answer to a body that could not be
    // read. It serves the cases that bypass Transcend and Compose to send broken JSON.
    static C CodeOf(const std::string& answer) {
        ResponsePacketHeader header;
        EXPECT_TRUE(eng::JsonCodec::Decode(answer, header)) << answer;
        return header.ret_code;
    }
    // The stones are pairs of item sequence and count, taken by stack and not by item row. The
    // whole reply is copied to out on refusals too, so a caller should check the returned code
    // before trusting its fields.
    C Transcend(std::uint64_t material, std::vector<NetUseMaterial> stones,
                WebPacket::CardTranscendence2Records::Response* out = nullptr) {
        WebPacket::CardTranscendence2Records::Request request;
        request.base_card_seq = kGradeRulesOwner;
        request.material_card_seq = material;
        request.material_item = std::move(stones);
        WebPacket::CardTranscendence2Records::Response reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(
            TranscendRules::CardTranscendence2(m_Store, m_Account, eng::JsonCodec::Encode(request)), reply));
        if (out) {
            *out = reply;
        }
        return reply.ret_code;
    }
    // The owner is a parameter here, unlike in Transcend, since composing uses up both heroes. A
    // ticket of nullopt means the compose is paid in gold.
    C Compose(std::uint64_t owner, std::uint64_t material, std::optional<NetUseMaterial> ticket,
              WebPacket::CardComposeRecords::Response* out = nullptr) {
        WebPacket::CardComposeRecords::Request request;
        request.base_card_seq = owner;
        request.material_card_seq = material;
        request.freeitem = ticket;
        WebPacket::CardComposeRecords::Response reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(
            ComposeRules::CardCompose(m_Store, m_Account, eng::JsonCodec::Encode(request)), reply));
        if (out) {
            *out = reply;
        }
        return reply.ret_code;
    }
    // Sends both the sequence and the row of the hero. The handler is expected to match the two
    // against the last compose result, so a changed card_index is enough to have the retry
    // refused.
    C Retry(const NetCardInfo& hero) {
        WebPacket::CardComposeRetryRecords::Request request;
        request.cardSeq = hero.card_seq;
        request.cardIndex = hero.card_index;
        WebPacket::CardComposeRetryRecords::Response reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(
            ComposeRules::CardComposeRetry(m_Store, m_Account, eng::JsonCodec::Encode(request)), reply));
        return reply.ret_code;
    }

    // Holds the tables the rules look up. The account under test is not registered in it and is
    // passed to the handlers separately.
    AccountStore m_Store;
    AccountStore::Account m_Account;
};

TEST_F(GradeRulesTest, ATranscendenceTakesTheMaterialTheGradeGapInStonesAndTheStepsGold) {
    WebPacket::CardTranscendence2Records::Response reply;
    // Grade 6 against grade 4 needs 2 stones, here collected from two stacks: 701 goes from 1 to 0
    // and is removed, 700 goes from 3 to 2. The stacks left are 700 and the ticket 710.
    ASSERT_EQ(Transcend(2, {{701, 1}, {700, 1}}, &reply), C::OK);
    EXPECT_EQ(reply.card_transcendence, 1);
    EXPECT_EQ(reply.po_gold, 900000u) << "100000 for the first step";
    EXPECT_FALSE(Find(2));
    ASSERT_EQ(m_Account.modes.items.size(), 2u) << "the stack of 1 used up";
    EXPECT_EQ(m_Account.modes.items[0].item_count, 2u);
    // The next step, at the new cap of 32, costs 50000 more; a grade-6 copy of the owner's family needs no
    // stones.
    EXPECT_EQ(Transcend(3, {}), C::ERROR_CARD_TRANSCENDENCE_CONDITION) << "below the cap of 32";
    // Hero 1 still has the experience of level 30. The first step raised its cap to 32, so it has
    // to be brought to that level before another step is accepted.
    Find(kGradeRulesOwner)->card_exp =
        static_cast<std::uint32_t>(NDataManager::GetTranscendenceCardLevelExp(32, 6));
    ASSERT_EQ(Transcend(3, {}, &reply), C::OK);
    // The second step costs 100000 + 50000, so 900000 becomes 750000.
    EXPECT_EQ(reply.po_gold, 750000u);
}

TEST_F(GradeRulesTest, ARefusedTranscendenceOrComposeNamesItsReasonAndChangesNothing) {
    struct Case {
        const char* name;
        // Runs before the account is encoded, so what it alters belongs to the starting state and
        // is not mistaken for a change made by the refused request.
        std::function<void(GradeRulesTest&)> prepare;
        std::function<C(GradeRulesTest&)> post;
        C expected;
    };
    const Case cases[] = {
        {"transcend short of gold", [](GradeRulesTest& t) { t.m_Account.userInfo.gold = 99999; },
         [](GradeRulesTest& t) { return t.Transcend(3, {}); }, C::ERROR_NOT_ENOUGH_GOLD},
        {"transcend one stone short", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) {
             // One stone is held and offered where the gap asks for 2, so the total is what falls
             // short.
             return t.Transcend(2, {{701, 1}});
         },
         C::ERROR_NOT_ENOUGH_MATERIAL},
        {"transcend more stones than the stack holds", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) {
             // The count of 2 equals the gap, but stack 701 holds 1. The refusal comes from the
             // stack, not from the total.
             return t.Transcend(2, {{701, 2}});
         },
         C::ERROR_NOT_ENOUGH_MATERIAL},
        {"transcend a locked material", [](GradeRulesTest& t) { t.Find(3)->is_lock = 1; },
         [](GradeRulesTest& t) { return t.Transcend(3, {}); }, C::ERROR_CARD_IS_LOCK},
        {"transcend a material in a troop",
         [](GradeRulesTest& t) {
             t.Find(3)->card_troop_info =
                 std::vector<NetCardTroopInfo>{{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1}};
         },
         [](GradeRulesTest& t) { return t.Transcend(3, {}); }, C::ERROR_CARD_IS_TROOP},
        {"transcend a body that does not read", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) {
             // An unclosed array is not valid JSON, so the handler answers with its packet error
             // before there is any hero to look for.
             return t.CodeOf(TranscendRules::CardTranscendence2(t.m_Store, t.m_Account, "[1"));
         },
         C::ERROR_CARD_TRANSCENDENCE_PACKET},
        {"transcend an owner not held",
         [](GradeRulesTest& t) { t.m_Account.heroes.erase(t.m_Account.heroes.begin()); },
         [](GradeRulesTest& t) { return t.Transcend(3, {}); },
         C::ERROR_CARD_TRANSCENDENCE_NOT_EXSITS_BASE_CARD},
        {"transcend a material not held", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) { return t.Transcend(99, {}); },
         C::ERROR_CARD_TRANSCENDENCE_NOT_EXSITS_MATERIAL_CARD},
        {"transcend the owner with itself", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) { return t.Transcend(kGradeRulesOwner, {}); }, C::ERROR_WRONG_MATERIAL_INFO},
        {"transcend the title hero", [](GradeRulesTest& t) { t.m_Account.masterCardSeq = 3; },
         [](GradeRulesTest& t) { return t.Transcend(3, {}); }, C::ERROR_ENHANCE_INVALID_MASTER_CARD},
        {"transcend a material in training", [](GradeRulesTest& t) { t.Find(3)->card_guild_training = 1; },
         [](GradeRulesTest& t) { return t.Transcend(3, {}); }, C::ERROR_CARD_IS_TRAINING},
        {"transcend an owner below its level cap",
         [](GradeRulesTest& t) { t.Find(kGradeRulesOwner)->card_exp = 0; },
         [](GradeRulesTest& t) { return t.Transcend(3, {}); }, C::ERROR_CARD_TRANSCENDENCE_CONDITION},
        {"transcend an owner at the last step",
         [](GradeRulesTest& t) {
             t.Find(kGradeRulesOwner)->card_transcendence =
                 NConstantsCS::CardTranscendenceDefine::CARD_TRANSCENDENCE_MAX_LEVEL;
         },
         [](GradeRulesTest& t) { return t.Transcend(3, {}); }, C::ERROR_CARD_TRANSCENDENCE_CONDITION},
        {"transcend a material of another family",
         [](GradeRulesTest& t) { t.m_Account.heroes.push_back(Hero(5, 999)); },
         [](GradeRulesTest& t) { return t.Transcend(5, {}); }, C::ERROR_CARD_TRANSCENDENCE_SELECT_CARD},
        {"transcend with a ticket for a stone", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) {
             // One ticket is also too few for the gap of 2, yet the answer is the wrong-material
             // code: the kind of the item is judged ahead of the amount.
             return t.Transcend(2, {{710, 1}});
         },
         C::ERROR_WRONG_MATERIAL_INFO},
        {"transcend with a stone named twice", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) {
             // The two entries add up to the 2 stones needed and stack 700 holds 3. Naming the
             // same stack twice is the one rule broken.
             return t.Transcend(2, {{700, 1}, {700, 1}});
         },
         C::ERROR_WRONG_MATERIAL_INFO},
        {"transcend with a stone not held", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) {
             return t.Transcend(2, {{799, 2}});
         },
         C::ERROR_WRONG_MATERIAL_INFO},
        {"transcend with more stones than the gap", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) {
             // The stack does hold 3, but the gap is 2; a surplus is refused instead of being
             // trimmed or swallowed.
             return t.Transcend(2, {{700, 3}});
         },
         C::ERROR_WRONG_MATERIAL_INFO},
        {"compose short of gold", [](GradeRulesTest& t) { t.m_Account.userInfo.gold = 649999; },
         [](GradeRulesTest& t) { return t.Compose(3, 4, std::nullopt); }, C::ERROR_NOT_ENOUGH_GOLD},
        {"compose a locked material", [](GradeRulesTest& t) { t.Find(4)->is_lock = 1; },
         [](GradeRulesTest& t) { return t.Compose(3, 4, std::nullopt); }, C::ERROR_CARD_IS_LOCK},
        {"compose an owner in a troop",
         [](GradeRulesTest& t) {
             t.Find(3)->card_troop_info =
                 std::vector<NetCardTroopInfo>{{TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 1}};
         },
         [](GradeRulesTest& t) { return t.Compose(3, 4, std::nullopt); }, C::ERROR_CARD_IS_TROOP},
        {"compose heroes of two grades", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) { return t.Compose(3, 2, std::nullopt); }, C::ERROR_COMPOSE_INVALID_CARD},
        {"compose with a stone as ticket", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) {
             // Item 700 is held in sufficient number, so the refusal is about its kind: a
             // transcendence stone does not pay for a compose.
             return t.Compose(3, 4, NetUseMaterial{700, 1});
         },
         C::ERROR_CARD_COMPOSE_FREE_ITEM_TYPE},
        {"compose a body that does not read", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) { return t.CodeOf(ComposeRules::CardCompose(t.m_Store, t.m_Account, "[1")); },
         C::ERROR_CARD_COMPOSE_PACKET},
        {"compose an owner not held", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) { return t.Compose(99, 4, std::nullopt); },
         C::ERROR_CARD_COMPOSE_NOT_EXSITS_BASE_CARD},
        {"compose a material not held", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) { return t.Compose(3, 99, std::nullopt); },
         C::ERROR_CARD_COMPOSE_NOT_EXSITS_MATERIAL_CARD},
        {"compose a hero with itself", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) { return t.Compose(3, 3, std::nullopt); }, C::ERROR_WRONG_MATERIAL_INFO},
        {"compose the title hero", [](GradeRulesTest& t) { t.m_Account.masterCardSeq = 4; },
         [](GradeRulesTest& t) { return t.Compose(3, 4, std::nullopt); },
         C::ERROR_ENHANCE_INVALID_MASTER_CARD},
        {"compose a hero in training", [](GradeRulesTest& t) { t.Find(4)->card_guild_training = 1; },
         [](GradeRulesTest& t) { return t.Compose(3, 4, std::nullopt); }, C::ERROR_CARD_IS_TRAINING},
        {"compose a material below +5", [](GradeRulesTest& t) { t.Find(4)->card_enhance_point = 0; },
         [](GradeRulesTest& t) { return t.Compose(3, 4, std::nullopt); }, C::ERROR_COMPOSE_INVALID_CARD},
        {"compose an owner below level 30", [](GradeRulesTest& t) { t.Find(3)->card_exp = 0; },
         [](GradeRulesTest& t) { return t.Compose(3, 4, std::nullopt); }, C::ERROR_COMPOSE_INVALID_CARD},
        {"compose with a ticket not held", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) {
             return t.Compose(3, 4, NetUseMaterial{799, 1});
         },
         C::ERROR_CARD_COMPOSE_FREE_ITEM_TYPE},
        {"compose with two tickets", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) {
             // The account holds one ticket and a compose takes one. Asking for 2 is answered as
             // wrong material, not as a missing ticket.
             return t.Compose(3, 4, NetUseMaterial{710, 2});
         },
         C::ERROR_WRONG_MATERIAL_INFO},
        {"retry a hero of another row",
         [](GradeRulesTest& t) { ASSERT_EQ(t.Compose(3, 4, std::nullopt), C::OK); },
         [](GradeRulesTest& t) {
             // Takes a copy of the hero the prepared compose has just made, which stands last in
             // the list. The sequence stays right and only the row is moved by one, so the check
             // of the row is what refuses the retry.
             NetCardInfo other = t.m_Account.heroes.back();
             other.card_index += 1;
             return t.Retry(other);
         },
         C::ERROR_COMPOSE_RETRY_WRONG_COMMAND},
        {"retry with no compose made", [](GradeRulesTest&) {},
         [](GradeRulesTest& t) { return t.Retry(*t.Find(kGradeRulesOwner)); },
         C::ERROR_COMPOSE_RETRY_WRONG_COMMAND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: reset, prepare, encode, then send. Encoding any earlier would count
        // the preparation as a change, and without the reset a case would inherit the locks and
        // missing heroes of those before it.
        SetUp();
        c.prepare(*this);
        const std::string before = Text();
        EXPECT_EQ(c.post(*this), c.expected);
        EXPECT_EQ(Text(), before);
    }
}

// A grade-6 compose costs 650000 gold and its retry 150 diamonds; a ticket pays instead of the gold. Only
// the last result may be retried, and a retry short of diamonds changes nothing. The hero each one makes is
// a hero got, as the achievements count it.
TEST_F(GradeRulesTest, AComposeMakesAHeroOfTheNextGradeWhoseRetryCostsByTheOwnersGrade) {
    // One achievement that counts heroes got, set here so that the compose and its retry can both
    // be seen to raise it, to 1 and then to 2.
    testing_gameserver::AchievementRules rules;
    rules.Add({kGradeRulesHeroesGot, {{"Hero_Get", "Count", {}, 5}}});
    m_Store.SetAchievementRules(rules);
    WebPacket::CardComposeRecords::Response reply;
    ASSERT_EQ(Compose(3, 4, std::nullopt, &reply), C::OK);
    EXPECT_EQ(m_Account.modes.achievements[kGradeRulesHeroesGot].count, 1u);
    // 1000000 less the grade-6 price of 650000.
    EXPECT_EQ(reply.after_gold, 350000u);
    EXPECT_FALSE(Find(3));
    EXPECT_FALSE(Find(4));
    ASSERT_TRUE(reply.result_card_info);
    ASSERT_TRUE(Find(reply.result_card_info->card_seq));
    // Kept as a copy, because the retry below removes this hero from the account and a reference
    // into the vector would no longer name it.
    const NetCardInfo made = *Find(reply.result_card_info->card_seq);
    // The owner is of grade 6 and so is the result; the fixture's rows go no higher than that.
    EXPECT_EQ(m_Store.Groups().GradeOf(made.card_index), 6u);
    EXPECT_EQ(Retry(*Find(kGradeRulesOwner)), C::ERROR_COMPOSE_RETRY_WRONG_COMMAND) << "not the last result";
    ASSERT_EQ(Retry(made), C::OK);
    // 200 diamonds less the 150 of a grade-6 retry. The 50 left make the next retry fail for its
    // price.
    EXPECT_EQ(m_Account.userInfo.diamond, 50u);
    EXPECT_EQ(m_Account.modes.achievements[kGradeRulesHeroesGot].count, 2u);
    EXPECT_FALSE(Find(made.card_seq));
    const std::string before = Text();
    // The first retry put its own hero last in the list, and that hero is now the last result. It
    // passes the check of what may be retried, and the refusal is for the 50 diamonds alone.
    EXPECT_EQ(Retry(m_Account.heroes.back()), C::ERROR_NOT_ENOUGH_DIAMOND);
    EXPECT_EQ(Text(), before);

    SetUp();
    // Leaves out the grade-4 material 2, which this compose does not use. Gold, items and diamonds
    // are back at their starting values from the reset.
    m_Account.heroes = {Hero(kGradeRulesOwner, 601), Hero(3, 601), Hero(4, 601)};
    ASSERT_EQ(Compose(3, 4, NetUseMaterial{710, 1}, &reply), C::OK);
    EXPECT_EQ(reply.after_gold, 1000000u) << "the ticket pays";
    // Ticket 710 was a stack of 1 and is gone; the two stone stacks remain.
    EXPECT_EQ(m_Account.modes.items.size(), 2u);
}

}  // namespace

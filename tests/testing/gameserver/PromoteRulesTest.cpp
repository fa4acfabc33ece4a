// The stand-in's promotion follows the rules the promote screen shows: a Core material of the owner's grade
// and of its element or Super, 1000 + g^(g-2) x 1100 gold, an owner at level 30 with enhance step 5, and
// one keep ticket per transcendence step on the ticket road; a refusal names its reason and changes nothing.
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/net/packets/heroes/WebPacketCardPromote.h"
#include "client/wire/ResponsePacketHeader.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/GrowthHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::CardGroups;
using testing_gameserver::GrowthHandlers;
using C = WebResultCode;

constexpr std::uint64_t kOwner = 1;
constexpr std::uint32_t kOwnerRow = 401;
constexpr std::uint32_t kPromotedRow = 501;
constexpr std::uint32_t kKeepTicket = 5031;
constexpr std::uint32_t kGradeFourPrice = 18600;  // 1000 + 4^2 x 1100

// Rows: the owner's 401 (a grade-4 water mage promoting into 501); Core heroes 402 (water), 403 (Super) and
// 404 (fire) of grade 4 and 301 (water) of grade 3; 405 a grade-4 water warrior. The owner 1 stands at level
// 30 with enhance step 5; heroes 2-6 are of rows 402, 403, 404, 301 and 405. Two stacks of keep tickets
// (1 and 2).
class PromoteRulesTest : public ::testing::Test {
public:
    // Some tests call this again by hand to start over, so it has to rebuild the whole state and
    // may not rely on a new fixture.
    void SetUp() override {
        CardGroups rows;
        const struct {
            std::uint32_t index;
            std::uint32_t grade;
            NJobType job;
            NAttribute attribute;
        } table[] = {
            {kOwnerRow, 4, NJobType::Mage, NAttribute::Water},
            {kPromotedRow, 5, NJobType::Mage, NAttribute::Water},
            {402, 4, NJobType::Core, NAttribute::Water},
            {403, 4, NJobType::Core, NAttribute::Super},
            {404, 4, NJobType::Core, NAttribute::Fire},
            {301, 3, NJobType::Core, NAttribute::Water},
            {405, 4, NJobType::Warrior, NAttribute::Water},
        };
        for (const auto& row : table) {
            // Each row is put in a family of its own number, so no two rows here share a family.
            rows.Add(row.index, row.index, row.grade);
            CardGroups::Traits traits;
            traits.job = row.job;
            traits.attribute = row.attribute;
            // A promoteRow of 0 means the row promotes to none. Row 401 alone has a target, which
            // is what lets the last refusal spoil the owner just by moving it to row 405.
            traits.promoteRow = row.index == kOwnerRow ? kPromotedRow : 0;
            rows.SetTraits(row.index, traits);
        }
        m_Store.SetCardGroups(rows);
        testing_gameserver::ItemKinds kinds;
        // The kind is what makes row 5031 a keep ticket for the store.
        kinds.Add(kKeepTicket, {NItemType::TranscendenceKeep});
        m_Store.SetItemKinds(kinds);
        m_Account = {};
        NetCardInfo owner(kOwnerRow);
        owner.card_seq = kOwner;
        // The experience is computed from the level for a grade-4 hero, so the owner sits at level
        // 30, the lowest that may promote.
        owner.card_exp = static_cast<std::uint32_t>(NDataManager::GetCardLevelExp(30, 4));
        // Grade 4 and step 5, turned into points. Like the level, this is the least that passes.
        owner.card_enhance_point = NCardData::Enhance2EnhancePoint(4, 5);
        m_Account.heroes.push_back(owner);
        std::uint64_t seq = 2;
        // The order of this list decides the sequence numbers 2 to 6 that the tests use to name
        // their materials. Add new rows at the end, or the existing cases will point at other
        // heroes.
        for (std::uint32_t row : {402u, 403u, 404u, 301u, 405u}) {
            NetCardInfo hero(row);
            hero.card_seq = seq++;
            m_Account.heroes.push_back(hero);
        }
        // Three tickets in two stacks, enough for three steps only if both stacks are used up.
        m_Account.modes.items = {Ticket(71, 1), Ticket(72, 2)};
        // Exactly the price: a success must leave 0, and taking away one gold is enough for a
        // refusal.
        m_Account.userInfo.gold = kGradeFourPrice;
    }
    static NetItemInfo Ticket(std::uint64_t seq, std::uint32_t count) {
        NetItemInfo item;
        item.item_seq = seq;
        item.item_index = kKeepTicket;
        item.item_count = count;
        return item;
    }
    // Searches by sequence number because a promotion removes its material and shifts the
    // positions. The reference holds until the list of heroes changes. A missing hero throws,
    // which fails the test instead of handing back a wrong one.
    NetCardInfo& Hero(std::uint64_t seq) {
        for (NetCardInfo& hero : m_Account.heroes) {
            if (hero.card_seq == seq) {
                return hero;
            }
        }
        throw std::out_of_range("no hero");
    }
    // For asking whether a hero is gone, where Hero would throw.
    bool Has(std::uint64_t seq) const {
        return std::any_of(m_Account.heroes.begin(), m_Account.heroes.end(),
                           [seq](const NetCardInfo& hero) { return hero.card_seq == seq; });
    }
    // Sends one promotion of the owner through the real codec both ways and checks the code. No
    // ticket list means the gold road, a list means the ticket road. It uses EXPECT because
    // gtest's ASSERT macros can't be used in a function that returns a value.
    WebPacket::CardPromoteRecords::Response Promote(std::uint64_t material,
                                                    std::optional<std::vector<NetUseMaterial>> tickets,
                                                    C expected) {
        WebPacket::CardPromoteRecords::Request request;
        request.card_seq = kOwner;
        request.mat_card_seq = material;
        request.keepitem_list = std::move(tickets);
        WebPacket::CardPromoteRecords::Response reply;
        // Looking the handler up with at() throws if the packet isn't registered, so a missing
        // handler can't pass for a refusal.
        EXPECT_TRUE(eng::JsonCodec::Decode(GrowthHandlers::HeroTable().at("CardPromote")(
                                               m_Store, m_Account, eng::JsonCodec::Encode(request)),
                                           reply));
        EXPECT_EQ(reply.ret_code, expected);
        return reply;
    }
    // Everything a refusal must leave as it was.
    std::string Picture() const {
        // Gold, then the heroes, then the items, each in the order held, so even a reordering
        // changes the text. If promotion starts to touch other state, that state has to be added
        // here for the refusal test to notice.
        std::string text = std::to_string(m_Account.userInfo.gold) + ";";
        for (const NetCardInfo& hero : m_Account.heroes) {
            text += eng::JsonCodec::Encode(hero);
        }
        for (const NetItemInfo& item : m_Account.modes.items) {
            text += eng::JsonCodec::Encode(item);
        }
        return text;
    }

    AccountStore m_Store;
    AccountStore::Account m_Account;
};

TEST_F(PromoteRulesTest, APromotionTakesTheCoreMaterialAndTheGoldOfTheOwnersGrade) {
    for (const std::uint64_t material : {std::uint64_t{2}, std::uint64_t{3}}) {
        SCOPED_TRACE(material == 2 ? "a Core of the owner's element" : "a Super Core");
        // The first pass uses up the gold and its material and turns the owner into row 501, so
        // the second needs a new account.
        SetUp();
        // Starts above 0, otherwise the loss of the steps on the gold road could not be seen.
        Hero(kOwner).card_transcendence = 2;
        const auto reply = Promote(material, std::nullopt, C::OK);
        EXPECT_EQ(reply.after_gold, 0u) << "gold exactly the price passes";
        EXPECT_EQ(m_Account.userInfo.gold, 0u);
        // Stops here if the reply has no card, since the next line reads through it.
        ASSERT_TRUE(reply.promote_card);
        EXPECT_EQ(reply.promote_card->card_index, kPromotedRow);
        EXPECT_EQ(Hero(kOwner).card_index, kPromotedRow);
        EXPECT_EQ(Hero(kOwner).card_promotion, 1);
        EXPECT_EQ(Hero(kOwner).card_transcendence, 0) << "the gold road gives the steps up";
        EXPECT_FALSE(Has(material));
        // The account holds keep tickets, but none were offered, so both stacks stay.
        EXPECT_EQ(m_Account.modes.items.size(), 2u);
    }
}

TEST_F(PromoteRulesTest, TheTicketRoadPaysAKeepTicketPerStepAndKeepsTheSteps) {
    Hero(kOwner).card_transcendence = 3;
    // Three steps cost three tickets: 1 from stack 71 and 2 from stack 72.
    const auto reply = Promote(2, std::vector<NetUseMaterial>{{71, 1}, {72, 2}}, C::OK);
    ASSERT_TRUE(reply.promote_card);
    EXPECT_EQ(reply.promote_card->card_transcendence, 3);
    EXPECT_EQ(Hero(kOwner).card_transcendence, 3);
    // A stack that reaches 0 leaves the list and doesn't stay behind with an empty count.
    EXPECT_TRUE(m_Account.modes.items.empty()) << "both stacks used up";
}

TEST_F(PromoteRulesTest, ARefusedPromotionNamesItsReasonAndChangesNothing) {
    using Tickets = std::optional<std::vector<NetUseMaterial>>;
    struct Case {
        const char* name;
        // Spoils the account after SetUp and before the picture is taken.
        std::function<void(PromoteRulesTest&)> arrange;
        std::uint64_t material;
        // Empty for the gold road. A case that lists tickets takes the ticket road.
        Tickets tickets;
        C code;
    };
    // Each case breaks one rule of a promotion that would otherwise pass. The ticket cases need an
    // exact sum from stacks really held: stack 71 holds 1, so naming it twice sums to 2 for two
    // steps but can't be paid, and 2 tickets for one step are refused as well. Hero 4 has the
    // wrong element, hero 5 the wrong grade and hero 6 the wrong job. Erasing the first hero
    // removes the owner, who was added first.
    const Case cases[] = {
        {"gold one short of the price", [](PromoteRulesTest& t) { t.m_Account.userInfo.gold -= 1; }, 2,
         std::nullopt, C::ERROR_NOT_ENOUGH_GOLD},
        {"a locked material", [](PromoteRulesTest& t) { t.Hero(2).is_lock = 1; }, 2, std::nullopt,
         C::ERROR_CARD_IS_LOCK},
        {"a material in a troop",
         [](PromoteRulesTest& t) {
             // One place in a PvP troop is enough to refuse, so the check can't look at the base
             // troop alone.
             t.Hero(2).card_troop_info =
                 std::vector<NetCardTroopInfo>{{TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 1}};
         },
         2, std::nullopt, C::ERROR_CARD_IS_TROOP},
        {"a Core of another element", [](PromoteRulesTest&) {}, 4, std::nullopt,
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a Core of another grade", [](PromoteRulesTest&) {}, 5, std::nullopt, C::ERROR_WRONG_MATERIAL_INFO},
        {"a material that is no Core", [](PromoteRulesTest&) {}, 6, std::nullopt,
         C::ERROR_WRONG_MATERIAL_INFO},
        {"an owner at level 29",
         [](PromoteRulesTest& t) {
             // The enhance step stays at 5, so the level is the one thing short.
             t.Hero(kOwner).card_exp = static_cast<std::uint32_t>(NDataManager::GetCardLevelExp(29, 4));
         },
         2, std::nullopt, C::ERROR_PROMOTE_INVALID_CARD_NOT_ENOUGH_LEVEL},
        {"an owner at enhance step 4",
         [](PromoteRulesTest& t) {
             // The level stays at 30 here. A missing step shares its code with a missing level.
             t.Hero(kOwner).card_enhance_point = NCardData::Enhance2EnhancePoint(4, 4);
         },
         2, std::nullopt, C::ERROR_PROMOTE_INVALID_CARD_NOT_ENOUGH_LEVEL},
        {"fewer tickets than steps", [](PromoteRulesTest& t) { t.Hero(kOwner).card_transcendence = 2; }, 2,
         Tickets{{{71, 1}}}, C::ERROR_NOT_ENOUGH_MATERIAL},
        {"a stack named twice", [](PromoteRulesTest& t) { t.Hero(kOwner).card_transcendence = 2; }, 2,
         Tickets{{{71, 1}, {71, 1}}}, C::ERROR_NOT_ENOUGH_MATERIAL},
        {"more tickets than steps", [](PromoteRulesTest& t) { t.Hero(kOwner).card_transcendence = 1; }, 2,
         Tickets{{{72, 2}}}, C::ERROR_NOT_ENOUGH_MATERIAL},
        {"a ticket not held", [](PromoteRulesTest& t) { t.Hero(kOwner).card_transcendence = 1; }, 2,
         Tickets{{{99, 1}}}, C::ERROR_NOT_ENOUGH_MATERIAL},
        {"an owner not held",
         [](PromoteRulesTest& t) { t.m_Account.heroes.erase(t.m_Account.heroes.begin()); }, 2, std::nullopt,
         C::ERROR_DB_RS_NULL},
        {"a material not held", [](PromoteRulesTest&) {}, 99, std::nullopt, C::ERROR_DB_RS_NULL},
        {"the owner as its material", [](PromoteRulesTest&) {}, kOwner, std::nullopt,
         C::ERROR_WRONG_MATERIAL_INFO},
        {"the title hero as material", [](PromoteRulesTest& t) { t.m_Account.masterCardSeq = 2; }, 2,
         std::nullopt, C::ERROR_ENHANCE_INVALID_MASTER_CARD},
        {"a material in training", [](PromoteRulesTest& t) { t.Hero(2).card_guild_training = 1; }, 2,
         std::nullopt, C::ERROR_CARD_IS_TRAINING},
        {"an owner whose row promotes to none", [](PromoteRulesTest& t) { t.Hero(kOwner).card_index = 405; },
         2, std::nullopt, C::ERROR_WRONG_MATERIAL_INFO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh account, so one arrangement can't cause the next refusal.
        SetUp();
        c.arrange(*this);
        // Taken after the arrangement, which changes the account itself. Taken earlier, it would
        // differ even when the handler touched nothing.
        const std::string before = Picture();
        Promote(c.material, c.tickets, c.code);
        EXPECT_EQ(Picture(), before);
    }
    // The last case left the owner on row 405, so the state is rebuilt before the unreadable body.
    SetUp();
    const std::string before = Picture();
    ResponsePacketHeader header;
    // Promote can't send this, as it encodes a well-formed request. The raw text is cut off inside
    // an array, and the header is all that is decoded because the code is all that is checked.
    ASSERT_TRUE(eng::JsonCodec::Decode(
        GrowthHandlers::HeroTable().at("CardPromote")(m_Store, m_Account, "[1"), header));
    EXPECT_EQ(header.ret_code, C::ERROR_WRONG_MATERIAL_INFO) << "a body that does not read";
    EXPECT_EQ(Picture(), before);
}

}  // namespace

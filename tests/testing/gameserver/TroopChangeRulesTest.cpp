// The stand-in answers a troop change from the account's heroes: the hero takes the slot, the one standing
// there trades places or leaves, and a second hero of a family (by the hero table's families) is refused.
#include "client/net/packets/heroes/WebPacketTroopsCardChange.h"
#include "client/wire/ResponsePacketHeader.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/GrowthHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <string>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::CardGroups;
using testing_gameserver::GrowthHandlers;
using C = WebResultCode;

constexpr TroopType kBase = TroopType::Troop_Base;
constexpr TroopType kInvade = TroopType::Troop_Invade;
constexpr NTroopsNo kT1 = NTroopsNo::TroopsNo_1;
constexpr NTroopsNo kT2 = NTroopsNo::TroopsNo_2;

// Slot 0 means the hero stands nowhere: SetDeckSlotPos is then skipped, and the type and troop
// arguments have no effect.
NetCardInfo Hero(std::uint64_t seq, std::uint32_t index, TroopType type = kBase, NTroopsNo no = kT1,
                 std::uint8_t slot = 0) {
    NetCardInfo hero(index);
    hero.card_seq = seq;
    if (slot != 0) {
        hero.SetDeckSlotPos(type, no, slot);
    }
    return hero;
}

// Rows 1001 and 1011 are one family (1), 1002 another (2). Base troop 1 holds 1 (1001) in slot 1 and 2
// (1002) in slot 2; 3 (1011) stands nowhere; 4 (1011) stands in invasion troop 2, slot 1.
class TroopChangeRulesTest : public ::testing::Test {
public:
    // The table test calls this again before each of its cases, so it has to put back what a case
    // may have changed. The hero list is assigned, not appended to; appending would leave two
    // heroes with each sequence number.
    void SetUp() override {
        CardGroups groups;
        groups.Add(1001, 1);
        groups.Add(1011, 1);
        groups.Add(1002, 2);
        m_Store.SetCardGroups(groups);
        m_Account.heroes = {Hero(1, 1001, kBase, kT1, 1), Hero(2, 1002, kBase, kT1, 2), Hero(3, 1011),
                            Hero(4, 1011, kInvade, kT2, 1)};
    }
    // Sends the change the way a client would, as JSON to the handler found under the packet's
    // name, and returns the reply's code. The handler works on m_Account itself, so a test reads
    // the effect afterwards through Slots.
    C Change(std::uint64_t seq, TroopType type, NTroopsNo no, std::uint8_t slot) {
        WebPacket::TroopsCardChangeRecords::Request request;
        request.src_card_seq = seq;
        request.troop_type = type;
        request.troops_no = no;
        request.dest_troop_pos = slot;
        const std::string reply = GrowthHandlers::TroopTable().at("TroopsCardChange")(
            m_Store, m_Account, eng::JsonCodec::Encode(request));
        ResponsePacketHeader header;
        // EXPECT is needed here because an ASSERT returns without a value, which does not compile
        // in a function that returns one.
        EXPECT_TRUE(eng::JsonCodec::Decode(reply, header)) << reply;
        return header.ret_code;
    }
    // Maps every hero of the account to its slot in the one troop asked about, with 0 for a hero
    // that is not in that troop. Comparing the whole map also catches a change to a hero the
    // request did not name.
    std::map<std::uint64_t, int> Slots(TroopType type, NTroopsNo no) const {
        std::map<std::uint64_t, int> slots;
        for (const NetCardInfo& hero : m_Account.heroes) {
            slots[hero.card_seq] = hero.GetDeckSlotPos(type, no);
        }
        return slots;
    }

    AccountStore m_Store;
    AccountStore::Account m_Account;
};

TEST_F(TroopChangeRulesTest, AChangeSwapsLeavesOrIsRefusedForASecondHeroOfAFamily) {
    struct Case {
        const char* name;
        std::uint64_t hero;
        TroopType type;
        NTroopsNo no;
        std::uint8_t slot;
        C code;
        std::map<std::uint64_t, int> after;  // slots in the case's troop
    };
    // Slot 3 is refused to hero 3 because hero 1, of the same family, would stay in slot 1. Slot 1
    // is allowed, since hero 1 leaves it and the family is still there only once. For invasion the
    // family rule spans the troops: hero 1 may not join troop 1 while hero 4 stands in troop 2.
    // Hero 4 still shows 0 in that case, because only troop 1 is read.
    const Case cases[] = {
        {"another row of the family",
         3,
         kBase,
         kT1,
         3,
         C::ERROR_TROOP_CARD_CHANGE_CARD_INDEX,
         {{1, 1}, {2, 2}, {3, 0}, {4, 0}}},
        {"the family's holder of the slot leaves", 3, kBase, kT1, 1, C::OK, {{1, 0}, {2, 2}, {3, 1}, {4, 0}}},
        {"troop mates trade places", 1, kBase, kT1, 2, C::OK, {{1, 2}, {2, 1}, {3, 0}, {4, 0}}},
        {"taken out", 2, kBase, kT1, 0, C::OK, {{1, 1}, {2, 0}, {3, 0}, {4, 0}}},
        {"a family's copy in another invasion troop",
         1,
         kInvade,
         kT1,
         2,
         C::ERROR_TROOP_CARD_CHANGE_CARD_INDEX,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"the invasion copy in the target slot is replaced",
         3,
         kInvade,
         kT2,
         1,
         C::OK,
         {{1, 0}, {2, 0}, {3, 1}, {4, 0}}},
        {"another family joins an invasion troop",
         2,
         kInvade,
         kT1,
         1,
         C::OK,
         {{1, 0}, {2, 1}, {3, 0}, {4, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has run SetUp once for the whole test, not once per case. Without this call
        // the accepted changes would carry over, and the trade of places would start from a troop
        // where hero 3 already holds slot 1.
        SetUp();
        EXPECT_EQ(Change(c.hero, c.type, c.no, c.slot), c.code);
        EXPECT_EQ(Slots(c.type, c.no), c.after);
    }
}

TEST_F(TroopChangeRulesTest, WithoutTheHeroTableEachRowIsAFamilyOfItsOwn) {
    // With no groups, 1001 and 1011 are no longer related, so hero 3 can stand beside hero 1,
    // which the fixture's groups forbid.
    m_Store.SetCardGroups(CardGroups{});
    EXPECT_EQ(Change(3, kBase, kT1, 3), C::OK);
    m_Account.heroes.push_back(Hero(5, 1011));
    // Hero 5 has the same row as hero 3, which the change above put in slot 3. A row is still its
    // own family, so a second copy is refused even without a table.
    EXPECT_EQ(Change(5, kBase, kT1, 4), C::ERROR_TROOP_CARD_CHANGE_CARD_INDEX);
}

TEST_F(TroopChangeRulesTest, TheHeroTableFileGivesTheFamilies) {
    std::string error;
    // The path is relative, so the test has to run from the directory that holds samples.
    const std::optional<CardGroups> groups = CardGroups::ReadTable("samples/bundle/xml/Card.xml", error);
    ASSERT_TRUE(groups) << error;
    EXPECT_EQ(groups->FamilyOf(1001), 1u);
    // If unknown rows shared one fallback family, two unrelated heroes missing from the table
    // would keep each other out of a troop.
    EXPECT_NE(groups->FamilyOf(424242), groups->FamilyOf(424243)) << "unknown rows are families of their own";
    // A draw of grade 4 gives heroes, never the invasion's defence tool of that grade (a hidden row).
    const std::vector<std::uint32_t> grade4 = groups->IndicesOfGrade(4);
    EXPECT_NE(std::find(grade4.begin(), grade4.end(), 1002u), grade4.end());
    EXPECT_EQ(std::find(grade4.begin(), grade4.end(), 9104u), grade4.end());
    // This shows that 9104 really has grade 4, so its absence from the list above comes from being
    // left out and not from having another grade.
    EXPECT_EQ(groups->GradeOf(9104), 4u);
}

}  // namespace

#include "client/model/NCardTroopInven.h"
#include "client/net/login/WebPacketUserLogin.h"
#include "client/net/packets/heroes/WebPacketTroopsFormationChange.h"

namespace {

// A formation the troop family kept, and the formation levels, come back with the next login, in the bytes
// the client reads them from: without them the client showed 3-2 for every troop whatever it chose.
TEST(TroopFormationLoginTest, TheLoginSendsTheKeptFormationsAndLevels) {
    AccountStore store;
    WebPacket::UserLoginRecords::Response first;
    // The store starts empty, so this first login is what creates the account that the lookups
    // below dereference.
    ASSERT_TRUE(
        eng::JsonCodec::Decode(*store.Answer("UserLogin", R"({"social_id":"guest-1"})", "host"), first));
    WebPacket::TroopsFormationChangeRecords::Request change;
    change.session_key = first.session_key;
    change.troop_type = TroopType::Troop_Base;
    change.troops_no = NTroopsNo::TroopsNo_2;
    change.troops_fmt = NFormationType::FormationType_41;
    // The pointer leads to the stored account, so both the handler's change and the level set by
    // hand below are there for the second login to send.
    AccountStore::Account* account = store.FindByUserNo(store.FindBySocialId("guest-1")->userNo);
    ASSERT_NE(account, nullptr);
    ResponsePacketHeader header;
    ASSERT_TRUE(eng::JsonCodec::Decode(GrowthHandlers::TroopTable().at("TroopsFormationChange")(
                                           store, *account, eng::JsonCodec::Encode(change)),
                                       header));
    ASSERT_EQ(header.ret_code, C::OK);
    // Index 1 of the kept levels comes back as fmt_23_level. Nothing sets the level behind
    // fmt_32_level, and the login still sends it as 1.
    account->modes.formationLevels[1] = 7;

    // A fresh response is decoded, so no value checked below can be left over from the first
    // login.
    WebPacket::UserLoginRecords::Response second;
    ASSERT_TRUE(
        eng::JsonCodec::Decode(*store.Answer("UserLogin", R"({"social_id":"guest-1"})", "host"), second));
    ASSERT_TRUE(second.troops_info);
    NetTroopsDisposition troops = *second.troops_info;
    EXPECT_EQ(troops.formation_2, static_cast<std::uint8_t>(NFormationType::FormationType_41));
    EXPECT_EQ(troops.formation_1, 0) << "a troop never changed stays without one";
    // Reads the formation again through the client's own accessor, so the test fails if the login
    // fills a different field from the one the client looks up for base troop 2.
    EXPECT_EQ(*NCardTroopInven::FormationField(troops, TroopType::Troop_Base, NTroopsNo::TroopsNo_2, false),
              static_cast<std::uint8_t>(NFormationType::FormationType_41));
    EXPECT_EQ(troops.fmt_32_level, 1);
    EXPECT_EQ(troops.fmt_23_level, 7);
}

}  // namespace

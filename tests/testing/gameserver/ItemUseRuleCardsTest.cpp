// The rule cards of the stand-in's item use and devil crystal families
// (docs/design/testing-gameserver-heroes.md, "Item use and devil crystals"): each card's refusals as a table
// of cases, the request sent as a tester would with one precondition broken, the code asserted and the saved
// account byte for byte the same; beside each table the card's main road. A table manager is up, as in the
// client the stand-ins run beside; the crystal's rows run once more without one, as nstandin runs.
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/items/crafting/NSceneDevilCrystalEnhanceRootGui.h"
#include "client/net/packets/items/WebPacketBuffItemUse.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/SceneObject.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/GrowthHandlers.h"
#include "tests/support/FrameTest.h"
#include "tests/support/RuleCardCases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace item_use_cards {

using test_support::HeldItem;
using testing_gameserver::AccountStore;
using testing_gameserver::GrowthHandlers;
using testing_gameserver::ItemKinds;
using C = WebResultCode;

// These numbers name kinds of items. A held piece has a sequence number of its own, such as 100,
// and the requests below use only sequence numbers; the indexes matter for SetUp and for what the
// account records.
constexpr std::uint32_t kSword = 6301;  // weapon, grade 3
constexpr std::uint32_t kRing = 6302;
constexpr std::uint32_t kWeaponCharm = 6303;  // a charm for a weapon
constexpr std::uint32_t kRingCharm = 6304;
constexpr std::uint32_t kBuff = 6305;
constexpr std::uint32_t kBox = 6306;
// Each box adds 10 places, as the test of the room boxes works out.
constexpr std::uint32_t kRoomBox = 6317;
constexpr std::uint32_t kExpItem = 6307;  // 10 account experience a piece
constexpr std::uint32_t kWeaponTicket = 6308;
constexpr std::uint32_t kArmorTicket = 6309;
constexpr std::uint32_t kGrade3Ticket = 6310;  // a weapon grade ticket
constexpr std::uint32_t kGrade4Ticket = 6311;
constexpr std::uint32_t kCrystal = 6312;  // grade 4, with a skill
// It has the grade of kCrystal but is another kind, so feeding one to the other is refused for the
// kind and not for the grade.
constexpr std::uint32_t kOtherCrystal = 6313;
constexpr std::uint32_t kDevilStone = 6314;
constexpr std::uint32_t kCancelPass = 6315;
constexpr std::uint32_t kStone = 6316;  // an enhance stone: no use of its own here
// The skill of kCrystal alone; the other kinds are entered with 0 in that place.
constexpr std::uint32_t kDevilSkill = 8201;
// Shared by both crystal kinds, and the grade from which the tests work out the prices of
// contract, cancel and feeding.
constexpr std::uint32_t kCrystalGrade = 4;

// Heroes 1 and 2. Items: sword 100 (timed), ring 101 (timed), sword 102 (no period); charms 110 (weapon)
// and 111 (ring); buffs 120 (2); box 130; experience items 140 (3); weapon tickets 150 (2), an armor ticket
// 151, grade tickets 152 (grade 3) and 153 (grade 4); crystals 160 and 161 of one kind, 162 of another;
// devil stones 163 (5); cancel passes 170 (2); stones 180 (5). 1,000,000 gold, 500 rubies, 100 diamonds.
class ItemUseRuleCardsTest : public testsupport::FrameTest,
                             public test_support::RuleCardSteps<ItemUseRuleCardsTest> {
public:
    // The base class is set up first, then the table manager if the test wants one, then the
    // kinds, and last the account. The account is built anew each time, so the amounts and counts
    // in the tests can be worked out from here.
    void SetUp() override {
        FrameTest::SetUp();
        // Read from a member and not passed in, so that a derived fixture can switch the manager
        // off before gtest calls SetUp.
        if (m_TableManager) {
            eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        }
        ItemKinds kinds;
        // Enters a plain kind in one line; most are of grade 3 and of the general item group, so
        // only the exceptions are spelled out.
        const auto add = [&kinds](std::uint32_t index, NItemType type, NItemGroup group = NItemGroup::Item,
                                  std::uint32_t grade = 3) {
            ItemKinds::Kind kind{type, grade, 0, 500, NItemUseType::Permanent, index};
            kind.group = group;
            kinds.Add(index, kind);
            return &kinds;
        };
        add(kSword, NItemType::Weapon, NItemGroup::WeType);
        add(kRing, NItemType::Ring, NItemGroup::AcType);
        // For a charm the type names the slot it belongs to and the group says that it is a charm.
        // Type Weapon with group Charm is thus a charm for weapons, not a weapon.
        add(kWeaponCharm, NItemType::Weapon, NItemGroup::Charm, 4);
        add(kRingCharm, NItemType::Ring, NItemGroup::Charm, 4);
        add(kBuff, NItemType::BuffItem);
        add(kBox, NItemType::FormationBox);
        add(kRoomBox, NItemType::InvenBox);
        add(kWeaponTicket, NItemType::WePeriodRemove, NItemGroup::Ticket);
        add(kArmorTicket, NItemType::ArPeriodRemove, NItemGroup::Ticket);
        // A grade ticket works on an item of its own grade. The swords are of grade 3, so this one
        // fits them and the grade 4 ticket below does not.
        add(kGrade3Ticket, NItemType::WeOffPeriodGrade, NItemGroup::Ticket, 3);
        add(kGrade4Ticket, NItemType::WeOffPeriodGrade, NItemGroup::Ticket, 4);
        add(kOtherCrystal, NItemType::DevilCrystal, NItemGroup::DevilCrystal, kCrystalGrade);
        add(kDevilStone, NItemType::MaterialDevilStone, NItemGroup::Material);
        add(kCancelPass, NItemType::ContractCancleFree, NItemGroup::Ticket);
        add(kStone, NItemType::MaterialEnhance, NItemGroup::Material);
        // Built by hand, because the experience of a piece is a field the add helper does not
        // fill.
        ItemKinds::Kind exp{NItemType::AccountExpItem, 3, 0, 0, NItemUseType::Count, kExpItem};
        exp.accountExp = 10;
        kinds.Add(kExpItem, exp);
        // Also built by hand, as it carries a skill, which the add helper enters as 0.
        ItemKinds::Kind crystal{NItemType::DevilCrystal, kCrystalGrade, kDevilSkill, 0,
                                NItemUseType::Permanent, kCrystal};
        crystal.group = NItemGroup::DevilCrystal;
        kinds.Add(kCrystal, crystal);
        m_Store.SetItemKinds(std::move(kinds));

        m_Account = {};
        // The order counts: Worn takes hero 1 from position 0 and hero 2 from position 1.
        m_Account.heroes = {Hero(1), Hero(2)};
        m_Account.modes.items = {
            HeldItem(100, kSword),         HeldItem(101, kRing),          HeldItem(102, kSword),
            HeldItem(110, kWeaponCharm),   HeldItem(111, kRingCharm),     HeldItem(120, kBuff, 2),
            HeldItem(130, kBox),           HeldItem(140, kExpItem, 3),    HeldItem(150, kWeaponTicket, 2),
            HeldItem(151, kArmorTicket),   HeldItem(152, kGrade3Ticket),  HeldItem(153, kGrade4Ticket),
            HeldItem(160, kCrystal),       HeldItem(161, kCrystal),       HeldItem(162, kOtherCrystal),
            HeldItem(163, kDevilStone, 5), HeldItem(170, kCancelPass, 2), HeldItem(180, kStone, 5),
            HeldItem(135, kRoomBox, 2)};
        // Swords 100 and 101's ring are the timed items; 102 is left without a period for the
        // refusal that needs such an item.
        Held(100)->expire_type = NItemExpireType::PeriodEnable;
        Held(101)->expire_type = NItemExpireType::PeriodEnable;
        m_Account.userInfo.gold = 1000000;
        m_Account.userInfo.ruby = 500;
        m_Account.userInfo.diamond = 100;
        m_Account.userInfo.item_inven_max_count = 100;
    }
    // Both heroes are the same card, 7001, and are told apart by their sequence number alone.
    static NetCardInfo Hero(std::uint64_t seq) {
        NetCardInfo hero(7001);
        hero.card_seq = seq;
        return hero;
    }
    // Gives null once the piece is no longer in the inventory, which is how the tests see that
    // something was used up. Ask again after each request instead of keeping the pointer, since
    // the list may have changed.
    NetItemInfo* Held(std::uint64_t seq) { return test_support::FindHeld(m_Account, seq); }
    // The first item the hero wears, or null if the list is absent or empty. Heroes are found by
    // position, so only the numbers 1 and 2 may be passed.
    const NetItemInfo* Worn(std::uint64_t heroSeq) const {
        const NetCardInfo& hero = m_Account.heroes[heroSeq - 1];
        return hero.equip_items && !hero.equip_items->empty() ? &hero.equip_items->front() : nullptr;
    }
    // Runs one request through the item handlers on the fixture's account. An unknown packet is
    // recorded as a failure and answered with an empty string, so the test goes on and reports
    // instead of stopping on a missing entry.
    std::string Send(const std::string& packet, const std::string& body) {
        const GrowthHandlers::HandlerTable& table = GrowthHandlers::ItemTable();
        if (const auto handler = table.find(packet); handler != table.end()) {
            return handler->second(m_Store, m_Account, body);
        }
        ADD_FAILURE() << "no handler for " << packet;
        return {};
    }
    // Hero 1 has contracted crystal 160.
    void Contracted() { ASSERT_EQ(Code("ItemDevilContract", R"({"card_seq": 1, "item_seq": 160})"), C::OK); }

    AccountStore m_Store;
    // Held by the fixture itself and handed to the handlers beside the store, which supplies the
    // item kinds and the server's time.
    AccountStore::Account m_Account;
    bool m_TableManager = true;
};

// nstandin serves without the client's table manager.
class ItemUseRuleCardsWithoutTablesTest : public ItemUseRuleCardsTest {
public:
    // Set in the constructor, since gtest runs SetUp only afterwards and the flag is read there.
    ItemUseRuleCardsWithoutTablesTest() { m_TableManager = false; }
};

// The step shared by the rows about locked pieces. The piece must be held, as the pointer is used
// unchecked.
void Lock(ItemUseRuleCardsTest& t, std::uint64_t seq) {
    t.Held(seq)->is_lock = 1;
}

TEST_F(ItemUseRuleCardsTest, ACharmGoesOnlyOntoAnItemOfTheSlotItsTypeNames) {
    // Each row gives a name, an optional step that breaks a precondition, the body and the code.
    // Two codes are told apart here: pieces that are held but do not fit together, and a piece
    // that is missing or named as its own charm.
    ExpectRefusals("CharmItemUse",
                   {
                       {"a sword for a charm", nullptr, R"({"item_seq": 100, "material_item_seq": 102})",
                        C::ERROR_ITEM_CHARM_INVAILD_XML},
                       {"a weapon charm onto a ring", nullptr,
                        R"({"item_seq": 101, "material_item_seq": 110})", C::ERROR_ITEM_CHARM_INVAILD_XML},
                       {"a charm onto a charm", nullptr, R"({"item_seq": 111, "material_item_seq": 110})",
                        C::ERROR_ITEM_CHARM_INVAILD_XML},
                       {"the item as its own charm", nullptr,
                        R"({"item_seq": 110, "material_item_seq": 110})", C::ERROR_WRONG_MATERIAL_INFO},
                       {"a charm not held", nullptr, R"({"item_seq": 100, "material_item_seq": 999})",
                        C::ERROR_WRONG_MATERIAL_INFO},
                       {"no such item", nullptr, R"({"item_seq": 999, "material_item_seq": 110})",
                        C::ERROR_WRONG_MATERIAL_INFO},
                       {"a locked charm", [](ItemUseRuleCardsTest& t) { Lock(t, 110); },
                        R"({"item_seq": 100, "material_item_seq": 110})", C::ERROR_ITEM_IS_LOCK},
                   });

    ASSERT_EQ(Code("CharmItemUse", R"({"item_seq": 101, "material_item_seq": 111})"), C::OK);
    // The item remembers the kind of the charm, not the piece's sequence number, which ends with
    // the piece.
    EXPECT_EQ(Held(101)->charm_item_index, kRingCharm);
    EXPECT_EQ(Held(111), nullptr) << "the charm is used up";
}

TEST_F(ItemUseRuleCardsTest, ABuffItemStartsItsBuffForOnePiece) {
    ExpectRefusals("BuffItemUse",
                   {
                       {"a stone for a buff", nullptr, R"({"ItemSeq": 180})", C::ERROR_WRONG_MATERIAL_INFO},
                       {"not held", nullptr, R"({"ItemSeq": 999})", C::ERROR_WRONG_MATERIAL_INFO},
                       {"locked", [](ItemUseRuleCardsTest& t) { Lock(t, 120); }, R"({"ItemSeq": 120})",
                        C::ERROR_ITEM_IS_LOCK},
                       {"its buff still running",
                        [](ItemUseRuleCardsTest& t) {
                            // A buff of the same kind that ends tomorrow, so the request meets one
                            // still running.
                            t.m_Account.modes.itemBuffs = {{kBuff, 1, t.m_Store.ServerNow().AddDays(1)}};
                        },
                        R"({"ItemSeq": 120})", C::ERROR_BUFF_ITEM_ALREADY_TYPE},
                   });

    // The buff runs a day from now, and the answer carries the end the account keeps.
    const eng::DateTime before = m_Store.ServerNow();
    // The full reply is decoded here, where other tests need only the code, because the end date
    // it carries is compared with the stored one.
    WebPacket::BuffItemUseRecords::Response reply;
    ASSERT_TRUE(eng::JsonCodec::Decode(Send("BuffItemUse", R"({"ItemSeq": 120})"), reply));
    // A row above locked stack 120, yet it can be spent here: the main road starts from the
    // account as SetUp made it, not from what the refusals prepared.
    EXPECT_EQ(Held(120)->item_count, 1u);
    ASSERT_EQ(m_Account.modes.itemBuffs.size(), 1u);
    // A copy, so the values stay as they were when the list changes later in the test.
    const NetBuffInfo first = m_Account.modes.itemBuffs[0];
    EXPECT_EQ(first.buff_index, kBuff);
    // The handler reads the clock at some moment between the two readings made here, so the exact
    // end is unknown but must lie between both of them plus one day.
    EXPECT_GE(first.end_date, before.AddDays(1));
    EXPECT_LE(first.end_date, m_Store.ServerNow().AddDays(1));
    EXPECT_EQ(reply.buffInfo.buff_index, kBuff);
    EXPECT_EQ(reply.buffInfo.end_date, first.end_date);

    // Once it has ended, the last piece starts it again, the ended entry dropped.
    ASSERT_EQ(Code("BuffItemUse", R"({"ItemSeq": 120})"), C::ERROR_BUFF_ITEM_ALREADY_TYPE);
    // Moves the end into the past instead of waiting a day; the refusal just before shows that the
    // buff was still running until then.
    m_Account.modes.itemBuffs[0].end_date = before.AddDays(-1);
    ASSERT_EQ(Code("BuffItemUse", R"({"ItemSeq": 120})"), C::OK);
    // Still one entry: the ended one gave way to the new one and was not left beside it.
    ASSERT_EQ(m_Account.modes.itemBuffs.size(), 1u);
    EXPECT_GE(m_Account.modes.itemBuffs[0].end_date, before.AddDays(1));
    EXPECT_EQ(Held(120), nullptr);
}

TEST_F(ItemUseRuleCardsTest, AFormationBoxRaisesTheFormationsBelowTheTopAndIsKeptWhenNoneIs) {
    const auto allAtTop = [](ItemUseRuleCardsTest& t) {
        // Only when all four formations are at the top is the box refused; one below it is enough
        // for the box to be used.
        t.m_Account.modes.formationLevels.fill(NConstantsCS::Troops::maxLevel);
    };
    ExpectRefusals("ItemFormationBox",
                   {
                       {"a stone for a box", nullptr, R"({"ItemSeq": 180})", C::ERROR_WRONG_MATERIAL_INFO},
                       {"not held", nullptr, R"({"ItemSeq": 999})", C::ERROR_WRONG_MATERIAL_INFO},
                       {"locked", [](ItemUseRuleCardsTest& t) { Lock(t, 130); }, R"({"ItemSeq": 130})",
                        C::ERROR_ITEM_IS_LOCK},
                       {"every formation at the top", allAtTop, R"({"ItemSeq": 130})",
                        C::ERROR_FORMATION_ENHANCE_MAX_LEVEL},
                   });

    // One formation at the top and three below: the box leaves the first as it is and lifts the
    // others by one, from 5, 1 and 1 to 6, 2 and 2.
    m_Account.modes.formationLevels = {NConstantsCS::Troops::maxLevel, 5, 1, 1};
    ASSERT_EQ(Code("ItemFormationBox", R"({"ItemSeq": 130})"), C::OK);
    EXPECT_EQ(m_Account.modes.formationLevels,
              (std::array<std::uint16_t, 4>{NConstantsCS::Troops::maxLevel, 6, 2, 2}));
    EXPECT_EQ(Held(130), nullptr);

    // A stack is used whole, as the client takes it away: each box of it raises the levels once, up to the
    // top.
    m_Account.modes.items.push_back(HeldItem(131, kBox, 3));
    // Three boxes lift 1, 2 and 1 to 4, 5 and 4. The third formation needs only one of them and
    // stops at the top instead of passing it by two.
    m_Account.modes.formationLevels = {1, 2, NConstantsCS::Troops::maxLevel - 1, 1};
    ASSERT_EQ(Code("ItemFormationBox", R"({"ItemSeq": 131})"), C::OK);
    EXPECT_EQ(m_Account.modes.formationLevels,
              (std::array<std::uint16_t, 4>{4, 5, NConstantsCS::Troops::maxLevel, 4}));
    EXPECT_EQ(Held(131), nullptr);
}

// The box is judged by the kind the account holds, not the kind the request names; a stack is used whole,
// as the client takes it away, each box adding its room up to the room's maximum.
TEST_F(ItemUseRuleCardsTest, ARoomBoxIsAHeldUnlockedBoxAndStopsAtTheRoomsMaximum) {
    // Cast to the unsigned type of the account's field, so that it can be assigned and compared
    // without a sign mismatch.
    constexpr auto kItemMax = static_cast<std::uint32_t>(NConstantsCS::Restriction::MaxInvenItemCount);
    // Every request names the type InvenBox, even the one for the stone, so a handler trusting
    // that name would let the first row through.
    ExpectRefusals("InvenBoxExtend",
                   {
                       {"a stone named as a room box", nullptr, R"({"ItemSeq": 180, "itemType": "InvenBox"})",
                        C::ERROR_WRONG_MATERIAL_INFO},
                       {"not held", nullptr, R"({"ItemSeq": 999, "itemType": "InvenBox"})",
                        C::ERROR_WRONG_MATERIAL_INFO},
                       {"locked", [](ItemUseRuleCardsTest& t) { Lock(t, 135); },
                        R"({"ItemSeq": 135, "itemType": "InvenBox"})", C::ERROR_ITEM_IS_LOCK},
                       {"the room at its maximum",
                        [](ItemUseRuleCardsTest& t) { t.m_Account.userInfo.item_inven_max_count = kItemMax; },
                        R"({"ItemSeq": 135, "itemType": "InvenBox"})", C::ERROR_BOXEXTEND_MAX_ITEM},
                   });

    ASSERT_EQ(Code("InvenBoxExtend", R"({"ItemSeq": 135, "itemType": "InvenBox"})"), C::OK);
    // Two boxes of 10 on top of the 100 places set in SetUp.
    EXPECT_EQ(m_Account.userInfo.item_inven_max_count, 120u);
    EXPECT_EQ(Held(135), nullptr);

    m_Account.modes.items.push_back(HeldItem(136, kRoomBox, 3));
    // Three boxes would add 30 where only 15 are left, so the maximum is met in the middle of the
    // second box and the rest is lost.
    m_Account.userInfo.item_inven_max_count = kItemMax - 15;
    ASSERT_EQ(Code("InvenBoxExtend", R"({"ItemSeq": 136, "itemType": "InvenBox"})"), C::OK);
    EXPECT_EQ(m_Account.userInfo.item_inven_max_count, kItemMax);
}

TEST_F(ItemUseRuleCardsTest, AnExperienceItemGivesItsRowsExperienceForEveryPiece) {
    // The piece and the type named in the request must agree: a stone named as experience is
    // refused, and so is an experience item named as something else.
    ExpectRefusals("ItemAccountExpUse",
                   {
                       {"a stone named as an experience item", nullptr,
                        R"({"ItemSeq": 180, "itemType": "AccountExpItem"})", C::ERROR_WRONG_MATERIAL_INFO},
                       {"an experience item named as another kind", nullptr,
                        R"({"ItemSeq": 140, "itemType": "FormationBox"})", C::ERROR_WRONG_MATERIAL_INFO},
                       {"not held", nullptr, R"({"ItemSeq": 999, "itemType": "AccountExpItem"})",
                        C::ERROR_WRONG_MATERIAL_INFO},
                       {"locked", [](ItemUseRuleCardsTest& t) { Lock(t, 140); },
                        R"({"ItemSeq": 140, "itemType": "AccountExpItem"})", C::ERROR_ITEM_IS_LOCK},
                   });

    // Starting from 5 and not 0 shows that the experience is added to what was there: 5 + 3 x 10 =
    // 35.
    m_Account.userInfo.user_exp = 5;
    ASSERT_EQ(Code("ItemAccountExpUse", R"({"ItemSeq": 140, "itemType": "AccountExpItem"})"), C::OK);
    EXPECT_EQ(m_Account.userInfo.user_exp, 35u) << "three pieces of 10";
    EXPECT_EQ(Held(140), nullptr) << "used whole";
}

TEST_F(ItemUseRuleCardsTest, APeriodIsLiftedOnlyFromATimedItemByTheTicketThePopupOffers) {
    // Builds the body that pays by ticket, one piece of it. The first number is the item to free
    // from its period and the second the ticket; a body without UseTicket, as used further down,
    // pays in diamonds.
    const auto ticket = [](int item, int seq) {
        return R"({"ItemSeq": )" + std::to_string(item) +
               R"(, "UseTicket": true, "use_material": [{"ItemSeq": )" + std::to_string(seq) +
               R"(, "UseCount": 1}]})";
    };
    // The target has to be held and timed, and the ticket has to be held, unlocked and fit for the
    // item's kind or grade. The last row pays in diamonds: 3 x 20 = 60 are needed and 59 are
    // there.
    ExpectRefusals(
        "RemovePeriodOfItem",
        {
            {"a stone for a ticket", nullptr, ticket(100, 180), C::ERROR_REMOVE_PERIOD_NOT_MATCH_TICKET},
            {"an armor ticket for a weapon", nullptr, ticket(100, 151),
             C::ERROR_REMOVE_PERIOD_NOT_MATCH_TICKET},
            {"a weapon ticket for a ring", nullptr, ticket(101, 150),
             C::ERROR_REMOVE_PERIOD_NOT_MATCH_TICKET},
            {"a grade ticket of another grade", nullptr, ticket(100, 153),
             C::ERROR_REMOVE_PERIOD_NOT_MATCH_TICKET},
            {"the item as its own ticket", nullptr, ticket(100, 100),
             C::ERROR_REMOVE_PERIOD_NOT_MATCH_TICKET},
            {"an item without a period", nullptr, ticket(102, 150), C::ERROR_REMOVE_PERIOD_WRONG_TARGET},
            {"no such item", nullptr, ticket(999, 150), C::ERROR_REMOVE_PERIOD_NOT_FOUND_TAGET},
            {"no ticket named", nullptr, R"({"ItemSeq": 100, "UseTicket": true, "use_material": []})",
             C::ERROR_REMOVE_PERIOD_NOT_ENOUGH_TICKET},
            {"a ticket not held", nullptr, ticket(100, 999), C::ERROR_WRONG_MATERIAL_INFO},
            {"a locked ticket", [](ItemUseRuleCardsTest& t) { Lock(t, 150); }, ticket(100, 150),
             C::ERROR_ITEM_IS_LOCK},
            {"short of the popup's diamonds (grade 3 x 20)",
             [](ItemUseRuleCardsTest& t) { t.m_Account.userInfo.diamond = 59; }, R"({"ItemSeq": 100})",
             C::ERROR_NOT_ENOUGH_DIAMOND},
        });

    ASSERT_EQ(Code("RemovePeriodOfItem", ticket(100, 152)), C::OK) << "a weapon takes its grade's ticket";
    EXPECT_EQ(Held(100)->expire_type, NItemExpireType::None);
    EXPECT_EQ(Held(152), nullptr);
    // The ring is freed without a ticket. Since 100 - 60 = 40 is all that is missing at the end,
    // the sword's ticket above cost no diamonds.
    ASSERT_EQ(Code("RemovePeriodOfItem", R"({"ItemSeq": 101})"), C::OK);
    EXPECT_EQ(Held(101)->expire_type, NItemExpireType::None);
    EXPECT_EQ(m_Account.userInfo.diamond, 40u) << "the 60 diamonds the popup shows for a grade-3 ring";
}

TEST_F(ItemUseRuleCardsTest, AContractTakesAHeldCrystalForItsGradesGold) {
    // Taken from the client's own price function, so the test follows a change of the price; one
    // gold less than this must be refused.
    const std::uint32_t price =
        static_cast<std::uint32_t>(NDataManager::GetPriceDevilContract(kCrystalGrade));
    ExpectRefusals(
        "ItemDevilContract",
        {
            {"no such hero", nullptr, R"({"card_seq": 9, "item_seq": 160})", C::ERROR_DB_RS_NULL},
            {"a crystal not held", nullptr, R"({"card_seq": 1, "item_seq": 999})", C::ERROR_ITEM_DEVIL_EMPTY},
            {"a sword for a crystal", nullptr, R"({"card_seq": 1, "item_seq": 102})",
             C::ERROR_ITEM_DEVIL_ITEM_XML_DATA},
            {"a locked crystal", [](ItemUseRuleCardsTest& t) { Lock(t, 160); },
             R"({"card_seq": 1, "item_seq": 160})", C::ERROR_ITEM_DEVIL_IS_LOCK},
            {"short of gold", [price](ItemUseRuleCardsTest& t) { t.m_Account.userInfo.gold = price - 1; },
             R"({"card_seq": 1, "item_seq": 160})", C::ERROR_NOT_ENOUGH_GOLD},
        });

    // Two contracts in a row on the same hero: crystal 160 first, then 162 over it.
    Contracted();
    ASSERT_EQ(Code("ItemDevilContract", R"({"card_seq": 1, "item_seq": 162})"), C::OK);
    ASSERT_NE(Worn(1), nullptr);
    EXPECT_EQ(Worn(1)->item_seq, 162u);
    // The new crystal replaces the old one, so the hero still wears a single item.
    EXPECT_EQ(m_Account.heroes[0].equip_items->size(), 1u);
    ASSERT_NE(Held(160), nullptr) << "the crystal it replaces is held again";
    // A card_seq of 0 means that no hero wears the piece, so the returned crystal can be
    // contracted again.
    EXPECT_EQ(Held(160)->card_seq, 0u);
    // Both contracts are paid in full; nothing comes back for the crystal that was replaced.
    EXPECT_EQ(m_Account.userInfo.gold, 1000000u - 2 * price);
}

TEST_F(ItemUseRuleCardsTest, ACancelGivesTheCrystalBackForItsRubiesOrAPass) {
    const std::uint32_t rubies =
        static_cast<std::uint32_t>(NDataManager::GetPriceDevilUnContract(kCrystalGrade));
    // A cancel needs a contract to end, so every row makes one before its own fault is tried.
    const auto contracted = [](ItemUseRuleCardsTest& t) { t.Contracted(); };
    // The rows about passes are built to fail for one reason. The stack holds 2, so a pass named
    // twice with 1 each would be covered by the count and is refused for the repetition, while 3
    // from one entry exceeds the stack.
    ExpectRefusals(
        "DevilContractCancle",
        {
            {"no such hero", contracted, R"({"card_seq": 9, "use_material": []})", C::ERROR_DB_RS_NULL},
            {"a hero wearing no crystal", contracted, R"({"card_seq": 2, "use_material": []})",
             C::ERROR_ITEM_DEVIL_EMPTY},
            {"short of rubies",
             [rubies](ItemUseRuleCardsTest& t) {
                 // The contract comes first and is paid in gold, so lowering the rubies afterwards
                 // touches only the price of the cancel.
                 t.Contracted();
                 t.m_Account.userInfo.ruby = rubies - 1;
             },
             R"({"card_seq": 1, "use_material": []})", C::ERROR_NOT_ENOUGH_RUBY},
            {"a stone for a pass", contracted,
             R"({"card_seq": 1, "use_material": [{"ItemSeq": 180, "UseCount": 1}]})",
             C::ERROR_WRONG_MATERIAL_INFO},
            {"a pass not held", contracted,
             R"({"card_seq": 1, "use_material": [{"ItemSeq": 999, "UseCount": 1}]})",
             C::ERROR_WRONG_MATERIAL_INFO},
            {"the pass named twice", contracted,
             R"({"card_seq": 1, "use_material": [{"ItemSeq": 170, "UseCount": 1}, {"ItemSeq": 170, "UseCount": 1}]})",
             C::ERROR_WRONG_MATERIAL_INFO},
            {"more passes than the stack", contracted,
             R"({"card_seq": 1, "use_material": [{"ItemSeq": 170, "UseCount": 3}]})",
             C::ERROR_ITEM_SELL_COUNT_ERROR},
        });

    Contracted();
    ASSERT_EQ(
        Code("DevilContractCancle", R"({"card_seq": 1, "use_material": [{"ItemSeq": 170, "UseCount": 1}]})"),
        C::OK);
    EXPECT_EQ(Worn(1), nullptr);
    // The crystal is back in the inventory, which the second contract below relies on, as it takes
    // the same piece again.
    ASSERT_NE(Held(160), nullptr);
    EXPECT_EQ(Held(170)->item_count, 1u);
    EXPECT_EQ(m_Account.userInfo.ruby, 500u) << "a pass pays instead of rubies";
    Contracted();
    // An empty list of materials means payment in rubies; this second cancel is the only one that
    // lowers them.
    ASSERT_EQ(Code("DevilContractCancle", R"({"card_seq": 1, "use_material": []})"), C::OK);
    EXPECT_EQ(m_Account.userInfo.ruby, 500u - rubies);
}

TEST_F(ItemUseRuleCardsTest, ACrystalIsFedACrystalOfItsKindAndLevelOrADevilStoneBelowTheTop) {
    // The points that make up one level at this grade. A crystal with none is at skill level 1,
    // with 2 x perLevel at level 3, and with 3 x perLevel at the level where feeding is refused.
    const std::uint32_t perLevel = NItemData::Enhance2EnhancePoint(static_cast<int>(kCrystalGrade), 1);
    // The gold the enhance screen shows and checks: a fresh crystal's skill level 1, then level 3.
    constexpr std::uint32_t price = NSceneDevilCrystalEnhanceRootGui::FeedGold(1);
    constexpr std::uint32_t levelThreePrice = NSceneDevilCrystalEnhanceRootGui::FeedGold(3);
    // Checked while compiling, so a change of the price formula stops the build here instead of
    // giving odd sums in the test.
    static_assert(price == 10000 && levelThreePrice == 30000);
    const auto body = [](int base, int material) {
        return R"({"base_item_seq": )" + std::to_string(base) + R"(, "material_item_seq": )" +
               std::to_string(material) + "}";
    };
    // Both crystals are raised alike, so the level of the one being fed is what refuses the
    // request.
    const auto atTop = [perLevel](ItemUseRuleCardsTest& t) {
        t.Held(160)->item_enhance_point = 3 * perLevel;
        t.Held(161)->item_enhance_point = 3 * perLevel;
    };
    // A material must be a devil stone, or another crystal of the same kind and level. Crystal 161
    // raised by one level no longer matches the fresh 160, though both are of one kind.
    ExpectRefusals(
        "ItemDevilEnhance",
        {
            {"a sword as the crystal", nullptr, body(102, 163), C::ERROR_ITEM_DEVIL_EMPTY},
            {"no such crystal", nullptr, body(999, 163), C::ERROR_ITEM_DEVIL_EMPTY},
            {"a stone as the material", nullptr, body(160, 180), C::ERROR_WRONG_MATERIAL_INFO},
            {"the crystal as its own material", nullptr, body(160, 160), C::ERROR_WRONG_MATERIAL_INFO},
            {"a crystal of another kind", nullptr, body(160, 162), C::ERROR_WRONG_MATERIAL_INFO},
            {"a crystal of another level",
             [perLevel](ItemUseRuleCardsTest& t) { t.Held(161)->item_enhance_point = perLevel; },
             body(160, 161), C::ERROR_WRONG_MATERIAL_INFO},
            {"at the level the screen refuses", atTop, body(160, 163), C::ERROR_ENHANCE_INVALID_ENHANCE},
            {"a locked material", [](ItemUseRuleCardsTest& t) { Lock(t, 163); }, body(160, 163),
             C::ERROR_ITEM_IS_LOCK},
            {"short of gold", [price](ItemUseRuleCardsTest& t) { t.m_Account.userInfo.gold = price - 1; },
             body(160, 163), C::ERROR_NOT_ENOUGH_GOLD},
        });

    // The points are set before the contract because a worn crystal is no longer found in the
    // inventory, where Held looks.
    Held(160)->item_enhance_point = 2 * perLevel;
    Held(161)->item_enhance_point = 2 * perLevel;
    Contracted();
    ASSERT_EQ(Code("ItemDevilEnhance", body(160, 163)), C::OK) << "a worn crystal is fed where it is worn";
    EXPECT_EQ(Held(163)->item_count, 4u);
    // The stone adds 10 points, too few to reach the next level.
    EXPECT_EQ(Worn(1)->item_enhance_point, 2 * perLevel + 10) << "a devil stone gives a share of a level";
    // Crystal 160 now has 10 points more than 161, yet both are still at level 3: levels are
    // compared, not points.
    ASSERT_EQ(Code("ItemDevilEnhance", body(160, 161)), C::OK) << "one below the top still takes one";
    EXPECT_EQ(Held(161), nullptr);
    EXPECT_EQ(Worn(1)->item_enhance_point, 3 * perLevel + 10) << "a crystal of its level gives a whole level";
    // Both feedings cost the price of level 3, 2 x 30,000, because the stone's points had not
    // raised the level; the contract's price is the remainder.
    EXPECT_EQ(m_Account.userInfo.gold,
              1000000u - 2 * levelThreePrice - NDataManager::GetPriceDevilContract(kCrystalGrade));
}

TEST_F(ItemUseRuleCardsWithoutTablesTest, ACrystalsSkillLevelIsReadWithoutTheTableManager) {
    // Without this the test could pass with a manager left running and would prove nothing about
    // serving without one.
    ASSERT_EQ(NDataManager::sm_Instance.Get(), nullptr);
    const std::uint32_t perLevel = NItemData::Enhance2EnhancePoint(static_cast<int>(kCrystalGrade), 1);
    const auto body = [](int base, int material) {
        return R"({"base_item_seq": )" + std::to_string(base) + R"(, "material_item_seq": )" +
               std::to_string(material) + "}";
    };
    // Two refusals that depend on reading a crystal's level from its points: one compares the
    // levels of two crystals, the other meets the top. Their codes must be the same as with the
    // manager up.
    ExpectRefusals("ItemDevilEnhance",
                   {
                       {"a crystal of another level",
                        [perLevel](ItemUseRuleCardsTest& t) { t.Held(161)->item_enhance_point = perLevel; },
                        body(160, 161), C::ERROR_WRONG_MATERIAL_INFO},
                       {"at the level the screen refuses",
                        [perLevel](ItemUseRuleCardsTest& t) {
                            // Three levels' worth of points on both, as in the test above, so the
                            // fed crystal's own level decides.
                            t.Held(160)->item_enhance_point = 3 * perLevel;
                            t.Held(161)->item_enhance_point = 3 * perLevel;
                        },
                        body(160, 163), C::ERROR_ENHANCE_INVALID_ENHANCE},
                   });
}

}  // namespace item_use_cards

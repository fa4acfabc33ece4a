// The stand-in's amplify follows the amplify table: stones and gold by the level to reach, a draw by the
// level's chances, and protection that keeps the level of a losing failure and is spent only then; a bad
// request gets its code and changes nothing.
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/AmplifyItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::AmplifyRules;
using testing_gameserver::ItemAmplified;
using testing_gameserver::ItemKinds;
using C = WebResultCode;
using F = NItemAmplifyFailType;

constexpr std::uint32_t kAmpBlade = 6101;   // grade 3: one option line
constexpr std::uint32_t kAmpStone = 6102;   // amplify stone
constexpr std::uint32_t kAmpTicket = 6103;  // protection ticket
constexpr std::uint32_t kAmpOre = 6104;     // another material

// Blade 500 with one option line, blade 501 without; stones 700 (60) and locked 701 (60), ore 702 (60),
// tickets 710 (3); 200,000 gold. Each level of the table has one sure outcome: +1 succeeds, +2 loses a
// level, +3 falls to 0, +4 fails without a loss, +5 breaks.
class AmplifyItemTest : public ::testing::Test {
public:
    // Run again before each case of the table tests. As it replaces the kinds, the rules and the
    // whole account, no case sees what another one spent.
    void SetUp() override {
        ItemKinds kinds;
        // The second value is the grade. At grade 3 a blade may have 3 - 2 = 1 option line, so
        // blade 500 is full and blade 501 has room for one.
        kinds.Add(kAmpBlade, {NItemType::Weapon, 3, 0, 10, NItemUseType::Permanent, kAmpBlade});
        kinds.Add(kAmpStone, {NItemType::MaterialAmplify, 1, 0, 10, NItemUseType::Count, kAmpStone});
        kinds.Add(kAmpTicket, {NItemType::BrokeAmplifyProtect, 1, 0, 10, NItemUseType::Count, kAmpTicket});
        kinds.Add(kAmpOre, {NItemType::Material, 1, 0, 10, NItemUseType::Count, kAmpOre});
        m_Store.SetItemKinds(std::move(kinds));
        AmplifyRules rules;
        // The first five numbers are the chances of success, failure without loss, losing a level,
        // falling to 0 and breaking; the sixth is how many tickets the level takes. With 100 on a
        // single outcome, the result does not hang on the random draw.
        rules.Add(1, {100, 0, 0, 0, 0, 0});
        rules.Add(2, {0, 0, 100, 0, 0, 1});
        rules.Add(3, {0, 0, 0, 100, 0, 2});
        rules.Add(4, {0, 100, 0, 0, 0, 1});
        rules.Add(5, {0, 0, 0, 0, 100, 1});
        m_Store.SetAmplifyRules(std::move(rules));
        m_Account = {};
        // The order is part of the fixture: tests reach blade 500 as items[0], blade 501 as
        // items[1] and the locked stones as items[3].
        m_Account.modes.items = {Item(500, kAmpBlade, 1),  Item(501, kAmpBlade, 1), Item(700, kAmpStone, 60),
                                 Item(701, kAmpStone, 60), Item(702, kAmpOre, 60),  Item(710, kAmpTicket, 3)};
        // The list of lines is optional and has to be created first. Without a line the blade
        // could not be amplified, as the case with blade 501 shows.
        m_Account.modes.items[0].buffs.emplace().push_back(NetItemBuffInfo{3001});
        m_Account.modes.items[3].is_lock = 1;
        m_Account.userInfo.gold = 200000;
    }
    // Sets the three fields the tests depend on and leaves the others at their defaults, so an
    // item starts without option lines.
    static NetItemInfo Item(std::uint64_t seq, std::uint32_t index, std::uint32_t count) {
        NetItemInfo item;
        item.item_seq = seq;
        item.item_index = index;
        item.item_count = count;
        return item;
    }
    // Item list and gold as one text, so a single comparison shows a change in either. Other parts
    // of the account are not covered.
    std::string Snapshot() const {
        return eng::JsonCodec::Encode(m_Account.modes.items) + std::to_string(m_Account.userInfo.gold);
    }
    // Finds the stack by its sequence number, as a position may shift once a stack is used up. It
    // gives 0 for a missing stack, so a stack taken away and one left at 0 look alike.
    std::uint32_t Count(std::uint64_t seq) const {
        for (const NetItemInfo& item : m_Account.modes.items) {
            if (item.item_seq == seq) {
                return item.item_count;
            }
        }
        return 0;
    }
    std::uint32_t Level() const { return m_Account.modes.items[0].item_amp_point; }

    AccountStore m_Store;
    AccountStore::Account m_Account;
};

TEST_F(AmplifyItemTest, TheDrawOfTheLevelDecidesAndProtectionKeepsTheLevelOfALosingFailure) {
    struct Case {
        const char* name;
        std::uint32_t level;
        // No value means the request offers no protection. A list names the ticket stack and how
        // many to use from it.
        std::optional<std::vector<NetUseMaterial>> protect;
        bool success;
        F failType;
        std::uint32_t after;
        std::uint32_t ticketsLeft;
    };
    // The names give the level to reach, the numbers after them the level held: "+2" starts at 1.
    // Comparing the two +2 cases shows what a ticket does, 0 after the failure without it and 1
    // with it.
    const std::vector<Case> cases = {
        {"+1 succeeds", 0, std::nullopt, true, F::None, 1, 3},
        {"+2 unprotected loses a level", 1, std::nullopt, false, F::Minus, 0, 3},
        {"+2 protected keeps its level and takes the ticket", 1, {{{710, 1}}}, false, F::Minus, 1, 2},
        {"+3 protected keeps its level and takes both tickets", 2, {{{710, 2}}}, false, F::Zero, 2, 1},
        {"+4 fails without a loss: the ticket stays", 3, {{{710, 1}}}, false, F::None, 3, 3},
        {"+5 breaks to 0", 4, std::nullopt, false, F::Broken, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        m_Account.modes.items[0].item_amp_point = c.level;
        // Ten stones for each level to reach: 20 for +2 and 50 for +5, which the stack of 60 still
        // covers.
        const std::uint32_t stones = 10 * (c.level + 1);
        ItemAmplified amplified;
        // The code judges the request and not the draw, so a failed amplify returns OK as well.
        // Its outcome is read from the amplified structure.
        ASSERT_EQ(
            testing_gameserver::AmplifyItem(m_Store, m_Account, 500, {{700, stones}}, c.protect, amplified),
            C::OK);
        EXPECT_EQ(amplified.success, c.success);
        // Protection does not change the reported failure: a protected +2 still says Minus,
        // although the level stays at 1.
        EXPECT_EQ(amplified.failType, c.failType);
        EXPECT_EQ(amplified.level, c.after);
        EXPECT_EQ(Level(), c.after);
        // The stack starts at 3. Two tickets go for +3, one for +2, and none for +4, where there
        // was no loss to prevent.
        EXPECT_EQ(Count(710), c.ticketsLeft);
        EXPECT_EQ(Count(700), 60 - stones) << "the stones are spent whatever the draw";
        // 20,000 gold for each level to reach, so +5 takes 100,000 and leaves 100,000. Like the
        // stones, it is paid on failure too.
        EXPECT_EQ(m_Account.userInfo.gold, 200000 - 20000 * (c.level + 1));
        EXPECT_EQ(amplified.gold, m_Account.userInfo.gold);
    }
}

TEST_F(AmplifyItemTest, ARefusedAmplifyNamesItsReasonAndChangesNothing) {
    struct Case {
        const char* name;
        std::uint64_t item;
        std::uint32_t level;
        std::vector<NetUseMaterial> stones;
        std::optional<std::vector<NetUseMaterial>> protect;
        std::uint32_t gold;
        C code;
    };
    // The amounts sit right beside the limits: 9 and 11 stones where +1 takes 10, and 39,999 gold
    // where +2 takes 40,000. At level 6 the stones add up to the 70 that +7 would take, and the
    // answer is the one for the missing level, although one of the stacks is locked.
    const std::vector<Case> cases = {
        {"too few stones", 500, 0, {{700, 9}}, std::nullopt, 200000, C::ERROR_NOT_ENOUGH_MATERIAL},
        {"more stones than the level takes",
         500,
         0,
         {{700, 11}},
         std::nullopt,
         200000,
         C::ERROR_WRONG_MATERIAL_INFO},
        {"another material for stones",
         500,
         0,
         {{702, 10}},
         std::nullopt,
         200000,
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a locked stack of stones", 500, 0, {{701, 10}}, std::nullopt, 200000, C::ERROR_ITEM_IS_LOCK},
        {"an item without its option lines",
         501,
         0,
         {{700, 10}},
         std::nullopt,
         200000,
         C::ERROR_WRONG_MATERIAL_INFO},
        {"an item at the top level",
         500,
         10,
         {{700, 60}},
         std::nullopt,
         200000,
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a level the table lacks",
         500,
         6,
         {{700, 60}, {701, 10}},
         std::nullopt,
         200000,
         C::ERROR_WRONG_MATERIAL_INFO},
        {"tickets where the level takes none",
         500,
         0,
         {{700, 10}},
         {{{710, 1}}},
         200000,
         C::ERROR_WRONG_MATERIAL_INFO},
        {"two tickets where it takes one",
         500,
         1,
         {{700, 20}},
         {{{710, 2}}},
         200000,
         C::ERROR_WRONG_MATERIAL_INFO},
        {"short of gold", 500, 1, {{700, 20}}, std::nullopt, 39999, C::ERROR_NOT_ENOUGH_GOLD},
        {"no such item", 599, 0, {{700, 10}}, std::nullopt, 200000, C::ERROR_WRONG_MATERIAL_INFO},
        {"a stack of stones named twice",
         500,
         0,
         {{700, 5}, {700, 5}},
         std::nullopt,
         200000,
         C::ERROR_WRONG_MATERIAL_INFO},
        {"stones not held", 500, 0, {{799, 10}}, std::nullopt, 200000, C::ERROR_WRONG_MATERIAL_INFO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Level and gold are set after SetUp, which would overwrite them, and before the snapshot,
        // so that they count as the state to keep.
        m_Account.modes.items[0].item_amp_point = c.level;
        m_Account.userInfo.gold = c.gold;
        const std::string before = Snapshot();
        ItemAmplified amplified;
        EXPECT_EQ(testing_gameserver::AmplifyItem(m_Store, m_Account, c.item, c.stones, c.protect, amplified),
                  c.code);
        EXPECT_EQ(Snapshot(), before);
    }
}

// Enchanting and converting are priced by the awaken rule: an enchant of blade 501 (no line yet, one at
// most) takes 50 stones and 100,000 gold, a conversion of blade 500's line 25 stones and 10,000 gold.
TEST_F(AmplifyItemTest, AnEnchantOrConversionTakesItsStonesAndGoldAndAddsLinesUpToGradeMinusTwo) {
    // The last argument chooses the step: true enchants, which adds a line, and false converts,
    // which rolls the present lines anew.
    ASSERT_EQ(testing_gameserver::AwakenItem(m_Store, m_Account, 501, {{700, 50}}, true), C::OK);
    // Blade 501 had no list of lines at all, so the enchant has to create it. The size must not be
    // read before this is known.
    ASSERT_TRUE(m_Account.modes.items[1].buffs);
    EXPECT_EQ(m_Account.modes.items[1].buffs->size(), 1u);
    EXPECT_EQ(Count(700), 10u);
    EXPECT_EQ(m_Account.userInfo.gold, 100000u);
    // The 10 stones also fall short of the 25 needed and stack 701 is still locked, yet the answer
    // is wrong material. An entry with a count of 0 is thus refused ahead of both.
    ASSERT_EQ(testing_gameserver::AwakenItem(m_Store, m_Account, 500, {{700, 10}, {701, 0}}, false),
              C::ERROR_WRONG_MATERIAL_INFO)
        << "a stack named with nothing to take";
    // Stack 700 is down to 10 stones, so the conversion needs 15 more from 701, which has to be
    // unlocked for that.
    m_Account.modes.items[3].is_lock = 0;
    ASSERT_EQ(testing_gameserver::AwakenItem(m_Store, m_Account, 500, {{700, 10}, {701, 15}}, false), C::OK);
    EXPECT_EQ(m_Account.modes.items[0].buffs->size(), 1u) << "a conversion keeps the number of lines";
    // 100,000 less 10,000 for the one conversion that went through. The refused one before it took
    // nothing.
    EXPECT_EQ(m_Account.userInfo.gold, 90000u);
    EXPECT_EQ(Count(700), 0u);
    EXPECT_EQ(Count(701), 45u);
}

// A new line's buff, and each line a conversion rolls, is drawn from the buffs the item table's shown rows
// list (the sample table's rows list 3001, 3002, 3004, 3007 and 3008; the hidden warband token the monsters
// carry lists its own, which no line takes): the same seed draws the same lines, and a table that lists none
// gives lines without a buff, as before.
TEST_F(AmplifyItemTest, AnAwakenedLineCarriesABuffTheItemTableLists) {
    // The path is relative, so the test depends on being run from the directory that holds the
    // samples.
    std::string error;
    const std::optional<ItemKinds> sample = ItemKinds::ReadTable("samples/bundle/xml/Item.xml", error);
    ASSERT_TRUE(sample) << error;
    // The list comes out in ascending order with each buff once, which makes a draw from it
    // independent of the order of the items.
    EXPECT_EQ(sample->OptionBuffs(), (std::vector<std::uint32_t>{3001, 3002, 3004, 3007, 3008}));
    EXPECT_EQ(sample->Find(5010)->buffs, (std::vector<std::uint32_t>{3001, 3004}));
    ASSERT_NE(sample->Find(5050), nullptr);
    EXPECT_FALSE(sample->Find(5050)->shown);
    // The hidden item lists 324 buffs, while the pool above has five. That gap shows that the pool
    // leaves hidden items out.
    EXPECT_EQ(sample->Find(5050)->buffs.size(), 324u);

    // Collects the buff numbers of one item's lines in their order. An item without lines, or one
    // not held, gives an empty list.
    const auto lines = [this](std::uint64_t seq) {
        std::vector<std::uint32_t> buffs;
        for (const NetItemInfo& item : m_Account.modes.items) {
            if (item.item_seq == seq && item.buffs) {
                for (const NetItemBuffInfo& buff : *item.buffs) {
                    buffs.push_back(buff.buffIdx);
                }
            }
        }
        return buffs;
    };
    // Blade 501 enchanted once, blade 500's line converted; both blades of grade 4 here.
    const auto run = [&](std::uint32_t seed, bool options) {
        // Each run starts from the same account, so that seed and item table are all that can make
        // two runs differ.
        SetUp();
        ItemKinds kinds;
        ItemKinds::Kind blade{NItemType::Weapon, 4, 0, 10, NItemUseType::Permanent, kAmpBlade};
        ItemKinds::Kind ore{NItemType::Material, 1, 0, 10, NItemUseType::Count, kAmpOre};
        if (options) {
            // The lists are out of order and share 3001. They also sit on two kinds of item, so a
            // blade may draw 3007, which only the ore lists.
            blade.buffs = {3004, 3001};
            ore.buffs = {3007, 3001};
        }
        kinds.Add(kAmpBlade, blade);
        kinds.Add(kAmpStone, {NItemType::MaterialAmplify, 1, 0, 10, NItemUseType::Count, kAmpStone});
        kinds.Add(kAmpOre, ore);
        m_Store.SetItemKinds(std::move(kinds));
        // Set just before the two draws, after everything else is in place, so that a second run
        // with this seed begins from the same point.
        m_Store.SetDrawSeed(seed);
        // The enchant leaves 10 stones in stack 700, too few for the conversion's 25, which
        // therefore come from the locked stack.
        m_Account.modes.items[3].is_lock = 0;
        EXPECT_EQ(testing_gameserver::AwakenItem(m_Store, m_Account, 501, {{700, 50}}, true), C::OK);
        EXPECT_EQ(testing_gameserver::AwakenItem(m_Store, m_Account, 500, {{701, 25}}, false), C::OK);
        std::vector<std::uint32_t> drawn = lines(501);
        const std::vector<std::uint32_t> converted = lines(500);
        // The enchanted line comes first and the converted one second, a fixed order that lets
        // whole runs be compared.
        drawn.insert(drawn.end(), converted.begin(), converted.end());
        return drawn;
    };
    const std::vector<std::uint32_t> pool{3001, 3004, 3007};
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const std::vector<std::uint32_t> drawn = run(seed, true);
        // One line from the enchant and one from the conversion. A wrong number of lines stops the
        // test here, before the values are looked at.
        ASSERT_EQ(drawn.size(), 2u);
        for (std::uint32_t buff : drawn) {
            EXPECT_NE(std::find(pool.begin(), pool.end(), buff), pool.end()) << buff;
        }
        EXPECT_EQ(run(seed, true), drawn) << "the same seed draws the same lines";
    }
    // Both lines are still made and paid for. A 0 in place of the buff number stands for a line
    // without one.
    EXPECT_EQ(run(1, false), (std::vector<std::uint32_t>{0, 0})) << "no listed buff: lines without one";
}

TEST_F(AmplifyItemTest, ARefusedEnchantOrConversionNamesItsReasonAndChangesNothing) {
    struct Case {
        const char* name;
        std::uint64_t item;
        // True sends an enchant and false a conversion. The two have their own prices, so the
        // amounts below fit one or the other.
        bool awaken;
        std::vector<NetUseMaterial> stones;
        std::uint32_t gold;
        C code;
    };
    // Blade 500 already has its one line and blade 501 has none, so each serves the step the other
    // is refused. The limits are tried one off: 49 of 50 and 26 of 25 stones, and one gold short
    // of 100,000 and of 10,000.
    const std::vector<Case> cases = {
        {"an enchant past grade - 2 lines", 500, true, {{700, 50}}, 200000, C::ERROR_WRONG_MATERIAL_INFO},
        {"a conversion without lines", 501, false, {{700, 25}}, 200000, C::ERROR_WRONG_MATERIAL_INFO},
        {"too few stones", 501, true, {{700, 49}}, 200000, C::ERROR_NOT_ENOUGH_MATERIAL},
        {"more stones than the step takes", 500, false, {{700, 26}}, 200000, C::ERROR_WRONG_MATERIAL_INFO},
        {"another material for stones", 500, false, {{702, 25}}, 200000, C::ERROR_WRONG_MATERIAL_INFO},
        {"a locked stack of stones", 500, false, {{701, 25}}, 200000, C::ERROR_ITEM_IS_LOCK},
        {"short of gold for an enchant", 501, true, {{700, 50}}, 99999, C::ERROR_NOT_ENOUGH_GOLD},
        {"short of gold for a conversion", 500, false, {{700, 25}}, 9999, C::ERROR_NOT_ENOUGH_GOLD},
        {"no such item", 599, true, {{700, 50}}, 200000, C::ERROR_WRONG_MATERIAL_INFO},
        {"a stack of stones named twice",
         500,
         false,
         {{700, 20}, {700, 5}},
         200000,
         C::ERROR_WRONG_MATERIAL_INFO},
        {"stones not held", 500, false, {{799, 25}}, 200000, C::ERROR_WRONG_MATERIAL_INFO},
        {"a stone is no item to enchant", 700, true, {{702, 50}}, 200000, C::ERROR_WRONG_MATERIAL_INFO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        m_Account.userInfo.gold = c.gold;
        // Taken once the case's gold is in place, so the comparison after the call shows the
        // refusal's own effect and not the setup's.
        const std::string before = Snapshot();
        EXPECT_EQ(testing_gameserver::AwakenItem(m_Store, m_Account, c.item, c.stones, c.awaken), c.code);
        EXPECT_EQ(Snapshot(), before);
    }
}

}  // namespace

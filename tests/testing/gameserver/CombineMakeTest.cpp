// The stand-in's make follows the recipe table: the listed stacks must be the recipe's materials for the
// count (by family, sub-recipes standing for their result), the recipe's gold is taken and the result is
// filed; a refused make names its reason and changes nothing.
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/CombineMake.h"
#include "testing/gameserver/CombineRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::CombineMade;
using testing_gameserver::CombineRules;
using testing_gameserver::ItemKinds;
using C = WebResultCode;

// Calls CombineMake on an account the fixture owns, with the item kinds and recipes placed in the
// store by hand. The store supplies the tables, the account the stacks and gold, and a CombineMade
// brings back the gold left, what remains of the listed stacks and the items filed. Successful
// makes in a test share one account, so later figures rest on the earlier ones. The refusals are
// run from a rebuilt account each time.
constexpr std::uint32_t kOre = 6006;
constexpr std::uint32_t kOreBig = 6106;  // the same family as the ore
constexpr std::uint32_t kKey = 6007;
constexpr std::uint32_t kSword = 6001;
constexpr std::uint32_t kGreatSword = 6010;
constexpr std::uint32_t kPotion = 6020;

// Recipe 1: a sword from 3 ore and a key for 1,000 gold; recipe 2: a great sword from a sword (recipe 1)
// and 2 ore for 5,000; recipe 3: a stack of potions from 1 ore each for 10. Stacks: ore 700 (4, locked 703
// of 5), big ore 701 (2), key 702 (1), sword 710; 6,000 gold.
class CombineMakeTest : public ::testing::Test {
public:
    void SetUp() override {
        ItemKinds kinds;
        kinds.Add(kOre, {NItemType::Material, 1, 0, 10, NItemUseType::Count, kOre});
        // The last value is the family. Giving the ore's index here lets stacks of 6106 count
        // towards a recipe that asks for 6006.
        kinds.Add(kOreBig, {NItemType::Material, 1, 0, 10, NItemUseType::Count, kOre});
        kinds.Add(kKey, {NItemType::MaterialEnhance, 2, 0, 10, NItemUseType::Count, kKey});
        // Permanent, not Count: two swords made together are filed as two items, while four
        // potions become one stack.
        kinds.Add(kSword, {NItemType::Weapon, 3, 0, 500, NItemUseType::Permanent, kSword});
        kinds.Add(kGreatSword, {NItemType::Weapon, 4, 0, 900, NItemUseType::Permanent, kGreatSword});
        kinds.Add(kPotion, {NItemType::Material, 1, 0, 1, NItemUseType::Count, kPotion});
        m_Store.SetItemKinds(std::move(kinds));
        CombineRules recipes;
        // The result, the gold, then the materials as item, count and sub-recipe.
        recipes.Add(1, {kSword, 1000, {{kOre, 3, 0}, {kKey, 1, 0}}});
        // The first material names no item: its 0 goes with sub-recipe 1, so it asks for one of
        // what recipe 1 makes, a sword.
        recipes.Add(2, {kGreatSword, 5000, {{0, 1, 1}, {kOre, 2, 0}}});
        recipes.Add(3, {kPotion, 10, {{kOre, 1, 0}}});
        m_Store.SetCombineRules(std::move(recipes));
        // Assigns the whole list instead of adding to it, so calling SetUp again in the middle of
        // a test restores the starting stacks.
        m_Account.modes.items = {Item(700, kOre, 4), Item(701, kOreBig, 2), Item(702, kKey, 1),
                                 Item(703, kOre, 5, true), Item(710, kSword, 1)};
        m_Account.userInfo.gold = 6000;
    }
    static NetItemInfo Item(std::uint64_t seq, std::uint32_t index, std::uint32_t count,
                            bool locked = false) {
        NetItemInfo item;
        item.item_seq = seq;
        item.item_index = index;
        item.item_count = count;
        item.is_lock = locked ? 1 : 0;
        return item;
    }
    // Covers the stacks and the gold in one string, so a refusal that took part of its price
    // before failing would show.
    std::string Snapshot() const {
        return eng::JsonCodec::Encode(m_Account.modes.items) + std::to_string(m_Account.userInfo.gold);
    }
    // Gives 0 both for a stack that is gone and for a number that was not held, so a spent stack
    // needs no separate check.
    std::uint32_t Count(std::uint64_t seq) const {
        for (const NetItemInfo& item : m_Account.modes.items) {
            if (item.item_seq == seq) {
                return item.item_count;
            }
        }
        return 0;
    }

    AccountStore m_Store;
    AccountStore::Account m_Account;
};

TEST_F(CombineMakeTest, ARefusedMakeNamesItsReasonAndChangesNothing) {
    struct Case {
        const char* name;
        std::uint32_t recipe;
        std::uint32_t count;
        std::vector<NetUseMaterial> stacks;
        std::uint32_t gold;
        C code;
    };
    // Most rows differ in one point from a make that works, 3 ore from 700 and the key from 702.
    // Stack 700 holds 4, so asking 5 is short, and 999 gold is one below the price. The stack
    // named twice adds up to the right 3 ore and is still refused. The last row offers 2 ore to
    // recipe 3, which takes 1 for a single make.
    const std::vector<Case> cases = {
        {"no such recipe", 9, 1, {{700, 3}, {702, 1}}, 6000, C::ERROR_WRONG_MATERIAL_INFO},
        {"no count", 1, 0, {{700, 3}, {702, 1}}, 6000, C::ERROR_WRONG_MATERIAL_INFO},
        {"short of gold", 1, 1, {{700, 3}, {702, 1}}, 999, C::ERROR_NOT_ENOUGH_GOLD},
        {"short of ore", 1, 1, {{700, 2}, {702, 1}}, 6000, C::ERROR_NOT_ENOUGH_MATERIAL},
        {"no key", 1, 1, {{700, 3}}, 6000, C::ERROR_NOT_ENOUGH_MATERIAL},
        {"more ore than the stack holds", 1, 1, {{700, 5}, {702, 1}}, 6000, C::ERROR_NOT_ENOUGH_MATERIAL},
        {"a locked stack", 1, 1, {{703, 3}, {702, 1}}, 6000, C::ERROR_ITEM_IS_LOCK},
        {"a stack the recipe does not take",
         1,
         1,
         {{700, 3}, {702, 1}, {710, 1}},
         6000,
         C::ERROR_WRONG_MATERIAL_INFO},
        {"more than the recipe takes",
         1,
         1,
         {{700, 3}, {701, 1}, {702, 1}},
         6000,
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a stack named twice", 1, 1, {{700, 2}, {700, 1}, {702, 1}}, 6000, C::ERROR_WRONG_MATERIAL_INFO},
        {"a stack not held", 1, 1, {{799, 3}, {702, 1}}, 6000, C::ERROR_WRONG_MATERIAL_INFO},
        {"no stacks", 1, 1, {}, 6000, C::ERROR_WRONG_MATERIAL_INFO},
        {"a stack of no pieces", 1, 1, {{700, 0}, {700, 3}, {702, 1}}, 6000, C::ERROR_WRONG_MATERIAL_INFO},
        {"two makes' ore for one", 3, 1, {{700, 2}}, 6000, C::ERROR_WRONG_MATERIAL_INFO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the account for each row and must come before the row's own gold is set,
        // because it puts the gold back to 6000.
        SetUp();
        m_Account.userInfo.gold = c.gold;
        // Taken after the gold is set, so the comparison sees the make's changes and not the
        // test's.
        const std::string before = Snapshot();
        CombineMade made;
        EXPECT_EQ(testing_gameserver::CombineMake(m_Store, m_Account, c.recipe, c.count, c.stacks, made),
                  c.code);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(made.packages.empty());
    }
}

TEST_F(CombineMakeTest, AMakePaysItsMaterialsAndGoldAndFilesTheResult) {
    CombineMade made;
    // 1 ore from 700 and 2 from 701 make up the 3 needed, with the key from 702.
    ASSERT_EQ(testing_gameserver::CombineMake(m_Store, m_Account, 1, 1, {{700, 1}, {701, 2}, {702, 1}}, made),
              C::OK)
        << "ore of one family from two rows' stacks";
    EXPECT_EQ(made.gold, 5000u);
    EXPECT_EQ(Count(700), 3u);
    EXPECT_EQ(Count(701), 0u) << "a spent stack leaves";
    // One entry per listed stack, in the order listed, including those used up: 701 is second,
    // with 0 left.
    ASSERT_EQ(made.left.size(), 3u);
    EXPECT_EQ(made.left[1], (std::pair<std::uint64_t, std::uint32_t>{701, 0}));
    ASSERT_EQ(made.packages.size(), 1u);
    EXPECT_EQ(made.packages[0].RewardIndex, kSword);
    // The package's guid is the sequence number of the item filed, so it can be looked up among
    // the account's stacks.
    EXPECT_EQ(Count(made.packages[0].RewardGuid), 1u);

    CombineMade great;
    // The 5000 gold left by the first make is exactly this recipe's price. Stack 700 goes from 3
    // to 1, and that last ore pays for the potion below.
    ASSERT_EQ(testing_gameserver::CombineMake(m_Store, m_Account, 2, 1, {{710, 1}, {700, 2}}, great), C::OK)
        << "the sub-recipe's sword stands for its material";
    EXPECT_EQ(great.gold, 0u);
    EXPECT_EQ(Count(710), 0u);

    // The great sword took the last of the gold, so the potion's price of 10 needs a new balance.
    m_Account.userInfo.gold = 100;
    CombineMade potions;
    ASSERT_EQ(testing_gameserver::CombineMake(m_Store, m_Account, 3, 1, {{700, 1}}, potions), C::OK);
    ASSERT_EQ(potions.packages.size(), 1u);
    EXPECT_EQ(potions.packages[0].RewardCount, 1u);
}

TEST_F(CombineMakeTest, SeveralMakesGiveAStackOfACountedResultAndSeparateItemsOfAnyOther) {
    // The starting stacks would not do: two swords need 2 keys and SetUp gives 1. The two makes
    // use 4 + 6 = 10 of these 20 ore.
    m_Account.modes.items.push_back(Item(720, kOre, 20));
    m_Account.modes.items.push_back(Item(721, kKey, 2));
    CombineMade potions;
    // The listed count is for all the makes together: 4 potions at 1 ore each.
    ASSERT_EQ(testing_gameserver::CombineMake(m_Store, m_Account, 3, 4, {{720, 4}}, potions), C::OK);
    ASSERT_EQ(potions.packages.size(), 1u);
    EXPECT_EQ(potions.packages[0].RewardCount, 4u);
    CombineMade swords;
    // Two swords take 2 x 3 = 6 ore and 2 x 1 = 2 keys.
    ASSERT_EQ(testing_gameserver::CombineMake(m_Store, m_Account, 1, 2, {{720, 6}, {721, 2}}, swords), C::OK);
    ASSERT_EQ(swords.packages.size(), 2u);
    // Different numbers show that two items were filed, not one reported twice.
    EXPECT_NE(swords.packages[0].RewardGuid, swords.packages[1].RewardGuid);
    // The price is per make: 4 x 10 for the potions and 2 x 1000 for the swords leave 3960.
    EXPECT_EQ(m_Account.userInfo.gold, 6000u - 40u - 2000u);
}

}  // namespace

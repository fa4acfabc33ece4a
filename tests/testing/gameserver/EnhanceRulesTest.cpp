// The stand-in's item enhance follows the item rule: each material gives ceil(F(its grade) x its row's
// enhanceAmp) points, cut at +5, for 500 x the item's grade gold a material; a refusal changes nothing.
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/EnhanceRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::ItemEnhanced;
using testing_gameserver::ItemKinds;
using C = WebResultCode;

constexpr std::uint32_t kEnhSword = 6001;    // grade 1
constexpr std::uint32_t kEnhAxe = 6002;      // grade 3
constexpr std::uint32_t kEnhStone = 6003;    // grade 1, enhanceAmp 2.5
constexpr std::uint32_t kEnhUnknown = 6999;  // no row

// Items: sword 500 (0 points), axe 501 (27 points), worn sword 502 on hero 90, stones 700 (3 pieces),
// locked sword 701, swords 702-714, an item without a row 720; 20,000 gold.
class EnhanceRulesTest : public ::testing::Test {
public:
    // Runs once per test through gtest and again before every table case, so it must rebuild the
    // whole account: a case that consumed stone 700 or spent gold must not affect the next one.
    void SetUp() override {
        // kEnhUnknown is deliberately not added below, so item 720 is held by the account but has
        // no row to take a grade from.
        ItemKinds kinds;
        kinds.Add(kEnhSword, {NItemType::Weapon, 1, 0, 10, NItemUseType::Permanent, kEnhSword});
        kinds.Add(kEnhAxe, {NItemType::Weapon, 3, 0, 10, NItemUseType::Permanent, kEnhAxe});
        kinds.Add(kEnhStone, {NItemType::MaterialEnhance, 1, 0, 10, NItemUseType::Count, kEnhStone, 2.5f});
        m_Store.SetItemKinds(std::move(kinds));
        m_Account = {};
        // Sword 500 must stay first, because the +5 test reaches it as items[0].
        m_Account.modes.items = {Item(500, kEnhSword), Item(501, kEnhAxe, 1, 27), Item(700, kEnhStone, 3),
                                 Item(701, kEnhSword, 1, 0, true), Item(720, kEnhUnknown)};
        // 702 to 714 makes thirteen separate swords, so the case with thirteen materials can name
        // that many without repeating one.
        for (std::uint64_t seq = 702; seq <= 714; ++seq) {
            m_Account.modes.items.push_back(Item(seq, kEnhSword));
        }
        NetCardInfo hero;
        hero.card_seq = 90;
        // The list of worn items is optional and has to be created before the sword goes in. The
        // hero is then copied into the account, so it must be complete by that point.
        hero.equip_items.emplace().push_back(Item(502, kEnhSword));
        m_Account.heroes.push_back(hero);
        m_Account.userInfo.gold = 20000;
    }
    static NetItemInfo Item(std::uint64_t seq, std::uint32_t index, std::uint32_t count = 1,
                            std::uint32_t points = 0, bool locked = false) {
        NetItemInfo item;
        item.item_seq = seq;
        item.item_index = index;
        item.item_count = count;
        item.item_enhance_point = points;
        item.is_lock = locked ? 1 : 0;
        return item;
    }
    // Joins the held items, the heroes with their worn items, and the gold into one text, so a
    // single comparison shows whether a refusal touched any of them.
    std::string Snapshot() const {
        return eng::JsonCodec::Encode(m_Account.modes.items) + eng::JsonCodec::Encode(m_Account.heroes) +
               std::to_string(m_Account.userInfo.gold);
    }
    // Searches only the loose items, so worn sword 502 is not found here. The pointer goes into
    // the item vector and must be fetched again after a call that removes items.
    const NetItemInfo* Held(std::uint64_t seq) const {
        for (const NetItemInfo& item : m_Account.modes.items) {
            if (item.item_seq == seq) {
                return &item;
            }
        }
        return nullptr;
    }

    AccountStore m_Store;
    AccountStore::Account m_Account;
};

TEST_F(EnhanceRulesTest, AnEnhanceAddsThePointsOfTheMaterialsRowsAndTakesFiveHundredGoldPerGrade) {
    struct Case {
        const char* name;
        std::uint64_t base;
        std::vector<std::uint64_t> materials;
        std::uint32_t points;
        std::uint32_t goldLeft;
    };
    // Both expected numbers are totals after the call, not changes. Axe 501 starts at 27 and gains
    // 2 x 6, giving 39, and pays 2 x 500 x 3 = 3,000 of 20,000. In the cut case 15 + 3 x 6 = 33
    // becomes 30, yet all four materials are charged, 2,000 gold.
    const std::vector<Case> cases = {
        {"a grade 1 sword fed a grade 1 sword: 6 points, 500 gold", 500, {702}, 6, 19500},
        {"a stone of amplification 2.5 gives ceil(6 x 2.5)", 500, {700}, 15, 19500},
        {"a grade 3 axe pays 1,500 a material", 501, {702, 703}, 27 + 12, 17000},
        {"points beyond +5 are cut", 500, {700, 702, 703, 704}, 30, 18000},
        {"a worn item is enhanced where it is worn", 502, {702}, 6, 19500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ItemEnhanced enhanced;
        ASSERT_EQ(testing_gameserver::EnhanceItem(m_Store, m_Account, c.base, c.materials, enhanced), C::OK);
        EXPECT_EQ(enhanced.points, c.points);
        EXPECT_EQ(enhanced.gold, c.goldLeft);
        EXPECT_EQ(m_Account.userInfo.gold, c.goldLeft);
        // Sword 502 stays on its hero, so its points are read there instead of through Held.
        const NetItemInfo* item = c.base == 502 ? &m_Account.heroes[0].equip_items->front() : Held(c.base);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->item_enhance_point, c.points);
        for (std::uint64_t seq : c.materials) {
            // Naming a stack uses up one piece: the stones go from 3 to 2, while a single sword
            // disappears from the list.
            EXPECT_TRUE(seq == 700 ? Held(700)->item_count == 2 : Held(seq) == nullptr) << seq;
        }
    }
}

TEST_F(EnhanceRulesTest, ARefusedEnhanceNamesItsReasonAndChangesNothing) {
    struct Case {
        const char* name;
        std::uint64_t base;
        std::vector<std::uint64_t> materials;
        std::uint32_t gold;
        C code;
    };
    // The base price is 500 x 3 = 1,500 for one material on the axe, so 1,499 gold is one short.
    // Worn sword 502 gets the same code as a material that is not held, although it is accepted as
    // the item to enhance.
    const std::vector<Case> cases = {
        {"no material", 500, {}, 20000, C::ERROR_ITEM_ENHANCE_POINT_MATERIAL_CNT},
        {"thirteen materials",
         500,
         {702, 703, 704, 705, 706, 707, 708, 709, 710, 711, 712, 713, 714},
         20000,
         C::ERROR_ITEM_ENHANCE_POINT_MATERIAL_CNT},
        {"no such item", 599, {702}, 20000, C::ERROR_ITEM_ENHANCE_POINT_DB_BASE_ITEM},
        {"the item fed to itself", 500, {500}, 20000, C::ERROR_ITEM_ENHANCE_POINT_BASE_ITEM_MATERIAL},
        {"a material not held", 500, {799}, 20000, C::ERROR_ITEM_ENHANCE_POINT_DB_MATERLAL_ITEM},
        {"a material named twice", 500, {702, 702}, 20000, C::ERROR_ITEM_ENHANCE_POINT_DB_MATERLAL_ITEM},
        {"a worn item as material", 500, {502}, 20000, C::ERROR_ITEM_ENHANCE_POINT_DB_MATERLAL_ITEM},
        {"a locked material", 500, {701}, 20000, C::ERROR_ITEM_IS_LOCK},
        {"a material without a row", 500, {720}, 20000, C::ERROR_ITEM_ENHANCE_POINT_ITEM_XML_DATA},
        {"an item without a row", 720, {702}, 20000, C::ERROR_ITEM_ENHANCE_POINT_ITEM_XML_DATA},
        {"short of gold", 501, {702}, 1499, C::ERROR_NOT_ENOUGH_GOLD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Set after SetUp, which restores 20,000, and before the snapshot, so the snapshot holds
        // the case's own gold.
        m_Account.userInfo.gold = c.gold;
        const std::string before = Snapshot();
        ItemEnhanced enhanced;
        EXPECT_EQ(testing_gameserver::EnhanceItem(m_Store, m_Account, c.base, c.materials, enhanced), c.code);
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(EnhanceRulesTest, AnItemAtThePlusFiveTopTakesNoMore) {
    // 30 points is where the cut case above ends. Passing the top during an enhance is accepted
    // and cut, but starting from it is refused, with the code also used for an item that does not
    // exist.
    m_Account.modes.items[0].item_enhance_point = 30;
    const std::string before = Snapshot();
    ItemEnhanced enhanced;
    EXPECT_EQ(testing_gameserver::EnhanceItem(m_Store, m_Account, 500, {702}, enhanced),
              C::ERROR_ITEM_ENHANCE_POINT_DB_BASE_ITEM);
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace

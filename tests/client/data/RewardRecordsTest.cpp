/*
 * Checks how reward records become reward lines, drawn counts, hero and item rows, GUI slots and
 * product texts. The fixture fills the item, card and chance tables by hand, and small builders
 * make entries that refer to those rows, some of them by ids that no row has. AddReward collects
 * entries, GetRewardAll lists them with repeats added up, and GetRewards filters them by obtain
 * way and store. The static calls of the data manager then pick the one hero or item that stands
 * for a reward. The tables have to be filled before a chance entry is built, because it looks up
 * its table at once.
 */
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NChanceTable.h"
#include "client/data/NChanceTableData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/Camera.h"
#include "tests/support/DataHooks.h"
#include "tests/support/TableFixture.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using CountType = NRewardData::NRewardBase::CountType;
using Info = NRewardData::RewardInfo;

// The name is a term key such as "Item_5001", which the product texts later translate. A lottery
// item also carries the id of the chance table it draws from.
NItemData Item(int id, NItemType type = NItemType::Weapon, int chanceId = 0) {
    NItemData row;
    row.m_ItemIndex = id;
    row.m_ItemType = type;
    row.m_ChanceId = chanceId;
    row.m_ItemName = "Item_" + std::to_string(id);
    return row;
}

// The name id stays unset, so a test that prints a hero's name has to set it itself.
NCardData Card(int id) {
    NCardData row;
    row.m_CardIndex = id;
    return row;
}

// The entry keeps just the item's id, not its row, so an id such as 4242 can be added and shows up
// as missing when the lines are made.
std::shared_ptr<NRewardData::NRewardBaseItem> BaseItem(int item, int countMin, int countMax,
                                                       NRewardWay way = NRewardWay::Clear) {
    auto entry = std::make_shared<NRewardData::NRewardBaseItem>();
    entry->m_RewardObtain = way;
    entry->m_RewardItem = item;
    entry->m_CountMin = countMin;
    entry->m_CountMax = countMax;
    return entry;
}

// No item id is given: the store decides which item row the amount stands for, item 1 for gold and
// item 5 for rubies.
std::shared_ptr<NRewardData::NRewardAmountInfo> Amount(NRewardReposit reposit, int countMin, int countMax,
                                                       NRewardWay way = NRewardWay::Clear) {
    auto entry = std::make_shared<NRewardData::NRewardAmountInfo>();
    entry->m_RewardObtain = way;
    entry->m_Reposit = reposit;
    entry->m_CountMin = countMin;
    entry->m_CountMax = countMax;
    return entry;
}

// A table manager holding hand-made items (weapons 5001 to 5003, gold 1, ruby 5, a hero lottery 5008 on table
// 7001), heroes 1001 to 1003 and two chance tables: 7001 of heroes, 7002 of items whose store says heroes.
class RewardRecordsTest : public testsupport::TableFixture {
protected:
    // The base SetUp has to come first, since the rows go into its m_Data. Each table is handed
    // over together with its load flag.
    void SetUp() override {
        TableFixture::SetUp();
        testsupport::InstallDataHooks();
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap,
                                  {Item(5001), Item(5002), Item(5003), Item(1, NItemType::Gold),
                                   Item(5, NItemType::Ruby), Item(5008, NItemType::NorCardLottery, 7001)},
                                  &NItemData::m_ItemIndex);
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap,
                                  {Card(1001), Card(1002), Card(1003)}, &NCardData::m_CardIndex);
        std::vector<NChanceTableData> data;
        // Hero 1002 stands in two rows, and 0 and 4242 name no hero, so a walk over 7101 and 7102
        // meets a repeat and two dead ids.
        for (auto [id, reposit, rows] : std::vector<std::tuple<int, NRewardReposit, std::vector<int>>>{
                 {7101, NRewardReposit::CardInven, {1001, 1002}},
                 {7102, NRewardReposit::CardInven, {1002, 1003, 0, 4242}},
                 {7103, NRewardReposit::ItemInven, {5001}}}) {
            NChanceTableData row;
            row.m_Index = id;
            row.m_RewardReposit = reposit;
            for (int dataId : rows) {
                row.m_DataList.push_back(
                    std::make_shared<NChanceTableDataInfo>(NChanceTableDataInfo{dataId, 1, 1}));
            }
            data.push_back(row);
        }
        testsupport::SetTableRows(m_Data->m_ChanceTableDataLoad, m_Data->m_ChanceTableDataMap, data,
                                  &NChanceTableData::m_Index);
        // Table 7001 has two groups, and the second also names the data row 9999, which does not
        // exist. Table 7002 disagrees with its own data row: 7103 stores items.
        testsupport::SetTableRows(m_Data->m_ChanceTableLoad, m_Data->m_ChanceTableMap,
                                  {Table(7001, NRewardReposit::CardInven, {{7101}, {7102, 9999}}),
                                   Table(7002, NRewardReposit::CardInven, {{7103}})},
                                  &NChanceTable::m_Index);
    }

    // Each inner list becomes one group, and its numbers are ids of NChanceTableData rows, not of
    // heroes or items.
    static NChanceTable Table(int id, NRewardReposit reposit, std::vector<std::vector<int>> groups) {
        NChanceTable table;
        table.m_Index = id;
        table.m_RewardReposit = reposit;
        for (const auto& group : groups) {
            auto info = std::make_shared<NChanceTable::NChanceInfo>();
            for (int dataId : group) {
                info->m_ChanceInfoData.push_back(std::make_shared<NChanceTable::NChanceInfoData>(
                    NChanceTable::NChanceInfoData{dataId, 0.0f, false}));
            }
            table.m_ChanceInfoList.push_back(info);
        }
        // Each table ends with a null group, so whatever walks the list has to skip null entries.
        table.m_ChanceInfoList.push_back(nullptr);
        return table;
    }

    // The entry holds the table itself rather than its id, so the table has to be in the map
    // before this is called. The count range is fixed at 1 to 2, which the merged counts and the
    // product text depend on.
    std::shared_ptr<NRewardData::NRewardChance> Chance(int table, NRewardWay way = NRewardWay::Shop) {
        auto entry = std::make_shared<NRewardData::NRewardChance>();
        entry->m_RewardObtain = way;
        entry->m_ChanceTable = m_Data->FindChanceTable(table);
        entry->m_CountMin = 1;
        entry->m_CountMax = 2;
        return entry;
    }
};

TEST(RewardCountTest, CountsByTypeFollowTheRange) {
    struct Case {
        int countMin, countMax;
        CountType type;
        int expected;
    } cases[] = {
        {3, 5, CountType::Min, 3},  {3, 5, CountType::Max, 5},  {0, 5, CountType::None, 0},
        {5, 5, CountType::None, 5}, {7, 2, CountType::None, 7},
    };
    // None draws from the range only when there is one to draw from. A minimum of 0 gives 0 even
    // with a maximum of 5, equal ends give that number, and a reversed range such as 7 to 2 gives
    // the minimum.
    for (const Case& c : cases) {
        EXPECT_EQ(NRewardData::DrawCount(c.type, c.countMin, c.countMax), c.expected)
            << c.countMin << ".." << c.countMax;
    }
}

TEST(RewardCountTest, DrawnCountReachesEveryValueOfTheRangeTheMaximumIncluded) {
    eng::Random::InitState(7);
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) {
        drawn.insert(NRewardData::DrawCount(CountType::None, 3, 5));
    }
    // Comparing the whole set catches a count outside the range as well as a value that is never
    // drawn. With 300 draws over three values, missing one by chance is practically impossible.
    EXPECT_EQ(drawn, (std::set<int>{3, 4, 5}));
}

TEST(RewardCountTest, StoresThatCountAsWealth) {
    struct Case {
        NRewardReposit reposit;
        bool wealth, wealthType;
    } cases[] = {
        {NRewardReposit::GoldInven, true, true},    {NRewardReposit::TrophyInven, true, true},
        {NRewardReposit::DaggerInven, true, false}, {NRewardReposit::SkullInven, true, false},
        {NRewardReposit::ItemInven, false, false},  {NRewardReposit::MileageInven, false, false},
    };
    // The second question is the narrower one: daggers and skulls count as wealth but not as a
    // wealth type, while items and mileage are neither.
    for (const Case& c : cases) {
        EXPECT_EQ(NRewardData::IsWealth(c.reposit), c.wealth) << eng::EnumName(c.reposit);
        EXPECT_EQ(NRewardData::IsWealthType(c.reposit), c.wealthType) << eng::EnumName(c.reposit);
    }
    // Store names have to match exactly, case included. Anything else gives None rather than an
    // error.
    EXPECT_EQ(NChanceTable::ToReposit("Max"), NRewardReposit::None);
    EXPECT_EQ(NChanceTable::ToReposit("goldinven"), NRewardReposit::None);
    EXPECT_EQ(NChanceTable::ToReposit("Scales3Inven"), NRewardReposit::Scales3Inven);
}

TEST_F(RewardRecordsTest, RepeatedItemsMergeInTheWholeListButNotInTheFilteredOne) {
    NRewardData reward;
    reward.AddReward(BaseItem(5001, 1, 2));
    reward.AddReward(BaseItem(5001, 3, 4, NRewardWay::First));
    reward.AddReward(Amount(NRewardReposit::GoldInven, 100, 200));
    reward.AddReward(Amount(NRewardReposit::GoldInven, 10, 20));
    reward.AddReward(BaseItem(4242, 1, 1));  // no such item: no line

    // The two 5001 entries become one line whose ends are added, 1 + 3 and 2 + 4, and which keeps
    // the way of the first. Amounts are not added up, so gold stays on two lines, each with the
    // index of the gold item row.
    std::vector<Info> all = reward.GetRewardAll();
    std::vector<Info> expectedAll = {{NRewardWay::Clear, NRewardReposit::ItemInven, 5001, 4, 6},
                                     {NRewardWay::Clear, NRewardReposit::GoldInven, 1, 100, 200},
                                     {NRewardWay::Clear, NRewardReposit::GoldInven, 1, 10, 20}};
    EXPECT_EQ(all, expectedAll);

    const NRewardWay ways[] = {NRewardWay::Clear, NRewardWay::First};
    // A null store list means every store. Four entries with a known row match these ways, yet
    // three lines come back, and the first keeps its own range of 1 to 2 instead of the sum 4 to
    // 6.
    std::vector<Info> filtered = reward.GetRewards(ways, nullptr);
    ASSERT_EQ(filtered.size(), 3u);
    EXPECT_EQ(filtered[0], (Info{NRewardWay::Clear, NRewardReposit::ItemInven, 5001, 1, 2}));
}

TEST_F(RewardRecordsTest, FilteringByWaysAndStores) {
    NRewardData reward;
    reward.AddReward(BaseItem(5001, 1, 1, NRewardWay::Clear));
    reward.AddReward(BaseItem(5002, 1, 1, NRewardWay::First));
    reward.AddReward(BaseItem(5003, 1, 1, NRewardWay::Drop));
    reward.AddReward(Amount(NRewardReposit::RubyInven, 5, 5, NRewardWay::First));

    auto ids = [](const std::vector<Info>& lines) {
        std::vector<int> result;
        for (const Info& line : lines) {
            result.push_back(line.index);
        }
        return result;
    };
    // The drop entry 5003 falls out. The last id, 5, is the ruby item row and not the amount,
    // which happens to be 5 too.
    const NRewardWay clearOrFirst[] = {NRewardWay::Clear, NRewardWay::First};
    EXPECT_EQ(ids(reward.GetRewards(clearOrFirst, nullptr)), (std::vector<int>{5001, 5002, 5}));
    std::vector<NRewardReposit> rubies = {NRewardReposit::RubyInven};
    EXPECT_EQ(ids(reward.GetRewards(clearOrFirst, &rubies)), (std::vector<int>{5}));
    // An empty store list is not the same as a null one: it lets nothing through. An empty list of
    // ways matches nothing either, and the single-line form then gives no line.
    std::vector<NRewardReposit> none;
    EXPECT_TRUE(reward.GetRewards(clearOrFirst, &none).empty());
    EXPECT_TRUE(reward.GetRewards(std::span<const NRewardWay>(), nullptr).empty());
    EXPECT_FALSE(reward.GetReward(std::span<const NRewardWay>(), nullptr));
    ASSERT_TRUE(reward.GetReward(clearOrFirst, &rubies));
    EXPECT_EQ(reward.GetReward(clearOrFirst, &rubies)->min, 5);
}

TEST_F(RewardRecordsTest, ChanceEntriesListTheDistinctRowsOfTheirTable) {
    auto heroes = Chance(7001);
    EXPECT_EQ(heroes->Reposit(), NRewardReposit::CardInven);
    std::vector<int> ids;
    for (const auto& card : heroes->GetCards()) {
        ids.push_back(card->m_CardIndex);
    }
    // Table 7001 leads to 1001, 1002, 1002, 1003, 0 and 4242. The repeat is listed once, the ids
    // without a hero and the missing data row 9999 are skipped, and the order of first appearance
    // stays.
    EXPECT_EQ(ids, (std::vector<int>{1001, 1002, 1003}));
    EXPECT_TRUE(heroes->GetItems().empty());

    // An item chance whose table stores heroes yields no items.
    EXPECT_TRUE(Chance(7002)->GetItems().empty());
    // A lottery item's entry reads the chance table of its item row.
    auto lottery = BaseItem(5008, 1, 1);
    EXPECT_TRUE(lottery->IsChance());
    EXPECT_EQ(lottery->GetCards().size(), 3u);
    // A chance entry whose table is missing lands nowhere.
    auto missing = Chance(7999);
    EXPECT_EQ(missing->Reposit(), NRewardReposit::None);

    NRewardData reward;
    reward.AddReward(heroes);
    reward.AddReward(Chance(7001));
    // Both entries list the same three heroes, so they merge into three lines. The range of the
    // entry applies to each hero in full, which makes 1 + 1 and 2 + 2, a range of 2 to 4.
    std::vector<Info> all = reward.GetRewardAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], (Info{NRewardWay::Shop, NRewardReposit::CardInven, 1002, 2, 4}));
}

TEST_F(RewardRecordsTest, Representatives) {
    NRewardData hero;
    hero.m_Representatives = {{NRewardReposit::CardInven, 1002, 2}, {NRewardReposit::ItemInven, 5003, 4}};
    std::shared_ptr<const NCardData> card;
    std::shared_ptr<const NItemData> item;
    int count = 0;
    // The first representative wins. It fills either the hero or the item and leaves the other
    // empty, and the count comes from the same record.
    NDataManager::GetRewardRepresentative(&hero, card, item, count);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->m_CardIndex, 1002);
    EXPECT_FALSE(item);
    EXPECT_EQ(count, 2);
    // The item-only form skips the hero entry.
    NDataManager::GetRewardRepresentative(&hero, item, count);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->m_ItemIndex, 5003);
    EXPECT_EQ(count, 4);

    // A gold amount without an item id stands for the gold item row, with its minimum count.
    NRewardData gold;
    gold.m_Representatives = {{NRewardReposit::None, 5001, 9}};  // no representative: a None store
    gold.AddReward(Amount(NRewardReposit::GoldInven, 100, 200));
    // With no usable representative the first reward entry is asked instead, and the store leads
    // to the gold row.
    NDataManager::GetRewardRepresentative(&gold, card, item, count);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->m_ItemIndex, 1);
    EXPECT_EQ(count, 100);

    // An item store with no items gives no row and count 1.
    auto itemStore = std::make_shared<NRewardData::NRewardChanceItem>();
    itemStore->m_RewardChanceItem = 4242;
    NRewardData dangling;
    dangling.AddReward(itemStore);
    // The item still holds the gold row from the call above, so the empty result shows that old
    // values are cleared. A null reward is accepted and answered like one that leads to no row.
    for (const NRewardData* reward : std::initializer_list<const NRewardData*>{&dangling, nullptr}) {
        NDataManager::GetRewardRepresentative(reward, card, item, count);
        EXPECT_FALSE(card);
        EXPECT_FALSE(item);
        EXPECT_EQ(count, 1);
    }
}

TEST_F(RewardRecordsTest, RewardSlotsUnderTheGuiCamera) {
    eng::SceneObject::Create("UI Camera")->AddComponent<eng::Camera>();
    // The function given here builds the slot's content. It adds the component that is fetched
    // from the finished slot further down, so the two types have to agree.
    NObjectTemplate::Register("bundle/gui/test/RewardItem.prefab", "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NUpdateItemInfo>(); });
    NObjectTemplate::Register("bundle/gui/test/RewardCard.prefab", "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NUpdateCardInstInfo>(); });
    std::optional<NObjectTemplate> itemSlot = NObjectTemplate::Find("bundle/gui/test/RewardItem.prefab");
    std::optional<NObjectTemplate> cardSlot = NObjectTemplate::Find("bundle/gui/test/RewardCard.prefab");

    NRewardData ruby;
    ruby.m_Representatives = {{NRewardReposit::RubyInven, 5, 30}};
    // Both templates are passed, and the representative decides which is used: rubies are an item
    // and take the item slot, the hero below takes the card slot.
    eng::SceneObject* slot = NDataManager::CreateRewardGui(&ruby, cardSlot, itemSlot);
    ASSERT_TRUE(slot);
    auto* info = slot->GetComponent<NUpdateItemInfo>();
    ASSERT_TRUE(info && info->Item_Inst());
    // The slot is set up to print a count, and the number shown is the representative's 30.
    EXPECT_EQ(info->m_NameType, NUpdateItemInfo::NamePrintType::Count);
    EXPECT_TRUE(info->m_bTextValue);
    EXPECT_EQ(info->Item_Inst()->ItemCount(), 30);

    NRewardData hero;
    hero.m_Representatives = {{NRewardReposit::CardInven, 1003, 1}};
    slot = NDataManager::CreateRewardGui(&hero, cardSlot, itemSlot);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->GetComponent<NUpdateCardInstInfo>()->Card_Data()->m_CardIndex, 1003);

    // Without the item template an item reward makes nothing.
    EXPECT_FALSE(NDataManager::CreateRewardGui(&ruby, cardSlot, std::nullopt));
    EXPECT_FALSE(NDataManager::CreateRewardGui(nullptr, cardSlot, itemSlot));
}

// A downloaded reward table with dangling ids and unknown names loads, logs and answers without rows.
TEST_F(RewardRecordsTest, BrokenRewardTableLoadsAndAnswersEmpty) {
    // Replacing the path list makes the small file below the only source of reward rows. It is
    // read when the reward is asked for.
    m_Data->m_RewardDataPaths = {"bundle/xml/Reward.xml"};
    WriteTable("xml/Reward.xml",
               "<RewardData><id>1</id>"
               "<representative><representativeInfo><reposit>NoSuchStore</reposit><index>5001</index>"
               "<count>0</count></representativeInfo></representative>"
               "<rewardBaseItemList><rewardBaseItem><obtainPath>Clear,Nowhere</obtainPath><itemIndex>9999</"
               "itemIndex>"
               "<countMin>-5</countMin><countMax>x</countMax></rewardBaseItem></rewardBaseItemList>"
               "<rewardChanceList><rewardChance><obtainPath>Shop</obtainPath><chanceId>8888</chanceId>"
               "</rewardChance></rewardChanceList>"
               "<rewardGoldList><rewardGoldInfo><obtainPath>Bogus</obtainPath><countMin>1</countMin>"
               "</rewardGoldInfo></rewardGoldList>"
               "</RewardData>");
    std::shared_ptr<const NRewardData> reward = m_Data->FindRewardData(1);
    ASSERT_TRUE(reward);
    EXPECT_TRUE(Logged("RewardObtain Error, Can not find Bogus"));
    // The representative names an unknown store, so it does not count as one, although item 5001
    // exists.
    EXPECT_FALSE(reward->Representative());
    // No entry yields a line: item 9999 and chance table 8888 do not exist, and the only way of
    // the gold entry is an unknown name. The bad counts, -5 and "x", do not stop the row from
    // loading.
    EXPECT_TRUE(reward->GetRewardAll().empty());
    // Both ways are spelled correctly in the file, so the empty answer comes from the missing rows
    // and not from the filter.
    const NRewardWay ways[] = {NRewardWay::Shop, NRewardWay::Clear};
    EXPECT_TRUE(reward->GetRewards(ways, nullptr).empty());
    std::shared_ptr<const NCardData> card;
    std::shared_ptr<const NItemData> item;
    int count = 0;
    NDataManager::GetRewardRepresentative(reward.get(), card, item, count);
    EXPECT_FALSE(card || item);
    EXPECT_EQ(count, 1);
}

}  // namespace

namespace {

TEST_F(RewardRecordsTest, ProductDetailsListTheRewardInOrder) {
    // Item_5 has no term here, so the ruby line prints the key itself.
    testsupport::TestTerms terms{{"Product_Desc_RewardCount_01", "{0} x{1}"},
                                 {"Product_Desc_RewardCount_02", "{0} ({1})"},
                                 {"Hero_1001", "Knight"},
                                 {"Item_1", "Gold"},
                                 {"Item_5001", "Sword"},
                                 {"Product_Detail_8001", "Detail"}};
    NCardData knight = Card(1001);
    knight.m_CardNameNsId = "Hero_1001";
    // This replaces the cards from SetUp, leaving 1001 as the only hero, now with a name id.
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {knight},
                              &NCardData::m_CardIndex);
    NChanceTableData oneHero;
    oneHero.m_Index = 7104;
    oneHero.m_RewardReposit = NRewardReposit::CardInven;
    oneHero.m_DataList.push_back(std::make_shared<NChanceTableDataInfo>(NChanceTableDataInfo{1001, 1, 1}));
    // The data row and then its table are added to the maps already filled by SetUp. Both have to
    // be there before the cases below are built, since Chance(7003) looks the table up at that
    // point.
    m_Data->m_ChanceTableDataMap.Insert(7104, std::make_shared<NChanceTableData>(oneHero));
    m_Data->m_ChanceTableMap.Insert(
        7003, std::make_shared<NChanceTable>(Table(7003, NRewardReposit::CardInven, {{7104}})));

    auto reward = [](std::vector<std::shared_ptr<NRewardData::NRewardBase>> entries) {
        auto row = std::make_shared<NRewardData>();
        for (auto& entry : entries) {
            row->AddReward(std::move(entry));
        }
        return row;
    };
    // Type 0 prints the product's own detail term and ignores the reward. Otherwise each reward
    // makes one line with its minimum count, so 1200 to 1500 reads "1,200" and the hero chance of
    // 1 to 2 reads "x1". Gold and the hero use the first count term, the sword and the rubies the
    // second, although both cases have type 1. Entries without a row add no line, so the text can
    // be empty.
    struct Case {
        const char* name;
        std::uint8_t descType;
        std::shared_ptr<const NRewardData> reward;
        std::string expected;
    } cases[] = {
        {"the key", 0, reward({Amount(NRewardReposit::GoldInven, 500, 500)}), "Detail"},
        {"gold and a hero", 1, reward({Amount(NRewardReposit::GoldInven, 500, 500), Chance(7003)}),
         "Gold x500\nKnight x1"},
        {"item and rubies", 1,
         reward({BaseItem(5001, 1200, 1500), Amount(NRewardReposit::RubyInven, 30, 30)}),
         "Sword (1,200)\nItem_5 (30)"},
        // Diamonds stand for item 2, which has no row.
        {"rows missing", 2, reward({Amount(NRewardReposit::DiamondInven, 9, 9), BaseItem(4242, 1, 1)}), ""},
        {"no reward", 1, nullptr, ""},
    };
    for (const Case& c : cases) {
        NProductData product;
        product.m_ProductIndex = 8001;
        product.m_ProductDetailDescType = c.descType;
        product.m_ProductDetailDesc = "Product_Detail_8001";
        product.m_RewardData = c.reward;
        EXPECT_EQ(product.GetProductDetailDescNS(), c.expected) << c.name;
    }
}

}  // namespace

/*
 * Checks how the data manager turns table files into item, recipe, reward, chance, shop and offer
 * rows, and what it does with repeated, missing or malformed values. A manager test sets the path
 * lists, then calls either a Load method or one of the manager's Find methods, which read their
 * table on first use. Rows come from small XML files written into a temporary bundle folder, from
 * a binary snapshot, or from the sample pack once that folder is dropped. Errors are observed
 * through a log capture, which has to be open before the read whose lines it checks. The converter
 * test needs no manager and calls the static text-to-enum functions directly.
 */
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/resources/NBuiltinText.h"
#include "client/data/NCRMProductData.h"
#include "client/data/NCardData.h"
#include "client/data/NChanceTable.h"
#include "client/data/NChanceTableData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NDiceEventData.h"
#include "client/data/NInAppData.h"
#include "client/data/NItemAmplifyData.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/data/NItemRecommandData.h"
#include "client/data/NItemSetData.h"
#include "client/data/NPostSenderData.h"
#include "client/data/NPriceItemUnEquip.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/data/NSummonChanceInfoData.h"
#include "client/resources/AssetLoader.h"
#include "engine/codec/BinarySnapshot.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/BundleFolder.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>
#include <algorithm>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using eng::LogLevel;
using Ints = std::vector<int>;

// A data manager over a fixture folder of table files (or the sample pack), with the string table handed in.
class ItemTablesTest : public testsupport::ClientTest {
protected:
    // Table writes into this folder, so it must not be called once UseSamples has reset the
    // pointer.
    std::unique_ptr<testsupport::BundleFolder> m_Bundle;
    // A plain pointer that the fixture does not free; SetUp gives the component to a scene object.
    NDataManager* m_Data = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        m_Bundle = std::make_unique<testsupport::BundleFolder>();
        // A loader that already exists is kept, so this does not add a second one beside the
        // current instance.
        if (!AssetLoader::sm_Instance) {
            eng::SceneObject::Create("Loader")->AddComponent<AssetLoader>();
        }
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        // These two entries are the whole string table for the tests: a row's path index 21
        // becomes the sword prefab and 70 the atlas. An id outside the two, such as the 99 used
        // further down, resolves to empty text.
        m_Data->m_StringDataMap.Insert(21, std::make_shared<std::string>("bundle/model/item/Sword01.prefab"));
        m_Data->m_StringDataMap.Insert(70, std::make_shared<std::string>("bundle/atlas/ItemAtlas.prefab"));
        // Marks the string table as loaded, so that item reads resolve path indexes against the
        // entries above without a string file.
        m_Data->m_StringDataLoad = true;
    }
    void TearDown() override {
        // The folder goes before the base fixture is torn down, the reverse of the order in SetUp.
        m_Bundle.reset();
        ClientTest::TearDown();
    }

    // Writes a table file with these rows; returns its key.
    std::string Table(const std::string& name, const std::string& rows) {
        // The caller passes bare rows and this adds the root element around them. The file is
        // written as "xml/Item.xml" but looked up as "bundle/xml/Item.xml", so path lists must
        // take the returned key and not the name. The tests tag their rows Item, R, P or S at
        // will, since the readers go by a row's children and not by its tag.
        m_Bundle->Write("xml/" + name, "<?xml version=\"1.0\"?>\n<Rows>\n" + rows + "\n</Rows>\n");
        return "bundle/xml/" + name;
    }
    // With the folder gone, the same "bundle/xml/..." keys resolve to the sample pack.
    void UseSamples() { m_Bundle.reset(); }
};

// ---- the sample pack ----

TEST_F(ItemTablesTest, UnsignedItemIdsBeyondTheSignedRangeNameNoRow) {
    // Rows whose ids the unsigned lookup would reach through a plain cast.
    for (int id : {-1, std::numeric_limits<int>::min(), 5, std::numeric_limits<int>::max()}) {
        // Map key and m_ItemIndex are set to the same id, so the check below can tell which row a
        // lookup returned.
        auto row = std::make_shared<NItemData>();
        row->m_ItemIndex = id;
        m_Data->m_ItemDataMap.Insert(id, row);
    }
    // Marks the table as loaded, so the lookups answer from the rows inserted by hand instead of
    // starting a read.
    m_Data->m_ItemDataLoad = true;
    struct Case {
        std::uint32_t id;
        bool found;
    };
    // 2147483647 is the largest id an int can hold. Cast to int, 2147483648 becomes the minimum
    // int and 4294967295 becomes -1; both are keys in the map, so a null answer shows that the
    // range is checked before the cast.
    const Case cases[] = {{5, true}, {2147483647u, true}, {2147483648u, false}, {4294967295u, false}};
    for (const Case& c : cases) {
        // A new capture for each case keeps the counts apart: a hit logs no error and a miss logs
        // exactly one.
        eng::testing::LogCapture log;
        auto row = m_Data->FindItemData(c.id);
        EXPECT_EQ(row != nullptr, c.found) << c.id;
        if (row) {
            EXPECT_EQ(static_cast<std::uint32_t>(row->m_ItemIndex), c.id);
        }
        EXPECT_EQ(log.Count(LogLevel::Error), c.found ? 0u : 1u) << c.id;
    }
    // The plain int literal selects the signed overload, which has no such range limit.
    EXPECT_TRUE(m_Data->FindItemData(-1)) << "the signed lookup still reaches negative ids";
}

// One capture spans all the reads below, so the zero error count at the end covers each table. A
// new sample row with a bad value or a broken link that gets logged fails there, even if no
// expectation names the row.
TEST_F(ItemTablesTest, SamplePackReadsEveryItemTableWithoutErrors) {
    UseSamples();
    NDataManager& d = *m_Data;
    // Setting the paths reads nothing yet. All of them are set up front because one read can pull
    // in another, as rewards do with chance tables and recipes with items.
    d.m_ItemDataPaths = {"bundle/xml/Item.xml"};
    d.m_ItemSetDataPaths = {"bundle/xml/ItemSet.xml"};
    d.m_ItemCombineDataPaths = {"bundle/xml/ItemCombine.xml"};
    d.m_ItemRecommandDataPaths = {"bundle/xml/ItemRecommandData.xml"};
    d.m_xmlItemAmplifyDataPath = {"bundle/xml/ItemAmplifyData.xml"};
    d.m_PriceItemUnEquipDataPaths = {"bundle/xml/PriceItemUnEquip.xml"};
    d.m_RewardDataPaths = {"bundle/xml/Reward.xml"};
    d.m_ChanceTablePaths = {"bundle/xml/ChanceTable.xml"};
    d.m_ChanceTableDataPaths = {"bundle/xml/ChanceTableData.xml"};
    d.m_SummonChanceInfoDataPaths = {"bundle/xml/SummonChanceInfo.xml"};
    d.m_ProductDataPaths = {"bundle/xml/Product.xml"};
    d.m_CRMProductDataPaths = {"bundle/xml/CRMProduct.xml"};
    d.m_InAppDataPaths = {"bundle/xml/InApp.xml"};
    d.m_xmlPostSendePaths = {"bundle/xml/PostSenderData.xml"};
    d.m_xmlDiceEventDataPath = {"bundle/xml/DiceEvent.xml"};
    eng::testing::LogCapture log;

    // This first lookup triggers the read of the whole item table. The image and atlas paths
    // checked below come from the string entries added in SetUp, not from the item file.
    auto sword = d.FindItemData(5001);
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->m_ItemType, NItemType::Weapon);
    EXPECT_EQ(sword->m_ItemGroup, NItemGroup::WeType);
    EXPECT_EQ(sword->m_JobType, NJobType::Warrior);
    EXPECT_EQ(sword->m_Trade, NItemTrade::Able);
    EXPECT_EQ(sword->m_ItemGrade, 3);
    EXPECT_EQ(sword->m_ItemImagePath, "bundle/model/item/Sword01.prefab");
    EXPECT_EQ(sword->m_IconAtlasPath, "bundle/atlas/ItemAtlas.prefab");
    EXPECT_EQ(sword->m_Buffs, Ints{3001});
    EXPECT_EQ(d.FindItemData(5002)->m_Buffs, (Ints{3002, 3007}));
    // The buff list and the image path are optionals: a row without them holds no value, which
    // differs from an empty list or empty text.
    EXPECT_FALSE(d.FindItemData(5004)->m_Buffs);
    EXPECT_FALSE(d.FindItemData(5004)->m_ItemImagePath);
    EXPECT_TRUE(d.FindItemData(5004)->IsCountItem());
    EXPECT_FLOAT_EQ(d.FindItemData(5007)->m_EnhanceAmp, 2.5f);
    EXPECT_EQ(d.FindItemDataByMaterial(5006)->m_ItemIndex, 5006);
    // The exact row count ties this test to the sample file, so adding or removing an item row
    // there means changing the number here.
    EXPECT_EQ(d.m_ItemDataMap.Size(), 115u);
    // Paid gold is listed by the row under the currency's item id; the first gold row by type stays 5004.
    const auto goldRow = d.FindItemData(NConstants::GetWealthDataIndex(NRewardReposit::GoldInven));
    ASSERT_TRUE(goldRow);
    EXPECT_EQ(goldRow->m_ItemType, NItemType::Gold);
    EXPECT_EQ(d.FindItemDataByType(NItemType::Gold)->m_ItemIndex, 5004);
    // Every currency a reward list shows has its row under its lookup id, of its own type.
    const std::pair<NRewardReposit, NItemType> currencies[] = {
        {NRewardReposit::RubyInven, NItemType::Ruby},       {NRewardReposit::DiamondInven, NItemType::Diamond},
        {NRewardReposit::HonorInven, NItemType::Honor},     {NRewardReposit::CrystalInven, NItemType::Crystal},
        {NRewardReposit::ScalesInven, NItemType::Scales},   {NRewardReposit::SealInven, NItemType::Seal},
        {NRewardReposit::TrophyInven, NItemType::Trophy},   {NRewardReposit::Scales2Inven, NItemType::Scales2},
        {NRewardReposit::Scales3Inven, NItemType::Scales3},
    };
    for (const auto& [reposit, type] : currencies) {
        const auto row = NConstants::GetWealthData(reposit);
        ASSERT_TRUE(row) << static_cast<int>(reposit);
        EXPECT_EQ(row->m_ItemType, type) << static_cast<int>(reposit);
    }
    EXPECT_EQ(d.FindItemDataByType(NItemType::Ruby)->m_ItemIndex, 5005) << "the first ruby row by type stays";
    // Equipment of every type and grade, and a charm for every equipment type, among the rows players see
    // (the hidden warband token the monsters carry is armour of no grade).
    for (int type = static_cast<int>(NItemType::Weapon); type <= static_cast<int>(NItemType::Necklace);
         ++type) {
        std::vector<int> grades;
        bool charm = false;
        for (const auto& [index, row] : d.m_ItemDataMap) {
            // Without the m_bShow test the hidden token's grade would join the list for its type
            // and break the comparison with 1 to 6.
            if (static_cast<int>(row->m_ItemType) != type || !row->m_bShow) {
                continue;
            }
            // A charm proves that its type has one, but its grade is left out, so it cannot stand
            // in for a missing grade of real equipment.
            if (row->m_ItemGroup == NItemGroup::Charm) {
                charm = true;
            } else {
                grades.push_back(row->m_ItemGrade);
            }
        }
        // unique removes only neighbouring repeats, so the list is sorted first: grades 3, 1, 3
        // become 1, 3, 3 and then 1, 3.
        std::sort(grades.begin(), grades.end());
        grades.erase(std::unique(grades.begin(), grades.end()), grades.end());
        EXPECT_EQ(grades, (std::vector<int>{1, 2, 3, 4, 5, 6})) << type;
        EXPECT_TRUE(charm) << type;
    }
    // Asserted first because the next lines dereference the row, and a null one would end the
    // whole run instead of failing this test.
    ASSERT_TRUE(d.FindItemData(5016));
    EXPECT_EQ(d.FindItemData(5016)->m_ItemType, NItemType::Potential) << "the sample potential crystal";
    EXPECT_EQ(d.FindItemData(5016)->m_ItemGrade, 4);
    ASSERT_TRUE(d.FindItemData(5017));
    EXPECT_EQ(d.FindItemData(5017)->m_ItemType, NItemType::MatSkillEarth) << "the Earth heroes' skill stone";
    ASSERT_TRUE(d.FindItemData(5011));
    EXPECT_TRUE(d.FindItemData(5011)->IsDevilCrystal()) << "the sample crystal carries its skill";
    EXPECT_EQ(d.FindItemData(5011)->m_SkillDataId, 2008);

    // Find on a map is a bare lookup that loads nothing, unlike the manager's own Find methods.
    // Tables checked through their map therefore need the explicit Load call first.
    d.LoadItemSetData();
    EXPECT_EQ(d.m_ItemSetDataMap.Find(5501)->m_SetBuffs, (Ints{3004, 3005}));

    auto great = d.FindItemCombineDataMap(5601);
    ASSERT_TRUE(great);
    EXPECT_EQ(great->m_ItemData->m_ItemIndex, 5010);
    ASSERT_EQ(great->m_ItemCombineMaterialList.size(), 2u);
    // The sub-recipe's material shows the sword that recipe makes; the ore, listed twice, is one entry.
    EXPECT_EQ(great->m_ItemCombineMaterialList[0]->m_MaterialItemData->m_ItemIndex, 5001);
    EXPECT_EQ(great->m_ItemCombineMaterialList[1]->m_MaterialItemCount, 10);
    // Each material points back to the recipe that holds it, so the pointer has to equal the
    // address of the very row the lookup returned.
    EXPECT_EQ(great->m_ItemCombineMaterialList[1]->m_OwnerData, great.get());

    d.LoadItemRecommandData();
    EXPECT_EQ(d.m_ItemRecommandDataMap.Find(5701)->m_ItemData, (Ints{5001, 5002}));
    d.LoadItemAmplifyData();
    ASSERT_EQ(d.m_NItemAmplifyData.size(), 10u);
    // Amplify steps are kept in a vector and reached by position, not by id, so index 2 is the
    // third step.
    EXPECT_EQ(d.m_NItemAmplifyData[2]->useProtectTicket, 2);
    d.LoadPriceItemUnEquipData();
    // Unequip prices are keyed by item grade, and each row carries one price for set items and one
    // for normal ones.
    const NPriceItemUnEquip* grade3 = d.m_PriceItemUnEquipDataMap.Find(3);
    EXPECT_EQ(grade3->m_SetPrice.m_Type, WealthType::Ruby);
    EXPECT_EQ(grade3->m_SetPrice.m_Price, 20);
    EXPECT_EQ(grade3->m_NormalPrice.m_Price, 1000);

    auto package = d.FindRewardData(6007);
    // The entries have different classes behind a common base, so dynamic_cast tells which kind
    // sits at each position. The positions hold because sections are read in a fixed order,
    // whatever their order in the file.
    ASSERT_EQ(package->m_Rewards.size(), 3u);
    EXPECT_TRUE(dynamic_cast<const NRewardData::NRewardChanceItem*>(package->m_Rewards[0].get()));
    auto* gold = dynamic_cast<const NRewardData::NRewardAmountInfo*>(package->m_Rewards[1].get());
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->m_Reposit, NRewardReposit::GoldInven);
    EXPECT_EQ(gold->m_CountMin, 10000);
    auto* draw =
        dynamic_cast<const NRewardData::NRewardChance*>(d.FindRewardData(6003)->m_Rewards.at(0).get());
    // No call has asked for a chance table so far, so a filled link shows that reading rewards
    // loads the chance tables as well.
    ASSERT_TRUE(draw && draw->m_ChanceTable);
    EXPECT_EQ(draw->m_ChanceTable->m_Index, 7001);
    EXPECT_EQ(draw->m_RewardObtain, NRewardWay::Shop);

    auto summon = d.FindChanceTable(7001);
    EXPECT_EQ(summon->m_RewardReposit, NRewardReposit::CardInven);
    ASSERT_EQ(summon->m_ChanceInfoList.size(), 2u);
    EXPECT_EQ(summon->m_ChanceInfoList[0]->m_ChanceInfoData.size(), 2u);
    EXPECT_TRUE(summon->m_ChanceInfoList[1]->m_ChanceInfoData[0]->m_Pickup);
    EXPECT_FLOAT_EQ(summon->m_ChanceColumnList[1]->m_Chance, 0.2f);
    d.LoadChanceTableData();
    EXPECT_EQ(d.m_ChanceTableDataMap.Find(7104)->m_DataList.size(), 3u);
    d.LoadSummonChanceInfoData();
    EXPECT_EQ(d.m_SummonChanceInfoDataMap.Find(7201)->m_HeroList, (Ints{1001, 1002, 1003}));

    auto ruby = d.FindProductData(8001);
    EXPECT_EQ(ruby->m_ProductType, NProductType::Cash);
    EXPECT_EQ(ruby->m_ShopPage, NShopPage::ShopPage_Ruby);
    // Compares the pointers: the product refers to the same reward row that the lookup returns,
    // not to a row of its own.
    EXPECT_EQ(ruby->m_RewardData, d.FindRewardData(6004));
    EXPECT_EQ(d.FindProductData(8004)->m_AchieveList, (Ints{9001, 9002}));
    EXPECT_EQ(d.FindProductData(8005)->m_SellingState, NSellingState::SoldOut);
    d.LoadCRMProductData();
    const NCRMProductData* offer = d.m_CRMProductDataMap.Find(8101);
    ASSERT_TRUE(offer);
    ASSERT_EQ(offer->m_Details.size(), 1u);  // the sold-out candidate is not offered
    EXPECT_EQ(offer->m_Details[0]->m_ProductId, 8004);
    EXPECT_EQ(offer->m_ShowSceneState,
              (std::vector<NSceneStage>{NSceneStage::SceneStage_Lobby, NSceneStage::SceneStage_Shop}));
    EXPECT_EQ(offer->m_ShowConditions.at(0)->condition, NCRMProductData::CONDITION_TYPE::ShortOfWealth);
    d.LoadInAppData();
    EXPECT_EQ(d.m_InAppDataMap.Find("sample.gem.100")->m_Platform, NPlatform::Android);
    EXPECT_EQ(d.FindPostSenderData(1)->m_SenderNs, "Post_Sender_Operator");
    EXPECT_EQ(d.FindDiceEventData(2)->m_JumpId, 4);
    EXPECT_EQ(d.FindDiceEventData(3)->m_JumpId, 0);

    // The two checks complement each other: the count catches values and rows that were logged as
    // wrong, and the flag catches a table whose file could not be read.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_FALSE(d.HasLoadFailures());
}

// An equipment buff lasts the battle only while nothing ends the wearer's buffs: one of a holding kind (a
// stun, a freeze) would stop the wearer at spawn and take the rest of its equipment buffs with it.
TEST_F(ItemTablesTest, SampleEquipmentAndSetBuffsNeverHoldTheirWearer) {
    UseSamples();
    NDataManager& d = *m_Data;
    // Besides items and sets, both buff tables are needed, since the holding mark sits on the buff
    // type that a buff row leads to.
    d.m_ItemDataPaths = {"bundle/xml/Item.xml"};
    d.m_ItemSetDataPaths = {"bundle/xml/ItemSet.xml"};
    d.m_BuffDataPaths = {"bundle/xml/Buff.xml"};
    d.m_BuffTypeDataPaths = {"bundle/xml/BuffType.xml"};
    // Called for its side effect too: it loads the item table, which the loop below then walks
    // directly through the map.
    ASSERT_TRUE(d.FindItemData(5002));
    d.LoadItemSetData();
    // Pairs of a readable owner and a buff id. Gathering them first lets one loop check items and
    // sets alike, and a failure can still name the row at fault.
    std::vector<std::pair<std::string, int>> worn;
    for (const auto& [id, item] : d.m_ItemDataMap) {
        // An item without buffs holds no value, so value_or supplies an empty list and the item
        // adds nothing.
        for (int buff : item->m_Buffs.value_or(Ints{})) {
            worn.emplace_back("item " + std::to_string(id), buff);
        }
    }
    for (const auto& [id, set] : d.m_ItemSetDataMap) {
        for (int buff : set->m_SetBuffs) {
            worn.emplace_back("set " + std::to_string(id), buff);
        }
    }
    // With no pairs the loop below would pass without checking anything, so an empty list counts
    // as a failure.
    ASSERT_FALSE(worn.empty());
    for (const auto& [owner, buff] : worn) {
        // The trace adds owner and buff to a failure message, for example "item 5002 buff 3002". A
        // missing row or type stops the test, while a holding buff is reported and the loop goes
        // on to the next one.
        SCOPED_TRACE(owner + " buff " + std::to_string(buff));
        auto row = d.FindBuffData(buff);
        ASSERT_TRUE(row);
        auto type = row->BuffTypeData();
        ASSERT_TRUE(type);
        EXPECT_FALSE(type->m_HardCC) << eng::EnumName(type->m_BuffType);
    }
}

// ---- converters ----

TEST(ItemConverters, NamesNumbersAndCombinationsOrLoggedZero) {
    struct Case {
        // The converters return different enum types; widening each result to a 64-bit integer
        // lets one table hold them all.
        std::function<std::int64_t(std::string_view)> convert;
        std::string text;
        std::int64_t value;
        std::string error;  // the logged line, empty for none
    };
    auto itemType = [](std::string_view t) { return static_cast<std::int64_t>(NItemData::StrToItemType(t)); };
    auto group = [](std::string_view t) { return static_cast<std::int64_t>(NItemData::StrToItemGroup(t)); };
    auto obtain = [](std::string_view t) {
        return static_cast<std::int64_t>(NRewardData::ToRewardObtain(t));
    };
    auto reposit = [](std::string_view t) { return static_cast<std::int64_t>(NChanceTable::ToReposit(t)); };
    // Item types match by exact case with outer blanks trimmed, digits pass through as the number,
    // and names joined by commas are combined bit by bit: Weapon is 1, and "Weapon, Armor" gives
    // 3. Text that is not found gives 0 and a logged line. The others differ in detail: an empty
    // obtain path is a silent 0 while an empty item group is logged, and ToReposit neither trims
    // nor logs, so " GoldInven" is a plain 0.
    const std::vector<Case> cases = {
        {itemType, "Weapon", 1, ""},
        {itemType, " Crystal ", 24, ""},
        {itemType, "Weapon, Armor", 3, ""},
        {itemType, "81", 81, ""},
        {itemType, "weapon", 0, "StrToItemType Error, Can not find weapon"},
        {group, "Potential", 14, ""},
        {group, "", 0, "StrToTiemGroup Error, Can not find "},
        {[](std::string_view t) { return static_cast<std::int64_t>(NItemData::StrToItemUseType(t)); },
         "Instant", 3, ""},
        {[](std::string_view t) { return static_cast<std::int64_t>(NItemData::StrToTradeType(t)); }, "Trade",
         0, "StrToTradeType Error, Can not find Trade"},
        {[](std::string_view t) { return static_cast<std::int64_t>(NCardData::StrToJobType(t)); }, "Fairy", 5,
         ""},
        {[](std::string_view t) { return static_cast<std::int64_t>(NProductData::StrToProductType(t)); },
         "Cash", 8, ""},
        {[](std::string_view t) { return static_cast<std::int64_t>(NProductData::StrToProductType(t)); },
         "cash", 0, "StrToProductType Error, Can not find cash"},
        {[](std::string_view t) { return static_cast<std::int64_t>(NProductData::StrToWealthType(t)); },
         "DragonScales3", 21, ""},
        {[](std::string_view t) { return static_cast<std::int64_t>(NProductData::StrToShopPage(t)); },
         "ShopPage_Costume", 22, ""},
        {obtain, "", 0, ""},
        {obtain, "Clear,First", 3, ""},
        {obtain, "Nowhere", 0, "RewardObtain Error, Can not find Nowhere"},
        {reposit, "Scales3Inven", 24, ""},
        {reposit, "Max", 0, ""},
        {reposit, "goldinven", 0, ""},
        {reposit, " GoldInven", 0, ""},
    };
    for (const Case& c : cases) {
        eng::testing::LogCapture log;
        EXPECT_EQ(c.convert(c.text), c.value) << c.text;
        if (c.error.empty()) {
            EXPECT_EQ(log.Count(LogLevel::Error), 0u) << c.text;
        } else {
            // The messages are compared with the text that is really logged, so rewording a log
            // line in a converter means changing the table above too.
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.text;
        }
    }
}

// ---- items ----

TEST_F(ItemTablesTest, ItemRowsKeepFirstIdResolvePathsAndCollectBuffs) {
    // The first two rows have no id, so both read as 0 and the second is the duplicate. In row 1,
    // only ids inside buffData elements count: 9 sits under another tag and the empty buffData
    // adds nothing, which leaves 7 and 8.
    m_Data->m_ItemDataPaths = {Table("Item.xml", R"(
      <Item><itemName>first</itemName></Item>
      <Item><itemName>second</itemName></Item>
      <Item><id>1</id><itemImagePathIndex></itemImagePathIndex><iconAtlasPathIndex>0</iconAtlasPathIndex>
        <itemBuffList><buffData><buffIndex>7</buffIndex></buffData><other><buffIndex>9</buffIndex></other>
          <buffData/><buffData><buffIndex>8</buffIndex></buffData></itemBuffList></Item>
      <Item><id>2</id><itemImagePathIndex>21</itemImagePathIndex><iconAtlasPathIndex>99</iconAtlasPathIndex>
        <grade>256</grade><itemBuffList><buffData/></itemBuffList></Item>)")};
    eng::testing::LogCapture log;
    m_Data->LoadItemData();
    EXPECT_EQ(m_Data->FindItemData(0)->m_ItemName, "first");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadItemData0 duplicated."));
    auto one = m_Data->FindItemData(1);
    EXPECT_FALSE(one->m_ItemImagePath);   // empty element: none
    EXPECT_EQ(one->m_IconAtlasPath, "");  // an id the string table lacks: empty text
    EXPECT_EQ(one->m_Buffs, (Ints{7, 8}));
    auto two = m_Data->FindItemData(2);
    EXPECT_EQ(two->m_ItemImagePath, "bundle/model/item/Sword01.prefab");
    // Cutting 256 down to eight bits would also give 0, so it is the logged line naming the
    // element that shows the value was refused rather than wrapped.
    EXPECT_EQ(two->m_ItemGrade, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<grade>"));
    // A buff list whose entries are all empty ends as no value at all, not as an empty list.
    EXPECT_FALSE(two->m_Buffs);
    // A completed load empties its path list, so loading again needs new paths.
    EXPECT_TRUE(m_Data->m_ItemDataPaths.empty());
}

// The snapshot lies beside the XML under the same name with the extension .bytes. The path list
// still names the XML file, and m_ReadFromBin makes the loader try the snapshot first.
TEST_F(ItemTablesTest, ItemSnapshotReplacesTheXmlAndARefusedOneFallsBack) {
    NItemData row;
    row.m_ItemIndex = 77;
    row.m_Buffs = Ints{1, 2};
    row.m_ItemImagePath = "path";
    m_Bundle->Write("xml/Item.bytes", eng::BinarySnapshot::Write(std::vector{row}));
    m_Data->m_ItemDataPaths = {Table("Item.xml", "<Item><id>5</id></Item>")};
    m_Data->m_ReadFromBin = true;
    m_Data->LoadItemData();
    ASSERT_TRUE(m_Data->FindItemData(77));
    EXPECT_EQ(m_Data->FindItemData(77)->m_Buffs, (Ints{1, 2}));
    // Row 5 exists only in the XML, so its absence shows that the snapshot stands in for the file
    // and is not merged with it.
    EXPECT_FALSE(m_Data->FindItemData(5));

    // ClearData lets the table be read again, but the first load emptied the path list, so it has
    // to be set once more. m_ReadFromBin is not set again: the refusal logged below shows that the
    // snapshot is still tried first.
    m_Data->ClearData();
    m_Bundle->Write("xml/Item.bytes", "not a snapshot");
    m_Data->m_ItemDataPaths = {"bundle/xml/Item.xml"};
    eng::testing::LogCapture log;
    m_Data->LoadItemData();
    // Row 5 comes from the XML written earlier in this test, which is still in the folder.
    EXPECT_TRUE(m_Data->FindItemData(5));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
}

// ---- combine recipes ----

TEST_F(ItemTablesTest, CombineMaterialsMergeBySubRecipeAndMaterialKeyAndLinkSubRecipes) {
    // The ore's material key differs from its id: materials naming the key twice are one material.
    m_Data->m_ItemDataPaths = {Table("Item.xml", R"(
      <Item><id>10</id><materialKey>900</materialKey></Item>
      <Item><id>11</id></Item><Item><id>12</id><materialKey>12</materialKey></Item>)")};
    // A material names either an item by its key or another recipe by its index; the calls below
    // pass 0 for the one that is not used.
    auto material = [](int key, int count, int recipe) {
        return "<ItemCombineMaterialData><MaterialItemIndex>" + std::to_string(key) +
               "</MaterialItemIndex><MaterialItemCount>" + std::to_string(count) +
               "</MaterialItemCount><MaterialCombineIndex>" + std::to_string(recipe) +
               "</MaterialCombineIndex></ItemCombineMaterialData>";
    };
    // Six materials become four entries. Key 900 is listed with 2 and 3 and merges to 5;
    // sub-recipe 2 is listed with 1 and 4 and also merges to 5. Sub-recipes 3 and 9 stay apart
    // although their item key is 0 as well, so the key alone does not decide a merge. Recipe 2
    // stands after the recipe that uses it, so links can be made only once the rows have been
    // read.
    m_Data->m_ItemCombineDataPaths = {Table("Combine.xml",
                                            "<R><id>1</id><itemIndex>11</itemIndex>"
                                            "<ItemCombineMaterialList>" +
                                                material(900, 2, 0) + material(900, 3, 0) +
                                                material(0, 1, 2) + material(0, 4, 2) + material(0, 1, 3) +
                                                material(0, 1, 9) +
                                                "</ItemCombineMaterialList></R>"
                                                "<R><id>2</id><itemIndex>12</itemIndex></R>"
                                                "<R><id>3</id></R>"
                                                "<R><id>1</id><price>5</price></R>")};
    eng::testing::LogCapture log;
    // This one call reads the recipes and also the item table, whose rows the materials link to.
    auto recipe = m_Data->FindItemCombineDataMap(1);
    ASSERT_TRUE(recipe);
    EXPECT_EQ(recipe->m_Price, 0);  // the first row of an id stays, silently
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    const auto& list = recipe->m_ItemCombineMaterialList;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]->m_MaterialItemData->m_ItemIndex, 10);
    EXPECT_EQ(list[0]->m_MaterialItemCount, 5);
    EXPECT_EQ(list[1]->m_MaterialItemCount, 5);               // sub-recipe 2, twice
    EXPECT_EQ(list[1]->m_MaterialItemData->m_ItemIndex, 12);  // linked to recipe 2's result
    EXPECT_FALSE(list[2]->m_MaterialItemData);                // recipe 3 makes nothing
    EXPECT_FALSE(list[3]->m_MaterialItemData);                // recipe 9 does not exist
    // A recipe without a material section has an empty list, not a missing one.
    EXPECT_TRUE(m_Data->FindItemCombineDataMap(2)->m_ItemCombineMaterialList.empty());
}

// The first file is good and its rows stay in the map, but the missing second file ends the load
// before the linking step.
TEST_F(ItemTablesTest, CombineReadStoppedByAMissingFileKeepsItsPathsAndDoesNotLink) {
    m_Data->m_ItemCombineDataPaths = {
        Table("Combine.xml",
              "<R><id>1</id><ItemCombineMaterialList><ItemCombineMaterialData>"
              "<MaterialCombineIndex>2</MaterialCombineIndex></ItemCombineMaterialData>"
              "</ItemCombineMaterialList></R><R><id>2</id><itemIndex>10</itemIndex></R>"),
        "bundle/xml/Missing.xml"};
    m_Data->m_ItemDataPaths = {Table("Item.xml", "<Item><id>10</id></Item>")};
    eng::testing::LogCapture log;
    m_Data->LoadItemCombineData();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadItemCombineData::xmlbundle/xml/Missing.xml not exist."));
    // Both paths remain, including the one that was already read, because the list is emptied only
    // after a complete load.
    EXPECT_EQ(m_Data->m_ItemCombineDataPaths.size(), 2u);
    // Recipe 2 and item 10 both exist, so a link was possible; the empty pointer shows that the
    // linking step did not run. The map is read directly because that starts no load of its own.
    EXPECT_FALSE(m_Data->m_ItemCombineDataMap.Find(1)->m_ItemCombineMaterialList[0]->m_MaterialItemData);
    EXPECT_TRUE(m_Data->HasLoadFailures());
}

// ---- the other item tables ----

TEST_F(ItemTablesTest, SupportTablesFollowTheirRules) {
    m_Data->m_ItemDataPaths = {Table("Item.xml", "<Item><id>10</id></Item>")};
    // Row 1 names 0 and 44, neither of which is in the item table, and ends with no list. Row 2
    // gathers one id from each of its two itemIndex elements and keeps the repeat.
    m_Data->m_ItemRecommandDataPaths = {Table("Recommand.xml", R"(
      <R><id>1</id><itemIndex><itemId>0</itemId><itemId>44</itemId></itemIndex></R>
      <R><id>2</id><itemIndex><itemId>10</itemId></itemIndex><itemIndex><itemId>10</itemId></itemIndex></R>)")};
    // A check_type of 1 puts the entry into the set price. The row has no other entry, so the
    // normal price keeps its defaults of 0 and None.
    m_Data->m_PriceItemUnEquipDataPaths = {
        Table("UnEquip.xml",
              "<P><grade>4</grade><price><check_type>1</check_type><type>Gold</type>"
              "<price>70</price></price></P>")};
    // For amplify steps a later file replaces the earlier ones: two steps and then one leave a
    // single step, the one with ticket count 4.
    m_Data->m_xmlItemAmplifyDataPath = {
        Table("Amp1.xml", "<A><id>1</id></A><A><id>2</id></A>"),
        Table("Amp2.xml", "<A><id>3</id><protectTicket>4</protectTicket></A>")};
    m_Data->m_ItemSetDataPaths = {Table("Set.xml", "<S><id>1</id><setEff>2</setEff></S><S><id>1</id></S>")};
    eng::testing::LogCapture log;
    m_Data->LoadItemRecommandData();
    EXPECT_FALSE(m_Data->m_ItemRecommandDataMap.Find(1)->m_ItemData);
    EXPECT_EQ(m_Data->m_ItemRecommandDataMap.Find(2)->m_ItemData, (Ints{10, 10}));
    m_Data->LoadPriceItemUnEquipData();
    const NPriceItemUnEquip* price = m_Data->m_PriceItemUnEquipDataMap.Find(4);
    EXPECT_EQ(price->m_SetPrice.m_Price, 70);
    EXPECT_EQ(price->m_NormalPrice.m_Price, 0);
    EXPECT_EQ(price->m_NormalPrice.m_Type, WealthType::None);
    m_Data->LoadItemAmplifyData();
    ASSERT_EQ(m_Data->m_NItemAmplifyData.size(), 1u);
    EXPECT_EQ(m_Data->m_NItemAmplifyData[0]->useProtectTicket, 4);
    m_Data->LoadItemSetData();
    EXPECT_EQ(m_Data->m_ItemSetDataMap.Find(1)->m_SetEff, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadItemSetData1 duplicated."));
    // A set without buffs has an empty list here, while an item without buffs has no value; code
    // that handles both must treat them differently.
    EXPECT_TRUE(m_Data->m_ItemSetDataMap.Find(1)->m_SetBuffs.empty());
}

TEST_F(ItemTablesTest, EmptiedPathListsTakeTheNextListReadAfterClearData) {
    // Amplify steps and dice cells once dropped their path list after a load; it is emptied instead, so a
    // later list read and load work.
    for (int round = 0; round < 2; ++round) {
        // push_back works on the list that the round before left behind, which is what the second
        // round is there to test.
        m_Data->m_xmlItemAmplifyDataPath.push_back(Table("Amp.xml", "<A><id>1</id></A>"));
        m_Data->m_xmlDiceEventDataPath.push_back(Table("Dice.xml",
                                                       "<D><id>3</id><jumpId>1</jumpId></D>"
                                                       "<D><id>3</id><jumpId>2</jumpId></D>"
                                                       "<D><id>4</id></D>"));
        m_Data->LoadItemAmplifyData();
        m_Data->LoadDiceEventData();
        EXPECT_EQ(m_Data->m_NItemAmplifyData.size(), 1u);
        // Cell 3 is given twice and the first row wins, so the jump is 1. Cell 4 has no jumpId and
        // reads as 0.
        EXPECT_EQ(m_Data->FindDiceEventData(3)->m_JumpId, 1);
        EXPECT_EQ(m_Data->FindDiceEventData(4)->m_JumpId, 0);
        EXPECT_TRUE(m_Data->m_xmlItemAmplifyDataPath.empty());
        EXPECT_TRUE(m_Data->m_xmlDiceEventDataPath.empty());
        // A second call returns at once.
        m_Data->m_xmlDiceEventDataPath.push_back("bundle/xml/Missing.xml");
        // Reading the missing file would set the failure flag, so a clear flag shows that a loaded
        // table does not look at its path list again.
        m_Data->LoadDiceEventData();
        EXPECT_FALSE(m_Data->HasLoadFailures());
        // ClearData also drops paths that are still waiting. Otherwise the missing file added
        // above would be read in the next round.
        m_Data->ClearData();
        EXPECT_TRUE(m_Data->m_xmlDiceEventDataPath.empty());
        EXPECT_TRUE(m_Data->m_DiceEventDataMap.Empty());
    }
}

TEST_F(ItemTablesTest, PostSendersKeepEveryRowAndAnswerTheFirst) {
    // Senders are kept in a list and not in a map, so a repeated id is no conflict: both rows
    // stay, and the lookup returns the one that stands first.
    m_Data->m_xmlPostSendePaths = {Table("Post.xml",
                                         "<P><id>3</id><senderNs>a</senderNs></P>"
                                         "<P><id>3</id><senderNs>b</senderNs></P>")};
    EXPECT_EQ(m_Data->FindPostSenderData(3)->m_SenderNs, "a");
    EXPECT_EQ(m_Data->m_PostSenderData.size(), 2u);
    EXPECT_FALSE(m_Data->FindPostSenderData(4));
}

// ---- rewards and chances ----

TEST_F(ItemTablesTest, RewardSectionsReadInFixedOrderWithTheirEntryRules) {
    // Three entries survive. The ruby element inside the gold list is ignored, only the first of
    // the two base item lists is read, and the chance without an obtainPath is skipped. Of the
    // four representatives only the first stays: the others have index 0, no reposit, or a reposit
    // name that is not found.
    m_Data->m_RewardDataPaths = {Table("Reward.xml", R"(
      <R><id>1</id>
        <rewardGoldList><rewardGoldInfo><obtainPath>Clear</obtainPath><countMin>5</countMin></rewardGoldInfo>
          <rewardRubyInfo><obtainPath>Clear</obtainPath></rewardRubyInfo></rewardGoldList>
        <rewardBaseItemList><rewardBaseItem><obtainPath>Drop</obtainPath><itemIndex>5001</itemIndex></rewardBaseItem></rewardBaseItemList>
        <rewardBaseItemList><rewardBaseItem><obtainPath>Drop</obtainPath><itemIndex>5002</itemIndex></rewardBaseItem></rewardBaseItemList>
        <rewardChanceList><rewardChance><chanceId>7</chanceId></rewardChance>
          <rewardChance><obtainPath>Shop</obtainPath><chanceId>8</chanceId></rewardChance></rewardChanceList>
        <representative>
          <representativeInfo><reposit>GoldInven</reposit><index>5004</index><count>0</count></representativeInfo>
          <representativeInfo><reposit>GoldInven</reposit><index>0</index></representativeInfo>
          <representativeInfo><index>5</index></representativeInfo>
          <representativeInfo><reposit>Nope</reposit><index>5</index></representativeInfo>
        </representative>
      </R>
      <R><id>2</id></R>)")};
    // Only table 7 exists, while the reward entry that is kept asks for table 8.
    m_Data->m_ChanceTablePaths = {Table("Chance.xml", "<C><id>7</id></C>")};
    eng::testing::LogCapture log;
    auto reward = m_Data->FindRewardData(1);
    ASSERT_EQ(reward->m_Rewards.size(), 3u);
    // The file lists gold first, yet the base item comes out at position 0, the chance at 1 and
    // the gold at 2. There is no item table in this test, so the base item keeps its id without
    // needing a row.
    auto* item = dynamic_cast<const NRewardData::NRewardBaseItem*>(reward->m_Rewards[0].get());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->m_RewardItem, 5001);
    auto* draw = dynamic_cast<const NRewardData::NRewardChance*>(reward->m_Rewards[1].get());
    ASSERT_TRUE(draw);
    EXPECT_FALSE(draw->m_ChanceTable);  // no table 8: kept without one
    auto* gold = dynamic_cast<const NRewardData::NRewardAmountInfo*>(reward->m_Rewards[2].get());
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->m_CountMin, 5);
    ASSERT_EQ(reward->m_Representatives.size(), 1u);
    // The file gives a count of 0, which is raised to 1.
    EXPECT_EQ(reward->m_Representatives[0].count, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "to Reposit Error, Can not find Nope"));
    auto empty = m_Data->FindRewardData(2);
    EXPECT_TRUE(empty->m_Rewards.empty());
    EXPECT_TRUE(empty->m_Representatives.empty());
}

TEST_F(ItemTablesTest, ChanceGroupsComeInOrderAndASkippedGroupIsGuarded) {
    // Builds one entry of a numbered group, so info(2, 21) yields a chanceInfo_2 element with
    // dataId 21.
    auto info = [](int group, int id) {
        return "<chanceInfo_" + std::to_string(group) + "><dataId>" + std::to_string(id) +
               "</dataId></chanceInfo_" + std::to_string(group) + ">";
    };
    // The group number is part of the element name. Entries of the same number share a group, and
    // chanceInfo_11 and chanceInfo_01 match no group that is read, so 99 and 98 appear nowhere.
    m_Data->m_ChanceTablePaths = {
        Table("Old.xml", "<C><id>9</id></C>"),
        Table("Chance.xml", "<C><id>1</id><invenType>Max</invenType>" + info(1, 11) + info(1, 12) +
                                info(2, 21) + info(11, 99) +
                                "<chanceInfo_01><dataId>98</dataId></chanceInfo_01></C>"
                                "<C><id>2</id>" +
                                info(1, 11) + info(3, 31) + "</C>")};
    eng::testing::LogCapture log;
    auto one = m_Data->FindChanceTable(1);
    EXPECT_FALSE(m_Data->FindChanceTable(9));  // each file replaces the rows before it
    // The name Max is turned into None without an error, just as in the converter table above.
    EXPECT_EQ(one->m_RewardReposit, NRewardReposit::None);
    EXPECT_TRUE(one->m_ChanceColumnList.empty());
    ASSERT_EQ(one->m_ChanceInfoList.size(), 2u);
    EXPECT_EQ(one->m_ChanceInfoList[0]->m_ChanceInfoData.size(), 2u);
    EXPECT_EQ(one->m_ChanceInfoList[1]->m_ChanceInfoData[0]->m_DataId, 21);
    auto two = m_Data->FindChanceTable(2);
    // Row 2 has groups 1 and 3. An empty group is put in the place of 2, so group n stays at index
    // n - 1 and 31 is found at index 2; dropping the gap would shift the later groups.
    ASSERT_EQ(two->m_ChanceInfoList.size(), 3u);
    EXPECT_TRUE(two->m_ChanceInfoList[1]->m_ChanceInfoData.empty());
    EXPECT_EQ(two->m_ChanceInfoList[2]->m_ChanceInfoData[0]->m_DataId, 31);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "skips a group"));
}

TEST_F(ItemTablesTest, ChanceDataAndSummonInfoGatherAcrossFiles) {
    // The minimum is raised to at least 1 first, then the maximum to at least the minimum: 0 and 0
    // become 1 and 1, while 5 and 3 become 5 and 5. A later file adds to the map here instead of
    // replacing it: row 7 keeps its two entries although the second file repeats the id with none,
    // and row 8 joins it.
    m_Data->m_ChanceTableDataPaths = {
        Table("Data1.xml",
              "<D><id>7</id><dataList><dataId>1</dataId><min>0</min><max>0</max></dataList>"
              "<dataList><dataId>2</dataId><min>5</min><max>3</max></dataList></D>"),
        Table("Data2.xml", "<D><id>7</id></D><D><id>8</id></D>")};
    // Empty parts and repeats are dropped from a hero list, so "1001,1002,,1001," leaves 1001 and
    // 1002 in the order of first appearance.
    m_Data->m_SummonChanceInfoDataPaths = {Table(
        "Summon.xml", "<S><id>1</id><heros>1001,1002,,1001,</heros></S><S><id>2</id><heros></heros></S>")};
    m_Data->LoadChanceTableData();
    const NChanceTableData* seven = m_Data->m_ChanceTableDataMap.Find(7);
    ASSERT_EQ(seven->m_DataList.size(), 2u);
    EXPECT_EQ(seven->m_DataList[0]->m_Min, 1);
    EXPECT_EQ(seven->m_DataList[0]->m_Max, 1);
    EXPECT_EQ(seven->m_DataList[1]->m_Min, 5);
    EXPECT_EQ(seven->m_DataList[1]->m_Max, 5);
    EXPECT_TRUE(m_Data->m_ChanceTableDataMap.Find(8));
    m_Data->LoadSummonChanceInfoData();
    EXPECT_EQ(m_Data->m_SummonChanceInfoDataMap.Find(1)->m_HeroList, (Ints{1001, 1002}));
    EXPECT_TRUE(m_Data->m_SummonChanceInfoDataMap.Find(2)->m_HeroList.empty());
}

// ---- shop ----

TEST_F(ItemTablesTest, ProductFieldsOfTheirOwnForm) {
    // The state name is matched by exact case, so "selling" becomes None. The achieve list keeps
    // its repeat, unlike a hero list, and showList is true for a number other than 0, here 2.
    m_Data->m_ProductDataPaths = {Table("Product.xml", R"(
      <P><id>1</id><sellingState>selling</sellingState><achieve>3,3</achieve><showList>2</showList>
        <rewardId>6</rewardId></P>
      <P><id>2</id><sellingState>Ready</sellingState><showList>0</showList><rewardId>0</rewardId></P>)")};
    // Reward 6 does not exist, so product 1 ends with no reward. Neither this nor the unmatched
    // state name is logged, which the zero count at the end confirms.
    m_Data->m_RewardDataPaths = {Table("Reward.xml", "<R><id>5</id></R>")};
    eng::testing::LogCapture log;
    auto one = m_Data->FindProductData(1);
    EXPECT_EQ(one->m_SellingState, NSellingState::None);
    EXPECT_EQ(one->m_AchieveList, (Ints{3, 3}));
    EXPECT_TRUE(one->m_ShowList);
    EXPECT_FALSE(one->m_RewardData);
    auto two = m_Data->FindProductData(2);
    EXPECT_EQ(two->m_SellingState, NSellingState::Ready);
    EXPECT_FALSE(two->m_ShowList);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ItemTablesTest, OffersKeepOnlyShowableCandidatesScenesAndConditions) {
    // Product 1 can be offered; product 2 is sold out, and product 9, which an offer names below,
    // does not exist.
    m_Data->m_ProductDataPaths = {Table("Product.xml",
                                        "<P><id>1</id><sellingState>Selling</sellingState></P>"
                                        "<P><id>2</id><sellingState>SoldOut</sellingState></P>")};
    auto detail = [](int product, const char* gui, const char* chance) {
        // The leading literal is made a std::string because two character pointers cannot be
        // joined with +.
        return std::string("<product_info><productId>") + std::to_string(product) + "</productId><guiPath>" +
               gui + "</guiPath><show_chance>" + chance + "</show_chance></product_info>";
    };
    // Offer 1 has a show chance of 0, offer 2 an empty GUI path, and offer 3 only a sold-out and
    // an unknown product. Each is left without a candidate, and an offer without candidates is
    // dropped whole, so only offer 4 reaches the map.
    m_Data->m_CRMProductDataPaths = {
        Table("Crm1.xml", "<O><id>1</id>" + detail(1, "p", "0") + "</O><O><id>2</id>" + detail(1, "", "5") +
                              "</O><O><id>3</id>" + detail(2, "p", "5") + detail(9, "p", "5") +
                              "</O>"
                              "<O><id>4</id><scene>SceneStage_Shop</scene><scene>SceneStage_Shop</scene>"
                              "<scene>Nowhere</scene><condition><type>None</type></condition>"
                              "<condition><type>Touch_Item</type><params>a,,b</params></condition>" +
                              detail(1, "p", "5") + "</O>"),
        Table("Crm2.xml", "<O><id>4</id><showgroup>9</showgroup>" + detail(1, "p", "5") + "</O>")};
    eng::testing::LogCapture log;
    m_Data->LoadCRMProductData();
    EXPECT_EQ(m_Data->m_CRMProductDataMap.Size(), 1u);
    const NCRMProductData* offer = m_Data->m_CRMProductDataMap.Find(4);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->m_ShowGroupId, 0);  // the first file's row stays
    // The scene named twice is kept once, and the unknown one is logged and left out.
    EXPECT_EQ(offer->m_ShowSceneState, std::vector<NSceneStage>{NSceneStage::SceneStage_Shop});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NSceneStage parse Error, Can not find Nowhere"));
    // The condition of type None is dropped. Parameters keep empty parts, so "a,,b" gives three
    // strings and the position of each parameter is preserved.
    ASSERT_EQ(offer->m_ShowConditions.size(), 1u);
    EXPECT_EQ(offer->m_ShowConditions[0]->condition_param, (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(ItemTablesTest, InAppRowsByStoreIdWithTheirPlatform) {
    // Rows are keyed by productID. The second "gem" is dropped in favour of the first and the row
    // without a productID is left out, so four rows give two. An unknown platform does not remove
    // its row: "other" stays with None, and the name is logged.
    m_Data->m_InAppDataPaths = {Table("InApp.xml", R"(
      <I><platform>IOS</platform><productID>gem</productID><productPrice>99</productPrice></I>
      <I><platform>Android</platform><productID>gem</productID></I>
      <I><platform>Phone</platform><productID>other</productID></I>
      <I><platform>Android</platform></I>)")};
    eng::testing::LogCapture log;
    m_Data->LoadInAppData();
    EXPECT_EQ(m_Data->m_InAppDataMap.Size(), 2u);
    EXPECT_EQ(m_Data->m_InAppDataMap.Find("gem")->m_Platform, NPlatform::IOS);
    EXPECT_EQ(m_Data->m_InAppDataMap.Find("other")->m_Platform, NPlatform::None);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StrToPlatform Error, Can not find Phone"));
}

}  // namespace

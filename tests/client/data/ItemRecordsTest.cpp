/*
 * Checks the arithmetic, lookups and recipe walks that the client runs on its item, buff, amplify
 * and combine rows. The plain tests call static helpers or fill a row by hand. The ItemRecordsTest
 * cases write small XML tables, point the data manager's path lists at them, put item instances
 * into an inventory and then query recipes by index. Recipe checks share that inventory with a
 * caller-owned reservation map and a gold total, so both are reset between walks whose results
 * must not mix. The ItemSampleTest cases load the whole sample pack instead and pin its recipe
 * tree, stock limits and tab depths.
 */
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemAmplifyData.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/data/NItemSetData.h"
#include "client/data/NPriceItemUnEquip.h"
#include "client/model/items/NCombineEnums.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetUseMaterial.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableFixture.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// ---- enhance arithmetic ----

TEST(ItemEnhanceTest, PointsPerLevelByGrade) {
    // Points needed for one enhance level, by grade from 1 to 6. The array starts at 0, hence the
    // grade - 1 below.
    const std::uint32_t factors[] = {6, 24, 54, 96, 165, 281};
    for (int grade = 1; grade <= 6; ++grade) {
        EXPECT_EQ(NItemData::EnhancePointFactor(grade), factors[grade - 1]) << grade;
    }
    EXPECT_EQ(NItemData::EnhancePointFactorXamp(5, 1.5f), 248u);  // 247.5 rounded up
    // A multiplier that is not a number, or a product too large for the unsigned result, gives 0
    // points. Converting such a float straight to an integer would be undefined behaviour.
    EXPECT_EQ(NItemData::EnhancePointFactorXamp(5, std::numeric_limits<float>::quiet_NaN()), 0u);
    EXPECT_EQ(NItemData::EnhancePointFactorXamp(5, 1e30f), 0u);
    // Two levels at grade 5 cost 2 * 165 = 330 points.
    EXPECT_EQ(NItemData::Enhance2EnhancePoint(5, 2), 330u);
    // The limit is five levels: 5 * 165 = 825 points at grade 5, so 824 still leaves room and 825
    // is full.
    EXPECT_TRUE(NItemData::IsEnhancePossible(5, 824));
    EXPECT_FALSE(NItemData::IsEnhancePossible(5, 825));
    struct Case {
        int grade;
        std::uint32_t point;
        int enhance;
        float percent;
    };
    // The level is the whole number of factors in the points, and the percent is the rest as a
    // share of the next level. At grade 5, 820 points are 4 * 165 = 660 with 160 left over, which
    // gives level 4 and 160 / 165. At the top level the percent is 0, not 1.
    for (const Case& c : {Case{5, 825, 5, 0.0f}, Case{5, 820, 4, 160.0f / 165}, Case{5, 0, 0, 0.0f},
                          Case{1, 7, 1, 1.0f / 6}}) {
        // Both outputs start at -1, a value no case expects, so a call that leaves one unwritten
        // fails the test.
        int enhance = -1;
        float percent = -1;
        NItemData::EnhanceCalculator(c.grade, c.point, enhance, percent);
        EXPECT_EQ(enhance, c.enhance) << c.point;
        EXPECT_FLOAT_EQ(percent, c.percent) << c.point;
    }
}

TEST(ItemEnhanceTest, AmplifyLevelIsClamped) {
    // Levels are held to the range 0 to 10: -3 becomes 0 and 12 becomes 10, while 4 passes
    // through.
    EXPECT_EQ(NDataManager::GetItemAmplify(-3), 0);
    EXPECT_EQ(NDataManager::GetItemAmplify(4), 4);
    EXPECT_EQ(NDataManager::GetItemAmplify(12), 10);
}

TEST(ItemEnhanceTest, SkillMaterialOfEachElement) {
    struct Case {
        NAttribute attribute;
        NItemType type;
    };
    // None and Max are no real elements, so both map to the item type None instead of to a
    // material.
    for (const Case& c :
         {Case{NAttribute::Fire, NItemType::MatSkillFire}, Case{NAttribute::Water, NItemType::MatSkillWater},
          Case{NAttribute::Wind, NItemType::MatSkillWind}, Case{NAttribute::Earth, NItemType::MatSkillEarth},
          Case{NAttribute::Dark, NItemType::MatSkillDark}, Case{NAttribute::Light, NItemType::MatSkillLight},
          Case{NAttribute::Super, NItemType::MatSkillSuper}, Case{NAttribute::None, NItemType::None},
          Case{NAttribute::Max, NItemType::None}}) {
        EXPECT_EQ(NDataManager::GetAttributeToItemType(c.attribute), c.type) << static_cast<int>(c.attribute);
    }
}

// ---- kinds ----

TEST(ItemKindTest, PredicatesByType) {
    struct Case {
        NItemType type;
        bool equipment, rune, lottery, wealth, material;
        NItemType book;
    };
    // The predicates go by exact type, not by how a name reads: CardLottery11 and HBoxLottery are
    // not lottery items, and MaterialEnhance is not a material. A rune counts as equipment too.
    // The book type is the item's own type except for MaterialEnhance, which is filed under
    // Weapon.
    const Case cases[] = {
        {NItemType::Weapon, true, false, false, false, false, NItemType::Weapon},
        {NItemType::RuneAp, true, true, false, false, false, NItemType::RuneAp},
        {NItemType::HighCardLottery, false, false, true, false, false, NItemType::HighCardLottery},
        {NItemType::CardLottery11, false, false, false, false, false, NItemType::CardLottery11},
        {NItemType::PeriodItemLottery, false, false, true, false, false, NItemType::PeriodItemLottery},
        {NItemType::HBoxLottery, false, false, false, false, false, NItemType::HBoxLottery},
        {NItemType::Crystal, false, false, false, true, false, NItemType::Crystal},
        {NItemType::Seal, false, false, false, true, false, NItemType::Seal},
        {NItemType::Material, false, false, false, false, true, NItemType::Material},
        {NItemType::MaterialEnhance, false, false, false, false, false, NItemType::Weapon},
        {NItemType::AcPeriodRemove, false, false, false, false, true, NItemType::AcPeriodRemove},
        {NItemType::WeOffPeriodGrade, false, false, false, false, false, NItemType::WeOffPeriodGrade},
        {NItemType::MoneyMaterial, false, false, false, false, true, NItemType::MoneyMaterial},
    };
    for (const Case& c : cases) {
        NItemData item;
        item.m_ItemType = c.type;
        const int type = static_cast<int>(c.type);
        EXPECT_EQ(item.IsEquipmentItem(), c.equipment) << type;
        EXPECT_EQ(item.IsRuneItem(), c.rune) << type;
        EXPECT_EQ(item.IsLotteryItem(), c.lottery) << type;
        EXPECT_EQ(item.IsWealthItem(), c.wealth) << type;
        EXPECT_EQ(item.IsMaterial(), c.material) << type;
        EXPECT_EQ(item.BookItemType(), c.book) << type;
    }
}

TEST(ItemKindTest, UnequipPriceByCheckType) {
    NPriceItemUnEquip price;
    price.m_NormalPrice.m_Price = 10;
    price.m_SetPrice.m_Price = 30;
    // Only check type 1 selects the set price. The other values tried here, 0 and 2, fall back to
    // the normal price.
    EXPECT_EQ(price.GetPrice(1).m_Price, 30);
    EXPECT_EQ(price.GetPrice(2).m_Price, 10);
    EXPECT_EQ(price.GetPrice(0).m_Price, 10);
}

// The item and recipe tables in a fixture folder of their own, with the item terms in the term store.
class ItemRecordsTest : public testsupport::TableFixture {
protected:
    void SetUp() override {
        // The base runs first because m_Data, which is written to below, must exist by then.
        TableFixture::SetUp();
        m_Terms = std::make_unique<testsupport::TestTerms>(
            std::initializer_list<std::pair<std::string_view, std::string_view>>{
                {"Name_Sword", "Sword"},
                {"Label_Item_Grade_2", "Luxury"},
                {"Label_Item_Set", "Set"},
                {"Label_Job_Mage", "Mage"},
                {"JobTypeToStr", "For {0}"}});
        m_Data->m_StringDataLoad = true;
    }
    void TearDown() override {
        // Teardown runs in reverse: the held items and the terms go before the base takes down
        // what it set up.
        m_Inventory.clear();
        m_Terms.reset();
        TableFixture::TearDown();
    }

    // Builds one item row whose material key equals its id, so a recipe material with key 7 is met
    // by item 7. Further elements, such as a stack limit or a use type, go in through more.
    static std::string Item(int id, std::string_view more = {}) {
        return "<Item><id>" + std::to_string(id) + "</id><materialKey>" + std::to_string(id) +
               "</materialKey>" + std::string(more) + "</Item>";
    }
    // Builds one material entry. A recipe of 0 means the material has no sub-recipe and must come
    // from the inventory; any other value names the recipe that can make it.
    static std::string Material(int key, int count, int recipe = 0) {
        return "<ItemCombineMaterialData><MaterialItemIndex>" + std::to_string(key) +
               "</MaterialItemIndex><MaterialItemCount>" + std::to_string(count) +
               "</MaterialItemCount><MaterialCombineIndex>" + std::to_string(recipe) +
               "</MaterialCombineIndex></ItemCombineMaterialData>";
    }
    // Builds the XML text of a recipe row. The overload further down, which takes only an id,
    // looks up the loaded row, so the argument count decides which of the two is called.
    static std::string Recipe(int id, int product, int price, std::string_view materials) {
        return "<R><id>" + std::to_string(id) + "</id><itemIndex>" + std::to_string(product) +
               "</itemIndex><price>" + std::to_string(price) + "</price><ItemCombineMaterialList>" +
               std::string(materials) + "</ItemCombineMaterialList></R>";
    }
    // Writes both tables and points the path lists at them. Call it before any lookup by id,
    // including the one inside Hold, because the rows come from these files.
    void Tables(std::string_view items, std::string_view recipes) {
        WriteTable("xml/Item.xml", items);
        WriteTable("xml/ItemCombine.xml", recipes);
        m_Data->m_ItemDataPaths = {"bundle/xml/Item.xml"};
        m_Data->m_ItemCombineDataPaths = {"bundle/xml/ItemCombine.xml"};
    }
    // The recipe world of these tests: a sword from ore and blades, blades from gems.
    void Workshop() {
        // Items 7 and 9 are count items, so one stack can serve several needs; the blade, item 20,
        // is not. Item 999, the product of recipe 3, has no row on purpose. Recipes 5 and 8 both
        // need a material directly and again inside their sub-recipe, which is what the
        // double-counting checks rely on.
        Tables(Item(5001, "<itemCountMax>10</itemCountMax>") + Item(7, "<itemUseType>Count</itemUseType>") +
                   Item(9, "<itemUseType>Count</itemUseType>") + Item(5000) + Item(20) + Item(30) + Item(40),
               Recipe(1, 5001, 100, Material(7, 2) + Material(20, 2, 2)) + Recipe(2, 20, 10, Material(9, 1)) +
                   Recipe(3, 999, 5, Material(7, 3)) + Recipe(4, 40, 0, Material(5000, 1) + Material(9, 1)) +
                   Recipe(5, 30, 1, Material(7, 3) + Material(40, 1, 6)) + Recipe(6, 40, 2, Material(7, 1)) +
                   Recipe(7, 5001, 0, Material(7, 0) + Material(9, 1)) +
                   Recipe(8, 30, 0, Material(20, 1) + Material(40, 1, 9)) +
                   Recipe(9, 40, 0, Material(20, 1)));
    }
    // Adds a stack to the inventory and returns it for further changes; the inventory shares
    // ownership, so the reference holds until the inventory is cleared.
    NItemInstance& Hold(int itemId, std::uint32_t count) {
        auto item = std::make_shared<NItemInstance>(m_Data->FindItemData(itemId));
        item->BaseInfo().item_count = count;
        // Sequence numbers run 1, 2, 3 in the order of the calls and are the keys of the
        // reservation maps. They start again at 1 after m_Inventory.clear(), so an old reservation
        // map would then charge the new stacks and has to be cleared as well.
        item->BaseInfo().item_seq = m_Inventory.size() + 1;
        m_Inventory.push_back(item);
        return *item;
    }
    std::shared_ptr<const NItemCombineData> Recipe(int id) { return m_Data->FindItemCombineDataMap(id); }

    NItemCombineData::Inventory m_Inventory;
    std::unique_ptr<testsupport::TestTerms> m_Terms;
};

TEST_F(ItemRecordsTest, EnhanceLevelsFromPoints) {
    struct Case {
        std::uint32_t point;
        std::uint16_t enhance;
    };
    // Grade 1 needs 6 points a level: 29 points are four full levels with 5 left over, 30 points
    // reach the fifth, and 500 points stay at 5.
    for (const Case& c : {Case{0, 0}, Case{5, 0}, Case{6, 1}, Case{29, 4}, Case{30, 5}, Case{500, 5}}) {
        EXPECT_EQ(NDataManager::GetItemEnhance(1, c.point), c.enhance) << c.point;
    }
    // Skill levels follow a rule of their own: the same 500 points at grade 1 give 4, not 5.
    EXPECT_EQ(NDataManager::GetItemSkillLevel(1, 500), 4);
    EXPECT_EQ(NDataManager::GetItemEnhancePoint(1, 0), 6);
    // An item's enhance level comes from its points; a devil crystal's points give its skill level.
    NItemData sword;
    sword.m_ItemGrade = 1;
    sword.m_ItemType = NItemType::Weapon;
    // The instance gets its own copy of the row, so changing sword's type further down does not
    // touch this item.
    NItemInstance held(std::make_shared<const NItemData>(sword));
    held.SetEnchancePoint(1, 500);
    EXPECT_EQ(held.GetItemEnhance(), 5);
    // The level is capped but the stored points are not.
    EXPECT_EQ(held.EnhancePoint(), 500u);
    sword.m_ItemType = NItemType::DevilCrystal;
    NItemInstance crystal(std::make_shared<const NItemData>(sword));
    crystal.SetEnchancePoint(1, 500);
    EXPECT_EQ(crystal.GetItemEnhance(), 4);
}

TEST_F(ItemRecordsTest, AmplifyStepChancesFromTheFirstRowOfTheStep) {
    // Two rows share amplifyId 1. The first one wins, so the success chance is 80 and not 1.
    WriteTable("xml/ItemAmplify.xml",
               "<A><id>1</id><amplifyId>1</amplifyId><successRate>80</successRate><failRate>10</failRate>"
               "<downRate>5</downRate><resetRate>3</resetRate><destroyRate>2</destroyRate>"
               "<protectTicket>1</protectTicket></A>"
               "<A><id>2</id><amplifyId>1</amplifyId><successRate>1</successRate></A>");
    m_Data->m_xmlItemAmplifyDataPath = {"bundle/xml/ItemAmplify.xml"};
    EXPECT_EQ(m_Data->GetSuccessPersent(1), 80);
    EXPECT_EQ(m_Data->GetFailPersent(1), 10);
    EXPECT_EQ(m_Data->GetDownPersent(1), 5);
    EXPECT_EQ(m_Data->GetResetPersent(1), 3);
    EXPECT_EQ(m_Data->GetDestoryPersent(1), 2);
    EXPECT_EQ(m_Data->UseProtectTicket(1), 1);
    // Steps 0 and 2 have no row. Each lookup then yields 0 instead of failing, and one sum covers
    // all six.
    for (int step : {0, 2}) {
        EXPECT_EQ(m_Data->GetSuccessPersent(step) + m_Data->GetFailPersent(step) +
                      m_Data->GetDownPersent(step) + m_Data->GetResetPersent(step) +
                      m_Data->GetDestoryPersent(step) + m_Data->UseProtectTicket(step),
                  0);
    }
}

TEST_F(ItemRecordsTest, NamesGradesAndSetLabels) {
    NItemData item;
    item.m_ItemName = "Name_Sword";
    item.m_ItemGrade = 2;
    // The grade's colour code opens the label and [FFFFFF] switches back to white before the name.
    // A set id adds the set label in a colour of its own between the two.
    EXPECT_EQ(item.GetItemGradeNameNS(), "[00FF00]Luxury[FFFFFF] Sword");
    item.m_SetId = 4;
    EXPECT_EQ(item.GetItemGradeNameNS(), "[00FF00]Luxury[00B24B](Set)[FFFFFF] Sword");
    item.m_ItemName = "Name_Untranslated";
    // A name without a term is shown as its key.
    EXPECT_EQ(item.GetItemNameNS(), "Name_Untranslated");
    // Grades run from 1 to 6. Just outside that range the label is empty, the colour is white and
    // the sprite name is the one checked below, so a bad grade does not index past a table.
    for (std::uint8_t grade : {0, 7}) {
        item.m_ItemGrade = grade;
        EXPECT_EQ(item.GetItemGradeNS(), "");
        EXPECT_EQ(item.GetItemGradeColor(), eng::Color::White());
        EXPECT_EQ(NItemData::GetItemGrade(grade, NItemType::Weapon), "grade_nomal");
    }
    EXPECT_EQ(NItemData::GetItemGrade(6, NItemType::Weapon), "grade_myth");
    // The item type takes part in the sprite choice: grade 6 has a different sprite for a devil
    // crystal than for a weapon.
    EXPECT_EQ(NItemData::GetItemGrade(6, NItemType::DevilCrystal), "grade_devil");
    // The job's label is put into the {0} of the JobTypeToStr term. Mage is the one job with a
    // label in this fixture.
    EXPECT_EQ(NItemData::JobTypeToStr(NJobType::Mage), "For Mage");
    EXPECT_EQ(NItemData::JobTypeToStr(NJobType::Core), "");
    EXPECT_EQ(NItemData::JobTypeToStr(NJobType::Fairy), "");
}

TEST_F(ItemRecordsTest, BuffLinesTakeTheirColourAndTheItemsGrowth) {
    // The fixture's terms go first: a term set clears the store when it ends.
    m_Terms.reset();
    m_Terms = std::make_unique<testsupport::TestTerms>(
        std::initializer_list<std::pair<std::string_view, std::string_view>>{{"Color_LightGreen", "[lg]"},
                                                                             {"Color_Purple", "[pu]"},
                                                                             {"Color_DarkGreen", "[dg]"},
                                                                             {"Color_Cyan", "[cy]"},
                                                                             {"BUFF_ATTACK", "Attack +{0}"}});
    NBuffTypeData type;
    type.m_BuffTypeIndex = 3501;
    type.m_BuffType = static_cast<NBuffType>(1);
    type.m_BuffDescType = NBuffDescType::Val;
    type.m_BuffTypeDesc = "BUFF_ATTACK";
    NBuffTypeData untyped = type;
    untyped.m_BuffTypeIndex = 3502;
    untyped.m_BuffType = NBuffType::None;
    // The rows go straight into the loaded map, so no buff type table has to be written. Index
    // 3999 is left out for the dangling case.
    testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, {type, untyped},
                              &NBuffTypeData::m_BuffTypeIndex);
    NBuffData buff;
    buff.m_BuffTypeDataId = 3501;
    buff.m_BuffValue = 10.0f;
    // Three ways to have no usable type: dangling points at a missing row, none at a row whose
    // type is None, and a null buff is passed as well.
    NBuffData dangling = buff;
    dangling.m_BuffTypeDataId = 3999;
    NBuffData none = buff;
    none.m_BuffTypeDataId = 3502;

    struct LineCase {
        int enhanceType;
        std::string color;
        std::string expected;
    } lines[] = {
        {0, "", "[lg]Attack +15"}, {1, "", "[pu]Attack +15"},
        {2, "", "Attack +15"},     {3, "", "[dg]Attack +15"},
        {4, "", "[cy]Attack +15"}, {5, "", "[cy]Attack +15"},
        {6, "", "Attack +15"},     {0, "[ff0000]", "[ff0000]Attack +15"},
    };
    for (const LineCase& c : lines) {
        EXPECT_EQ(NDataManager::GetItemBuffText(&buff, 0.5f, 0, 0, 1, c.enhanceType, c.color), c.expected)
            << c.enhanceType << " " << c.color;
    }
    // The colour is put in front even when the buff type is missing, so the placeholder text is
    // coloured too.
    EXPECT_EQ(NDataManager::GetItemBuffText(&dangling, 0.5f, 0, 0, 1, 1), "[pu]NotExistBuff");
    EXPECT_EQ(NDataManager::GetItemBuffText(nullptr, 0.5f, 0, 0, 1, 2), "NotExistBuff");

    // The base value times the item's growth alone, floored.
    struct ValueCase {
        const NBuffData* buff;
        float randAmp;
        int enhance;
        int amplification;
        double expected;
    } values[] = {
        {&buff, 0.25f, 0, 0, 2.0},  {&buff, 0.0f, 0, 2, 1.0},     {&buff, -0.25f, 0, 0, -3.0},
        {&buff, 0.0f, 0, 0, 0.0},   {&dangling, 0.5f, 0, 0, 0.0}, {&none, 0.5f, 0, 0, 0.0},
        {nullptr, 0.5f, 0, 0, 0.0},
    };
    for (const ValueCase& c : values) {
        EXPECT_EQ(NDataManager::GetItemBuffValue(c.buff, c.randAmp, c.enhance, c.amplification), c.expected)
            << c.randAmp << " " << c.amplification;
    }
}

TEST_F(ItemRecordsTest, DevilCrystalsDecomposeOutsideTheirOwnScreenOnly) {
    NItemData crystal;
    crystal.m_ItemType = NItemType::DevilCrystal;
    EXPECT_FALSE(crystal.IsDecompositionItem());  // no session yet
    NSession* session = eng::SceneObject::Create("Session")->AddComponent<NSession>();
    // The stage pushed last decides: the crystal can be decomposed on the item stage and no longer
    // once its own stage is on top.
    session->PushSceneStage(NSceneStage::SceneStage_Item);
    EXPECT_TRUE(crystal.IsDecompositionItem());
    session->PushSceneStage(NSceneStage::SceneStage_DevilCrystal);
    EXPECT_FALSE(crystal.IsDecompositionItem());
    NItemData potential;
    potential.m_ItemType = NItemType::Potential;
    // The devil crystal stage is still on top here, so it does not hold back a potential item.
    EXPECT_TRUE(potential.IsDecompositionItem());
    potential.m_ItemType = NItemType::Gold;
    EXPECT_FALSE(potential.IsDecompositionItem());
}

TEST_F(ItemRecordsTest, BuffListsKeepMissingRowsAsNulls) {
    WriteTable("xml/Buff.xml", "<Buff><id>3001</id></Buff>");
    m_Data->m_BuffDataPaths = {"bundle/xml/Buff.xml"};
    NItemData item;
    // No buff list set at all gives an empty result, which is not the same as a list with null
    // entries.
    EXPECT_FALSE(item.m_BuffList());
    item.m_Buffs = std::vector<int>{3001, 3999};
    auto buffs = *item.m_BuffList();
    ASSERT_EQ(buffs.size(), 2u);
    EXPECT_TRUE(buffs[0]);
    // The missing row 3999 keeps its place as a null, so positions still match the ids. Callers
    // must test each entry before using it.
    EXPECT_FALSE(buffs[1]);
    NItemSetData set;
    set.m_SetBuffs = {3999};
    EXPECT_FALSE(set.BuffList()[0]);
    EXPECT_FALSE(item.m_SkillData());
}

// ---- recipes ----

TEST_F(ItemRecordsTest, PossibleCountIsCappedAndSkipsMaterialsNeedingNone) {
    Workshop();
    Hold(7, 50);
    Hold(20, 30);
    Hold(9, 4);
    // 50 ore at 2 each would allow 25 makes and 30 blades at 2 each would allow 15, so the stack
    // limit of the product is what decides.
    EXPECT_EQ(Recipe(1)->GetPossible_Count(&m_Inventory), 10);  // the sword stacks to 10
    // A needed count of 0 has to be skipped, since dividing the stock by it is undefined. The four
    // gems at one each then set the result.
    EXPECT_EQ(Recipe(7)->GetPossible_Count(&m_Inventory), 4);   // 0 ore per make limits nothing
    EXPECT_EQ(Recipe(3)->GetPossible_Count(&m_Inventory), 0);   // no product row
    EXPECT_EQ(Recipe(1)->GetPossible_Count(nullptr), 0);
}

TEST_F(ItemRecordsTest, MaterialsOfSeveralMakesComeFromStacksInOrder) {
    Workshop();
    Hold(7, 4);
    Hold(7, 3);
    struct Case {
        int makes;
        bool possible;
        std::vector<std::uint32_t> used;
    };
    // Recipe 3 takes 3 ore a make. Two makes need 6, taken as 4 from the first stack and 2 from
    // the second. Three need 9 while 7 are held: the answer is false, yet the list still holds the
    // 4 and 3 that were found, so check the result before using it.
    for (const Case& c : {Case{2, true, {4, 2}}, Case{3, false, {4, 3}}}) {
        std::vector<NetUseMaterial> use;
        EXPECT_EQ(Recipe(3)->GetPossible_Material(c.makes, &m_Inventory, use), c.possible) << c.makes;
        std::vector<std::uint32_t> counts;
        for (const NetUseMaterial& entry : use) {
            counts.push_back(entry.UseCount);
        }
        EXPECT_EQ(counts, c.used) << c.makes;
        EXPECT_EQ(Recipe(3)->CheckPossible_Material(&m_Inventory, c.makes), c.possible) << c.makes;
    }
    int gold = 0;
    EXPECT_TRUE(Recipe(3)->CheckPossible_Material_Gold(&m_Inventory, gold));
    EXPECT_EQ(gold, 5);
    EXPECT_EQ(Recipe(1)->GetMaterialCount(7), 2);
    // The argument is matched against the sub-recipe index as well as the material key: 2 finds
    // the blade entry, whose key is 20 and whose count is 2.
    EXPECT_EQ(Recipe(1)->GetMaterialCount(2), 2);  // by the recipe that makes it
}

TEST_F(ItemRecordsTest, ReservationWalkMakesShortMaterialsThroughSubRecipes) {
    Workshop();
    Hold(7, 2);
    Hold(9, 1);
    std::map<std::uint64_t, int> reserved;
    int gold = 0;
    // Two blades short, made once from the gem.
    EXPECT_TRUE(Recipe(1)->CombineCheck_All_G(&m_Inventory, &reserved, gold));
    // The sword's price of 100 plus the blade recipe's 10, charged once.
    EXPECT_EQ(gold, 110);
    // The map records how much of each stack is spoken for, by sequence number: both ore of stack
    // 1 and the one gem of stack 2.
    EXPECT_EQ(reserved[1], 2);
    EXPECT_EQ(reserved[2], 1);

    // Three ore reserved by the first material are not counted again for the sub-recipe.
    m_Inventory.clear();
    Hold(7, 3);
    reserved.clear();
    gold = 0;
    EXPECT_FALSE(Recipe(5)->CombineCheck_All_G(&m_Inventory, &reserved, gold));
    // Recipe 5 takes 3 ore itself and its sub-recipe 6 one more, so it needs 4 in total. This
    // second stack supplies the fourth.
    Hold(7, 1);
    reserved.clear();
    EXPECT_TRUE(Recipe(5)->CombineCheck_All_G(&m_Inventory, &reserved, gold));
    // Without a reservation map the walk has nowhere to note what is taken and answers false.
    EXPECT_FALSE(Recipe(5)->CombineCheck_All_G(&m_Inventory, nullptr, gold));
}

TEST_F(ItemRecordsTest, DirectCheckLeavesOutLockedItemsWhenAsked) {
    Workshop();
    Hold(9, 1).SetIsLock(true);
    std::map<std::uint64_t, int> reserved;
    // The last argument leaves out locked items. The only gem is locked, so the recipe fails with
    // true and passes with false.
    EXPECT_FALSE(Recipe(2)->CombineCheck_I(&m_Inventory, &reserved, true));
    EXPECT_TRUE(Recipe(2)->CombineCheck_I(&m_Inventory, &reserved, false));
    int gold = 0;
    // The same map is passed again and the single gem still counts, so the direct check before it
    // left no reservation that blocks this one.
    EXPECT_TRUE(Recipe(2)->CombineCheck_I_G(&m_Inventory, &reserved, gold, false));
    EXPECT_EQ(gold, 10);
    NItemCombineData::Inventory empty;
    EXPECT_FALSE(Recipe(2)->CombineCheck_I(&empty, &reserved, false));
}

TEST_F(ItemRecordsTest, PossessionNeedsMoreThanALoneCommonMaterial) {
    Workshop();
    const std::map<std::uint64_t, int> reserved;
    Hold(5000, 1);
    // Item 5000 is one of the two materials of recipe 4, but holding it alone does not count as
    // possession. Adding the gem, the other material, does.
    EXPECT_FALSE(Recipe(4)->CombinePossesion(&m_Inventory, &reserved));
    Hold(9, 1);
    EXPECT_TRUE(Recipe(4)->CombinePossesion(&m_Inventory, &reserved));
    EXPECT_FALSE(Recipe(4)->CombinePossesion(&m_Inventory, nullptr));
}

TEST_F(ItemRecordsTest, TreeGoldProcessAndBaseMaterials) {
    Workshop();
    // Maps a material key to the amount at hand. The walk uses it up as it goes: with two blades
    // listed, the sub-recipe's 10 gold is not charged and the spent entry is erased.
    std::map<int, int> available;
    EXPECT_EQ(Recipe(1)->GetItemCombineNeedGoldRecursive(available), 110);
    available = {{20, 2}};
    EXPECT_EQ(Recipe(1)->GetItemCombineNeedGoldRecursive(available), 100);  // the blades are at hand
    EXPECT_TRUE(available.empty());
    // Lists base materials once per unit, in recipe order. The blades are replaced by what their
    // recipe takes, here a single gem.
    EXPECT_EQ(Recipe(1)->GetMaterialItemIndexList(), (std::vector<int>{7, 7, 9}));

    // A blade that is no count item serves one material only.
    Hold(20, 1);
    std::map<std::string, int> reserved;
    int gold = 0;
    // Recipe 8 needs a blade itself and another inside sub-recipe 9. With one blade held, the
    // first need takes it and the second finds nothing.
    EXPECT_FALSE(Recipe(8)->GetItemCombineProcessRecursive(&reserved, &m_Inventory, gold));
    Hold(20, 1);
    reserved.clear();
    EXPECT_TRUE(Recipe(8)->GetItemCombineProcessRecursive(&reserved, &m_Inventory, gold));
    // Count items serve several materials while their count lasts.
    m_Inventory.clear();
    Hold(7, 2);
    Hold(9, 1);
    // This walk keys its reservations by a string, not by the sequence number, and the map must
    // likewise be emptied when the stock changes.
    reserved.clear();
    gold = 0;
    EXPECT_TRUE(Recipe(1)->GetItemCombineProcessRecursive(&reserved, &m_Inventory, gold));
    EXPECT_EQ(gold, 110);
}

TEST_F(ItemRecordsTest, RecipeQueriesByMaterialAndProduct) {
    Workshop();
    auto ids = [](const std::vector<std::shared_ptr<const NItemCombineData>>& recipes) {
        std::vector<int> out;
        for (const auto& recipe : recipes) {
            out.push_back(recipe->m_ItemCombineIndex);
        }
        return out;
    };
    // The gem is used by the blade recipe and, through it, by the sword.
    EXPECT_EQ(ids(m_Data->GetItemCombineDataListByMaterial(9)), (std::vector<int>{1, 2, 4, 7}));
    EXPECT_TRUE(m_Data->GetItemCombineDataListByMaterial(12345).empty());
    // A null recipe uses nothing, so the answer is false instead of a crash.
    EXPECT_FALSE(m_Data->IsItemCombineDataByMaterialRecursive(nullptr, 9));
    EXPECT_EQ(m_Data->GetItemCombineDataByCombinedItemData(20)->m_ItemCombineIndex, 2);
    // This finds the recipe that makes the material, not one that uses it. Recipes 4, 6 and 9 all
    // make item 40 and the lowest index is returned, while 5 and 8, which use it, are passed over.
    EXPECT_EQ(m_Data->GetItemCombineDataByMaterial(40)->m_ItemCombineIndex, 4);
    EXPECT_FALSE(m_Data->GetItemCombineDataByCombinedItemData(999));  // recipe 3 has no product row
}

// The sample pack: a weapon made from a sub-recipe's sword and ten ore.
class ItemSampleTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        eng::SceneObject::Create("Loader")->AddComponent<AssetLoader>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        // Loads all the tables at once. The loader object is created before the data manager.
        m_Data->LoadXmlList();
    }
    NDataManager* m_Data = nullptr;
};

TEST_F(ItemSampleTest, RecipeTreeOfTheSampleWeapon) {
    auto recipe = m_Data->FindItemCombineDataMap(5601);
    ASSERT_TRUE(recipe);
    // The first four entries are the sub-recipe's materials, three ore and one 5007; the ten ore
    // after them belong to the weapon itself.
    EXPECT_EQ(recipe->GetMaterialItemIndexList(),
              (std::vector<int>{5006, 5006, 5006, 5007, 5006, 5006, 5006, 5006, 5006, 5006, 5006, 5006, 5006,
                                5006}));
    std::vector<int> users;
    for (const auto& user : m_Data->GetItemCombineDataListByMaterial(5007)) {
        users.push_back(user->m_ItemCombineIndex);
    }
    EXPECT_EQ(users, (std::vector<int>{5601, 5602, 5604, 5605, 5608}));
    // The tree needs 3 + 10 = 13 ore, so 13 is just enough and 12 falls one short.
    for (std::uint32_t ore : {13u, 12u}) {
        NItemCombineData::Inventory inventory;
        for (auto [id, count] : {std::pair<int, std::uint32_t>{5006, ore}, {5007, 1}}) {
            auto item = std::make_shared<NItemInstance>(m_Data->FindItemData(id));
            item->BaseInfo().item_count = count;
            // The sequence numbers must differ, because reservations are keyed by them; the item
            // ids serve well as each is held once.
            item->BaseInfo().item_seq = static_cast<std::uint64_t>(id);
            inventory.push_back(item);
        }
        std::map<std::uint64_t, int> reserved;
        int gold = 0;
        EXPECT_EQ(recipe->CombineCheck_All_G(&inventory, &reserved, gold), ore == 13u) << ore;
        // The gold is the price of the whole tree and comes out the same when the materials are
        // short, so it says nothing about success.
        EXPECT_EQ(gold, 6000);
    }
    EXPECT_EQ(m_Data->GetSuccessPersent(2), 70);
    EXPECT_EQ(m_Data->UseProtectTicket(3), 2);
}

// Every tab of the make screen holds a recipe tree three deep in the sample pack (a recipe over a sub-recipe
// over another), and none of the trees is makeable from what a new account holds (5 ore, 5 potential
// crystals, 4 transcend stones, 25 hero souls), so no makeable notice greets a new player.
TEST_F(ItemSampleTest, EveryMakeTabHoldsARecipeTreeThreeDeep) {
    // Counts the levels of a recipe tree: 1 for a recipe without sub-recipes, otherwise one more
    // than its deepest sub-recipe. It is a std::function because the lambda has to call itself by
    // name.
    const std::function<int(const NItemCombineData&, int)> depth = [&](const NItemCombineData& recipe,
                                                                       int nested) {
        int below = 0;
        for (const auto& material : recipe.m_ItemCombineMaterialList) {
            // The limit of 16 nested levels ends the recursion even if recipes lead back to each
            // other.
            const auto sub = material->m_MaterialCombineIndex != 0 && nested < 16
                                 ? m_Data->FindItemCombineDataMap(material->m_MaterialCombineIndex)
                                 : nullptr;
            if (sub) {
                below = std::max(below, depth(*sub, nested + 1));
            }
        }
        return below + 1;
    };
    NItemCombineData::Inventory inventory;
    for (auto [id, count] : {std::pair<int, std::uint32_t>{5006, 5}, {5016, 5}, {5032, 4}, {5044, 25}}) {
        auto item = std::make_shared<NItemInstance>(m_Data->FindItemData(id));
        item->BaseInfo().item_count = count;
        item->BaseInfo().item_seq = static_cast<std::uint64_t>(id);
        inventory.push_back(item);
    }
    std::map<NCombineCategory, int> deepest;
    for (const auto& [index, recipe] : m_Data->DATA_ITEMCOMBINE_MAP()) {
        // Inactive recipes add nothing to a tab's depth and are not checked against the starting
        // stock.
        if (!recipe->m_Activity) {
            continue;
        }
        // A tab seen for the first time starts at 0, so the maximum below works without a separate
        // first case.
        int& tab = deepest[CombineCategoryOf(recipe->m_TabGroup)];
        tab = std::max(tab, depth(*recipe, 0));
        // Reservations and gold start fresh for each recipe, so one recipe cannot use up the stock
        // of the next.
        std::map<std::uint64_t, int> reserved;
        int gold = 0;
        if (index != 5602) {  // the Sword of Dawn, made from the lobby by the item-make script
            EXPECT_FALSE(recipe->CombineCheck_All_G(&inventory, &reserved, gold)) << index;
        }
    }
    for (NCombineCategory tab : {NCombineCategory::Weapons, NCombineCategory::Armors, NCombineCategory::Accessory,
                                 NCombineCategory::Charm, NCombineCategory::Potential, NCombineCategory::CoreMake,
                                 NCombineCategory::Etc}) {
        // A tab without an active recipe reads as 0 here and fails the comparison.
        EXPECT_EQ(deepest[tab], 3) << eng::EnumName(tab);
    }
    // A charm's recipe is the one of its grade.
    EXPECT_EQ(m_Data->FindItemCombineDataMap(5697)->m_ItemData->m_ItemIndex, 5141);
    EXPECT_EQ(m_Data->FindItemCombineDataMap(5699)->m_ItemData->m_ItemIndex, 5143);
}

// ---- broken data ----

TEST_F(ItemRecordsTest, CyclicDanglingAndEmptyMaterialsEndEveryWalk) {
    // 10 and 11 make each other; 12 names a recipe that does not exist; 13 a material of nothing.
    Tables(Item(30) + Item(31) + Item(7, "<itemUseType>Count</itemUseType>"),
           Recipe(10, 30, 1, Material(0, 1, 11)) + Recipe(11, 31, 2, Material(0, 1, 10)) +
               Recipe(12, 30, 4, Material(0, 1, 77)) + Recipe(13, 30, 8, Material(0, 1)) +
               Recipe(14, 31, 16, Material(7, 1) + Material(0, 1, 10)));
    Hold(7, 5);
    std::map<std::uint64_t, int> reserved;
    std::map<std::string, int> byGuid;
    std::map<int, int> available;
    int gold = 0;
    EXPECT_FALSE(m_Data->IsItemCombineDataByMaterialRecursive(Recipe(10).get(), 7));
    EXPECT_EQ(m_Data->GetItemCombineDataListByMaterial(7).size(), 1u);  // recipe 14 only
    EXPECT_FALSE(Recipe(10)->CombineCheck_All_G(&m_Inventory, &reserved, gold));
    // The walk goes from 10 to 11 and stops on coming back to 10, so each price is counted once: 1
    // + 2 = 3.
    EXPECT_EQ(Recipe(10)->GetItemCombineNeedGoldRecursive(available), 3);
    EXPECT_FALSE(Recipe(14)->GetItemCombineProcessRecursive(&byGuid, &m_Inventory, gold));
    // The ore is listed and the cycle behind the second material adds nothing, as it never reaches
    // a base material.
    EXPECT_EQ(Recipe(14)->GetMaterialItemIndexList(), (std::vector<int>{7}));
    EXPECT_TRUE(Logged("NItemCombineData 10 leads back to itself through its materials"));

    // The missing recipe 77 adds no gold, which leaves recipe 12's own price of 4. The gap is
    // logged, and the material check after it fails.
    EXPECT_EQ(Recipe(12)->GetItemCombineNeedGoldRecursive(available), 4);
    EXPECT_TRUE(Logged("Can not find NItemCombineData, index = 77"));
    EXPECT_FALSE(Recipe(12)->CombineCheck_All_G(&m_Inventory, &reserved, gold));

    // A material with neither a key nor a sub-recipe can never be met, so the check fails and logs
    // the entry.
    EXPECT_FALSE(Recipe(13)->CombineCheck_All_G(&m_Inventory, &reserved, gold));
    EXPECT_TRUE(Logged("ItemCombineMaterialList Error"));
}

}  // namespace

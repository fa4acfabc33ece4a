/*
 * Checks how the data manager answers look-ups by id, type and shop page, draws a random item,
 * digests data files and formats durations. The look-up tests run over the sample pack, whose
 * tables are read on demand once LoadXmlList has run. The random-item tests use no files and fill
 * the item table by hand, while the digest tests write small files of their own. The duration
 * tests call a static function and need only four terms. Fixtures with their own SetUp run the
 * base one first and add their data afterwards.
 */
#include "client/data/NChanceTableData.h"
#include "client/data/NDataManager.h"
#include "client/data/NInAppData.h"
#include "client/data/NItemData.h"
#include "client/data/NItemRecommandData.h"
#include "client/data/NItemSetData.h"
#include "client/data/NPriceItemUnEquip.h"
#include "client/data/NProductData.h"
#include "client/data/NSummonChanceInfoData.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/crypto/Digest.h"
#include "engine/testing/Testing.h"
#include "tests/client/app/TermFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <string>
#include <vector>

namespace {

// A data manager over the sample pack's list file.
class SampleLookupsTest : public testsupport::ClientTest {
protected:
    // The loader is a shared instance, so one is created just when none exists yet, and it stands
    // before LoadXmlList runs. That call leaves the in-app and item tables unread, which the
    // checks of their load flags rely on.
    void SetUp() override {
        ClientTest::SetUp();
        if (!AssetLoader::sm_Instance) {
            eng::SceneObject::Create("Loader")->AddComponent<AssetLoader>();
        }
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        m_Data->LoadXmlList();
    }
    NDataManager* m_Data = nullptr;
};

TEST_F(SampleLookupsTest, LookupsReadTheirTableOnFirstUseAndMissQuietly) {
    eng::testing::LogCapture log;
    EXPECT_FALSE(m_Data->m_InAppDataLoad);
    // A miss still reads the table: the flag turns true although no row has this id.
    EXPECT_EQ(m_Data->FindInAppData("no.such.product"), nullptr);
    EXPECT_TRUE(m_Data->m_InAppDataLoad);
    std::shared_ptr<const NInAppData> gem = m_Data->FindInAppData("sample.gem.100");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->m_ProductID, "sample.gem.100");

    EXPECT_EQ(m_Data->FindItemSetData(5501)->m_ItemSetIndex, 5501);
    EXPECT_NE(m_Data->FindItemRecommandData(5703), nullptr);
    EXPECT_NE(m_Data->FindChanceTableData(7101), nullptr);
    EXPECT_NE(m_Data->FindSummonChanceInfoData(7202), nullptr);
    // The four tables asked through m_Data have answered a look-up by now, so these are plain
    // absent keys: zero, a negative number and a large one.
    for (int missing : {0, -1, 99999}) {
        EXPECT_EQ(m_Data->FindItemSetData(missing), nullptr);
        EXPECT_EQ(m_Data->FindItemRecommandData(missing), nullptr);
        EXPECT_EQ(m_Data->FindChanceTableData(missing), nullptr);
        EXPECT_EQ(m_Data->FindSummonChanceInfoData(missing), nullptr);
        EXPECT_EQ(NDataManager::GetPriceItemUnEquip(missing), nullptr);
    }
    EXPECT_EQ(NDataManager::GetPriceItemUnEquip(2)->m_Grade, 2);
    // The capture has been open since the start of the test, so this covers the table reads as
    // well as the misses.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SampleLookupsTest, WholeTablesAndPageListsKeepFileOrder) {
    // Nothing but LoadXmlList has run, so asking for a map has to be enough to get its rows. The
    // sizes are row counts of the sample pack and change with it.
    EXPECT_EQ(m_Data->DATA_PRODUCT_MAP().Size(), 48u);
    EXPECT_EQ(m_Data->DATA_INAPP_MAP().Size(), 2u);
    EXPECT_EQ(m_Data->DATA_ITEM_MAP().Size(), 115u);
    EXPECT_FALSE(m_Data->DATA_ITEMCOMBINE_MAP().Empty());
    EXPECT_FALSE(m_Data->DATA_CRM_PRODUCT_MAP().Empty());
    EXPECT_EQ(m_Data->DATA_SUMMONCHANCEINFO_MAP().Size(), 2u);
    EXPECT_FALSE(m_Data->PriceItemUnEquipDataMap().Empty());

    std::vector<int> packages;
    for (const auto& product : m_Data->FindProductDataList(NShopPage::ShopPage_Package)) {
        packages.push_back(product->m_ProductIndex);
    }
    EXPECT_EQ(packages, (std::vector<int>{8004, 8005, 8110}));
    ASSERT_EQ(m_Data->FindProductDataList(NShopPage::ShopPage_Trophy).size(), 1u);
    EXPECT_EQ(m_Data->FindProductDataList(NShopPage::ShopPage_Trophy).front()->m_ProductIndex, 8316);

    // A page's list is kept between look-ups but follows every change of the product table.
    auto trophy = std::make_shared<NProductData>();
    trophy->m_ProductIndex = 8100;
    trophy->m_ShopPage = NShopPage::ShopPage_Trophy;
    // This goes straight into the map after the trophy list was built with its single row 8316.
    // The next look-up has to notice the change and give two rows.
    m_Data->m_ProductDataMap.Insert(8100, trophy);
    const auto& listed = m_Data->FindProductDataList(NShopPage::ShopPage_Trophy);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [](const auto& row) { return row->m_ProductIndex == 8100; }));
    m_Data->m_ProductDataMap.Clear();
    // Key 8004 belonged to a package product, but the row now stored under it is the trophy one.
    // The page comes from the row and not the key, so the package list that held 8004, 8005 and
    // 8110 has to come back empty.
    m_Data->m_ProductDataMap.Insert(8004, trophy);
    EXPECT_EQ(m_Data->FindProductDataList(NShopPage::ShopPage_Package).size(), 0u)
        << "a cleared and refilled table lists anew";
}

TEST_F(SampleLookupsTest, ItemScansReadOnlyTheRowsThere) {
    // Neither scan reads the item table.
    EXPECT_EQ(m_Data->FindItemDataByType(NItemType::Weapon), nullptr);
    EXPECT_EQ(m_Data->GetRandomItem(), nullptr);
    EXPECT_FALSE(m_Data->m_ItemDataLoad);

    // Both scans leave loading to their caller: the same weapon look-up that gave null above finds
    // a row once this has run.
    m_Data->LoadItemData();
    // The first weapon in file order, though a later row is a weapon too.
    EXPECT_EQ(m_Data->FindItemDataByType(NItemType::Weapon)->m_ItemIndex, 5001);
    EXPECT_EQ(m_Data->FindItemDataByType(NItemType::Ruby)->m_ItemIndex, 5005);
    EXPECT_EQ(m_Data->FindItemDataByType(NItemType::None), nullptr);
}

TEST_F(SampleLookupsTest, TheStringTableWithoutATableManagerIsEmpty) {
    m_Data->LoadStringData();
    // Comparing addresses shows that the manager's own map is handed out, not a copy. Once the
    // instance is reset the static call still returns a map, an empty one, so callers can search
    // it without asking for a manager first.
    EXPECT_EQ(&NDataManager::GetStringDataMap(), &m_Data->m_StringDataMap);
    NDataManager::sm_Instance.Reset();
    EXPECT_TRUE(NDataManager::GetStringDataMap().Empty());
}

// ---- the random item ----

class RandomItemTest : public testsupport::FrameTest {
protected:
    // LoadXmlList is not called here, so the item table stays empty until HandItems fills it.
    void SetUp() override {
        FrameTest::SetUp();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    }
    // The ids become the keys of the map and the m_ItemIndex of the rows, which is the field the
    // draws are counted by.
    void HandItems(const std::vector<int>& ids) {
        testsupport::SetTableKeys(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, ids,
                                  &NItemData::m_ItemIndex);
    }
    NDataManager* m_Data = nullptr;
};

TEST_F(RandomItemTest, EveryRowIsDrawnEquallyOftenTheLastIncluded) {
    HandItems({5001, 5002, 5003});
    // A fixed seed makes the counts repeatable from run to run.
    eng::Random::InitState(20261226u);
    std::map<int, int> drawn;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        std::shared_ptr<const NItemData> item = m_Data->GetRandomItem();
        ASSERT_NE(item, nullptr);
        ++drawn[item->m_ItemIndex];
    }
    ASSERT_EQ(drawn.size(), 3u);
    // Uniform over three rows: about 1000 each; the first one is not drawn twice as often.
    for (const auto& [id, count] : drawn) {
        SCOPED_TRACE(id);
        // A first row drawn twice as often as the others would come to about 1500 against 750
        // each, so both bounds would catch it. Chance alone moves a count by roughly 26, far less
        // than the 150 allowed.
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST_F(RandomItemTest, OneRowIsAlwaysDrawnAndNoRowsGiveNone) {
    EXPECT_EQ(m_Data->GetRandomItem(), nullptr);
    HandItems({5007});
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(m_Data->GetRandomItem()->m_ItemIndex, 5007);
    }
}

// ---- data-file digests ----

class XmlDigestTest : public testsupport::TableFixture {};

TEST_F(XmlDigestTest, TheCheckListGivesTheDigestsOfTheFilesThatAreThere) {
    WriteFile("xml/A.xml", "<A/>");
    WriteFile("xml/C.xml", "");
    WriteTable("xml/xmlCheckLoadingList.xml",
               "<path>bundle/xml/A.xml</path><path>bundle/xml/B.xml</path><path>bundle/xml/C.xml</path>");
    std::vector<std::string> digests = m_Data->GetXmlMd5List();
    EXPECT_EQ(digests,
              (std::vector<std::string>{eng::Digest::Md5Hex("<A/>"), "d41d8cd98f00b204e9800998ecf8427e"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(XmlDigestTest, AMissingOrEmptyCheckListIsAnErrorAndNoDigests) {
    EXPECT_TRUE(m_Data->GetXmlMd5List().empty());
    EXPECT_TRUE(Logged("GetXmlMd5List::bundle/xml/xmlCheckLoadingList.xml cant loading."));
    WriteFile("xml/xmlCheckLoadingList.xml", "");
    EXPECT_TRUE(m_Data->GetXmlMd5List().empty());
    // One message for the missing list and one for the empty list, so the second call read the
    // file again.
    EXPECT_EQ(CountLogged("cant loading."), 2);
}

TEST_F(XmlDigestTest, EntriesLeadingOutOfTheBundleAndABrokenListEndGiveNoDigest) {
    WriteFile("xml/A.xml", "<A/>");
    // The text breaks off inside the third path. The first entry is refused, yet reading goes on
    // to A.xml, so a bad path costs only its own digest.
    WriteFile("xml/xmlCheckLoadingList.xml",
              "<Root><path>bundle/../outside.xml</path><path>bundle/xml/A.xml</path><path>bundle/xml/");
    // The digests before the fault stay; the fault is said once.
    EXPECT_EQ(m_Data->GetXmlMd5List(), (std::vector<std::string>{eng::Digest::Md5Hex("<A/>")}));
    EXPECT_EQ(CountLogged("GetXmlMd5List::bundle/xml/xmlCheckLoadingList.xml unreadable"), 1);
    EXPECT_TRUE(Logged("Built-in resource path refused: bundle/../outside.xml"));
}

// ---- time texts ----

class TimeTextTest : public apptest::TermTest {
protected:
    // Days and hours print as they are, while minutes and seconds are padded to two digits. That
    // is why zero seconds read "00s" and the long form "0h 00m 00s".
    void SetUp() override {
        TermTest::SetUp();
        WriteTerms(
            "<T><Keys>Time_Value_Day</Keys><en>{0}d</en></T>"
            "<T><Keys>Time_Value_Hour</Keys><en>{0}h</en></T>"
            "<T><Keys>Time_Value_D2_Minute</Keys><en>{0:D2}m</en></T>"
            "<T><Keys>Time_Value_D2_Second</Keys><en>{0:D2}s</en></T>");
    }
};

TEST_F(TimeTextTest, TheLargestUnitOrAllThreeOrWholeDays) {
    struct Case {
        double seconds;
        bool longForm;
        const char* expected;
    };
    // Fractions are dropped, so 86399.9 is still 23 hours. From one day on, the long form gives
    // whole days too, and the rest is lost: three days and 5 seconds read "3d". Below that, 3661
    // splits into 3600 + 60 + 1. The huge value is capped at the largest 32-bit integer:
    // 2147483647 / 86400 is 24855 whole days.
    const Case cases[] = {
        {86399.9, false, "23h"},      {86400.0, true, "1d"},     {86400.0 * 3 + 5, false, "3d"},
        {3599.0, false, "59m"},       {59.9, false, "59s"},      {0.0, false, "00s"},
        {3661.0, true, "1h 01m 01s"}, {0.0, true, "0h 00m 00s"}, {1e12, false, "24855d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(NDataManager::GetTimeText(c.seconds, c.longForm), c.expected);
    }
}

}  // namespace

// What a costume set costs: the list prices of its costume products, the set discount when two or more are
// still missing, the owned part taken off, and which groups are asked for.
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/model/items/NCostumeInven.h"
#include "engine/core/SceneObject.h"
#include "tests/support/CostumeRows.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using Price = NCostumeSetPrice;

// A costume product: costume `costume` for so many rubies and diamonds.
std::shared_ptr<const NProductData> Part(int id, int costume, int ruby, int dia = 0) {
    auto row = std::make_shared<NProductData>();
    row->m_ProductIndex = id;
    row->m_Costume = costume;
    row->m_JewelPrice = ruby;
    row->m_DiamondPrice = dia;
    return row;
}

NProductData SetOf(std::vector<int> parts, float sale) {
    NProductData set;
    set.m_ProductIndex = 900;
    set.m_CostumeSet = std::move(parts);
    set.m_SerialSale = sale;
    return set;
}

Price Expected(int list, int sale, int deduction, int final, int missing, int listDia = 0, int saleDia = 0,
               int deductionDia = 0, int finalDia = 0) {
    return {list, listDia, sale, saleDia, deduction, deductionDia, final, finalDia, missing};
}

TEST(CostumeSetPriceTest, TheSetPriceFollowsTheMissingCostumes) {
    const std::map<int, std::shared_ptr<const NProductData>> parts = {
        {1, Part(1, 11, 300)},      {2, Part(2, 12, 300)},    {3, Part(3, 13, 300)},
        {4, Part(4, 14, 333, 100)}, {5, Part(5, 15, 0, 333)}, {6, Part(6, 99, 50)},
    };
    const auto product = [&parts](int id) -> std::shared_ptr<const NProductData> {
        auto found = parts.find(id);
        return found == parts.end() ? nullptr : found->second;
    };
    struct Case {
        const char* name;
        NProductData set;
        std::set<int> owned;
        Price expected;
    };
    const Case cases[] = {
        {"one of three owned: discount, deduction, final",
         SetOf({1, 2, 3}, 0.2f),
         {11},
         Expected(900, 720, 240, 480, 2)},
        {"two of three owned: one missing gets no discount",
         SetOf({1, 2, 3}, 0.2f),
         {11, 12},
         Expected(900, 900, 600, 300, 1)},
        {"all owned: nothing to pay", SetOf({1, 2, 3}, 0.2f), {11, 12, 13}, Expected(900, 900, 900, 0, 0)},
        {"one missing at half price: its list price",
         SetOf({1, 2}, 0.5f),
         {11},
         Expected(600, 600, 300, 300, 1)},
        {"the cut goes toward zero: 333 at 0.3 is 234",
         SetOf({4, 5}, 0.3f),
         {},
         Expected(333, 234, 0, 234, 2, 433, 304, 0, 304)},
        {"a part listed twice counts once, a part without a row not at all",
         SetOf({1, 1, 7, 2}, 0.0f),
         {},
         Expected(600, 600, 0, 600, 2)},
        {"a costume without a row is missing", SetOf({6, 1}, 0.0f), {}, Expected(350, 350, 0, 350, 2)},
        {"a discount above the whole makes everything free",
         SetOf({1, 2}, 1.5f),
         {},
         Expected(600, 0, 0, 0, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Price price = NCostumeInven::SetProductPrice(
            &c.set, product, [&c](int costume) { return c.owned.contains(costume); });
        EXPECT_EQ(price, c.expected);
    }
    EXPECT_EQ(NCostumeInven::SetProductPrice(nullptr, product, {}), Price{});
}

// The store prices a set from the product table and its own costumes, and asks only for groups it does not
// know that have costume rows.
class CostumeStoreTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        testsupport::SetCostumeRows(*m_Data, {{11, 5}, {12, 7}, {13, 7}});
        std::vector<NProductData> products;
        for (const auto& part : {Part(1, 11, 300), Part(2, 12, 300), Part(3, 13, 300)}) {
            products.push_back(*part);
        }
        products.push_back(SetOf({1, 2, 3}, 0.2f));
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(products),
                                  &NProductData::m_ProductIndex);
        m_Costumes = eng::SceneObject::Create("Costumes")->AddComponent<NCostumeInven>();
    }
    NDataManager* m_Data = nullptr;
    NCostumeInven* m_Costumes = nullptr;
};

TEST_F(CostumeStoreTest, ASetIsPricedFromTheOwnedCostumes) {
    m_Costumes->SetCostumeData(12u);
    m_Costumes->ReprocessSetProductPrice(m_Data->m_ProductDataMap.Find(900));
    EXPECT_EQ(NCostumeInven::LastSetPrice(), Expected(900, 720, 240, 480, 2));
    EXPECT_EQ(NCostumeInven::Final_Price_Ruby(), 480);
    m_Costumes->ReprocessSetProductPrice(nullptr);
    EXPECT_EQ(NCostumeInven::LastSetPrice(), Price{});
}

TEST_F(CostumeStoreTest, OnlyUnknownGroupsWithCostumeRowsAreRegisteredOrAskedFor) {
    EXPECT_TRUE(NCostumeInven::ExistCostumeData(7));
    EXPECT_FALSE(NCostumeInven::ExistCostumeData(6));
    EXPECT_FALSE(NCostumeInven::ExistCostumeData(0));
    // A costume won for a group never asked registers it with that costume alone.
    m_Costumes->SetCostumeData(12u);
    EXPECT_TRUE(m_Costumes->AlreadyCardGroup(7));
    EXPECT_TRUE(m_Costumes->ExistCostume(12));
    EXPECT_FALSE(m_Costumes->ExistCostume(13));
    EXPECT_FALSE(m_Costumes->ExistCostume(99)) << "no row";
    m_Costumes->SetCostumeData(0u);
    m_Costumes->SetCostumeData(99u);
    EXPECT_FALSE(m_Costumes->AlreadyCardGroup(0));
    ASSERT_EQ(m_Costumes->GetCostumeDataList(7).size(), 1u);
    EXPECT_EQ(m_Costumes->GetCostumeDataList(7)[0]->m_CostumeIndex, 12);
    // No session here: nothing can be asked, and a group without rows, group 0 and a registered group are
    // never asked in the first place.
    for (std::uint32_t group : {6u, 0u, 7u, 5u}) {
        SCOPED_TRACE(group);
        EXPECT_FALSE(m_Costumes->Request_CardCostumeList(group));
    }
    m_Costumes->RemoveCardGroup(7);
    EXPECT_FALSE(m_Costumes->AlreadyCardGroup(7));
}

}  // namespace

// A costume slot: its buff lines (as many as the slot has), and its owned or buyable state.
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/items/costumes/NCostumeObjGui.h"
#include "client/model/items/NCostumeInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

namespace costumeslot {

class CostumeSlotTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        NCostumeData costume;
        costume.m_CostumeIndex = 5;
        costume.m_CardGroup = 3;
        costume.m_ProductId = 8005;
        costume.m_Buffs = {1, 2, 3};  // more than the slot's two lines, none with a row
        testsupport::SetTableRows(m_Data->m_CostumeDataLoad, m_Data->m_CostumeDataMap, {costume},
                                  &NCostumeData::m_CostumeIndex);
        NProductData product;
        product.m_ProductIndex = 8005;
        product.m_JewelPrice = 1200;
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, {product},
                                  &NProductData::m_ProductIndex);
        m_Costumes = eng::SceneObject::Create("Costumes")->AddComponent<NCostumeInven>();
        m_Slot = NObjectTemplate::Find(NCostumeObjGui::kPath)->Instantiate()->GetComponent<NCostumeObjGui>();
        m_Slot->SetCostumeData(m_Data->m_CostumeDataMap.Share(5));
    }
    NDataManager* m_Data = nullptr;
    NCostumeInven* m_Costumes = nullptr;
    NCostumeObjGui* m_Slot = nullptr;
};

TEST_F(CostumeSlotTest, MoreBuffsThanLinesFillEveryLine) {
    ASSERT_EQ(m_Slot->m_TxBuffList.size(), 2u);
    for (const auto& line : m_Slot->m_TxBuffList) {
        line->SetText("old");
    }
    m_Slot->UpdateCostume();
    for (const auto& line : m_Slot->m_TxBuffList) {
        EXPECT_EQ(line->Text(), "") << "a buff without a row shows nothing";
    }
}

TEST_F(CostumeSlotTest, AnOwnedCostumeIsNotForSaleAgain) {
    m_Slot->UpdateCostume();
    EXPECT_TRUE(m_Slot->m_btnBuy->ActiveSelf());
    EXPECT_EQ(m_Slot->m_PriceRuby->Text(), "1,200");
    EXPECT_FALSE(m_Slot->m_lbState->Owner().ActiveSelf());
    m_Costumes->SetCostumeData(3, 5);
    m_Slot->UpdateCostume();
    EXPECT_FALSE(m_Slot->m_btnBuy->ActiveSelf());
    EXPECT_TRUE(m_Slot->m_lbState->Owner().ActiveSelf());
}

}  // namespace costumeslot

// A costume slot: its buff lines (as many as the slot has), its owned, buyable or sale state from the
// shop's state of its product, and its buy button.
#include "client/gui/NManagerBase.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/costumes/NCostumeObjGui.h"
#include "client/model/items/NCostumeInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "client/model/shop/NProductInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/CostumeRows.h"
#include "tests/support/DialogStack.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

namespace costumeslot {

// Checks one costume slot made from the real slot template against a single costume (5, family 3)
// and its product 8005. SellAs rewrites that product's sale state, limit and purchase count, and
// the tests then either redraw the slot with UpdateCostume or press Buy. The slot keeps the same
// costume row throughout, so each changed result comes from the product table, the shop inventory
// or the costume inventory. The shop inventory is a singleton, which is why TearDown empties it
// before the base fixture goes.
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
        product.m_SellingState = NSellingState::Selling;
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, {product},
                                  &NProductData::m_ProductIndex);
        m_Costumes = eng::SceneObject::Create("Costumes")->AddComponent<NCostumeInven>();
        m_Slot = NObjectTemplate::Find(NCostumeObjGui::kPath)->Instantiate()->GetComponent<NCostumeObjGui>();
        m_Slot->SetCostumeData(m_Data->m_CostumeDataMap.Share(5));
    }
    void TearDown() override {
        NShopInven::Instance().Clear();
        // The real-money product list is emptied by its own call, besides the Clear above.
        NShopInven::Instance().SetNetCashProductInfoList({});
        ClientTest::TearDown();
    }
    // The costume's product in that sale state, bought that often, with that limit.
    void SellAs(NSellingState state, int maxBuy, std::uint16_t bought) {
        // The row is copied by value because SetTableRows below replaces the table it sits in. The
        // copy keeps the id and the price of 1200 while state and limit change.
        NProductData product = *m_Data->FindProductData(8005);
        product.m_SellingState = state;
        product.m_maxBuy = maxBuy;
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, {product},
                                  &NProductData::m_ProductIndex);
        // SellAs runs once per case on one fixture, so the previous case's purchase record has to
        // go first. With bought at 0 no record is filed at all.
        NShopInven::Instance().Clear();
        if (bought > 0) {
            NetShopInfo info;
            info.ProductId = 8005;
            info.BuyCount = bought;
            NShopInven::Instance().m_ProductInstMap[static_cast<int>(info.ProductId)] = std::make_shared<NProductInstance>(info);
        }
    }
    NDataManager* m_Data = nullptr;
    NCostumeInven* m_Costumes = nullptr;
    NCostumeObjGui* m_Slot = nullptr;
};

TEST_F(CostumeSlotTest, MoreBuffsThanLinesFillEveryLine) {
    // The test means something only while the three buffs outnumber the lines, so a template with
    // another number of lines stops it here.
    ASSERT_EQ(m_Slot->m_TxBuffList.size(), 2u);
    for (const auto& line : m_Slot->m_TxBuffList) {
        // The marker text proves the redraw wrote to each line; lines that were blank from the
        // start would pass without it.
        line->SetText("old");
    }
    m_Slot->UpdateCostume();
    for (const auto& line : m_Slot->m_TxBuffList) {
        EXPECT_EQ(line->Text(), "") << "a buff without a row shows nothing";
    }
}

TEST_F(CostumeSlotTest, AnOwnedCostumeIsNotForSaleAgain) {
    // The unowned state is checked first, so the hidden button further down can be put down to
    // ownership alone.
    m_Slot->UpdateCostume();
    EXPECT_TRUE(m_Slot->m_btnBuy->ActiveSelf());
    EXPECT_EQ(m_Slot->m_PriceRuby->Text(), "1,200");
    EXPECT_FALSE(m_Slot->m_lbState->Owner().ActiveSelf());
    // The arguments are the family, 3, and then the costume, 5, matching the row made in SetUp.
    m_Costumes->SetCostumeData(3, 5);
    m_Slot->UpdateCostume();
    EXPECT_FALSE(m_Slot->m_btnBuy->ActiveSelf());
    EXPECT_TRUE(m_Slot->m_lbState->Owner().ActiveSelf());
}

TEST_F(CostumeSlotTest, TheShopsSaleStateDecidesTheBuyButtonAndTheStateLine) {
    struct Case {
        NSellingState state;
        int maxBuy;
        std::uint16_t bought;
        bool buy;
        const char* line;  // null: the state line is hidden
    };
    // A limit of 0 means no limit, so the first row can be bought. With a limit of 2, one purchase
    // leaves the button and two turn the line to sold out, although the state is still Selling.
    const Case cases[] = {
        {NSellingState::Selling, 0, 0, true, nullptr},
        {NSellingState::ApproachingSoldOut, 0, 0, true, nullptr},
        {NSellingState::Selling, 2, 1, true, nullptr},
        {NSellingState::Selling, 2, 2, false, "Sold out"},
        {NSellingState::SoldOut, 0, 0, false, "Sold out"},
        {NSellingState::None, 0, 0, false, "Sold out"},
        {NSellingState::Ready, 0, 0, false, "Coming soon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.state) + " bought " + std::to_string(c.bought));
        SellAs(c.state, c.maxBuy, c.bought);
        m_Slot->UpdateCostume();
        EXPECT_EQ(m_Slot->m_btnBuy->ActiveSelf(), c.buy);
        // Button and state line exclude each other: each case that can be bought hides the line,
        // and each other case shows one.
        EXPECT_EQ(m_Slot->m_lbState->Owner().ActiveSelf(), c.line != nullptr);
        if (c.line) {
            EXPECT_EQ(m_Slot->m_lbState->Text(), c.line);
        }
    }
}

TEST_F(CostumeSlotTest, BuyOpensTheCostumePurchaseDialogOrSaysWhyNot) {
    // The refusals and the purchase dialog open on a screen, which the tests above do without.
    MakeScreen<NManagerBase>();
    struct Case {
        NSellingState state;
        int maxBuy;
        std::uint16_t bought;
        const char* message;  // null: the purchase dialog opens
    };
    // The dialog's own case last: a closed dialog goes at the end of its close.
    const Case cases[] = {
        {NSellingState::Selling, 1, 1, "The limit is reached."},
        {NSellingState::SoldOut, 0, 0, "Sold out."},
        {NSellingState::Ready, 0, 0, "This is not on sale yet."},
        {NSellingState::Selling, 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.state) + " bought " + std::to_string(c.bought));
        SellAs(c.state, c.maxBuy, c.bought);
        // No UpdateCostume comes before the click, so the answer has to rest on the product's
        // state at that moment and not on what the slot last drew.
        m_Slot->OnClick_Buy();
        eng::testing::RunFrames(1);
        testsupport::ExpectRefusalOrPurchase(c.message, "NPurchaseV2GuiPreFab", 8005);
        // The price is read only in the case that expects the dialog, here 1200 rubies with a
        // thousands separator.
        if (NPanelProductPurchaseGui* dialog = NPanelProductPurchaseGui::sm_Instance.Get(); dialog && !c.message) {
            EXPECT_EQ(dialog->m_TxPrice->Text(), "Ruby 1,200");
        }
        // The extra frames let this case's closing finish before the next one opens its own box.
        eng::testing::RunFrames(2);
    }
}

}  // namespace costumeslot

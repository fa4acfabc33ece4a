// A shop product's purchase button: a costume set changes to its own screen, another product opens the
// purchase dialog, and a product that cannot be bought now says why.
#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/costumes/NCostumeSetManager.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "client/shop/screens/NProductTableGui.h"
#include "client/shop/screens/NShopProductGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/DialogStack.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

namespace shopproduct {

// Presses a product slot's purchase and contents buttons and checks where the press leads: a stage
// change, the purchase dialog, a message box, a contents table or nothing. Product() puts one row
// into the product table and binds a slot widget to it, so a test picks the outcome through the
// row's selling state and costume set and through the session's current stage. An opened dialog or
// message box is looked for after a frame has run, while the costume set's stage change is read
// straight after the click. The costume product id and the NShopInven singleton outlive a test, so
// both are put back after use.
class ShopProductTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen<NManagerBase>();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    }
    void TearDown() override {
        // The id is static: the 30 left by the costume set test would break the check for 0 in the
        // off-sale test.
        NCostumeSetManager::ProductID = 0;
        ClientTest::TearDown();
    }
    NShopProductGui* Product(int index, NSellingState state, std::vector<int> costumeSet) {
        NProductData row;
        row.m_ProductIndex = index;
        row.m_SellingState = state;
        row.m_JewelPrice = 100;
        row.m_CostumeSet = std::move(costumeSet);
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, {row},
                                  &NProductData::m_ProductIndex);
        auto* widget = eng::SceneObject::Create("Product")->AddComponent<NShopProductGui>();
        // The instance is assigned by hand instead of through a fill of the slot. The lookup by
        // index has to come after SetTableRows, which puts the row there.
        widget->m_ProductInst = std::make_shared<NProductInstance>(m_Data->FindProductData(index));
        return widget;
    }
    NDataManager* m_Data = nullptr;
};

TEST_F(ShopProductTest, ACostumeSetOpensItsScreenInsteadOfTheDialog) {
    NSession* session = NSession::sm_Session();
    ASSERT_NE(session, nullptr);
    Product(30, NSellingState::Selling, {21, 22})->OnClick_Purchase();
    EXPECT_EQ(NCostumeSetManager::ProductID, 30);
    // No frame runs before this check, so the stage change has to be requested within the click
    // itself.
    EXPECT_EQ(session->ToSceneStage(), NSceneStage::SceneStage_CostumeSet);
    EXPECT_EQ(NPanelProductPurchaseGui::sm_Instance.Get(), nullptr);
}

TEST_F(ShopProductTest, ASetOffSaleSaysSoAndStaysPut) {
    // The costume set is the same as in the test above and just the state differs, so the selling
    // state has to be checked before the set's screen is chosen; otherwise ProductID would become
    // 30.
    Product(30, NSellingState::Ready, {21, 22})->OnClick_Purchase();
    eng::testing::RunFrames(1);
    EXPECT_EQ(testsupport::OkBoxText(), "This is not on sale yet.");
    EXPECT_EQ(NCostumeSetManager::ProductID, 0);
}

TEST_F(ShopProductTest, AnotherProductOpensThePurchaseDialog) {
    // The guild's slots push the dialog by its path; the shop scenes push their managers' templates.
    NSession::sm_Session()->SetCurrentStage(NSceneStage::SceneStage_Guild);
    Product(8, NSellingState::Selling, {})->OnClick_Purchase();
    eng::testing::RunFrames(1);
    NPanelProductPurchaseGui* dialog = NPanelProductPurchaseGui::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Product()->ProductData()->m_ProductIndex, 8);
    // The 100 is the m_JewelPrice that Product() gives its rows.
    EXPECT_EQ(dialog->m_TxPrice->Text(), "Ruby 100");
}

TEST_F(ShopProductTest, AProductThatCannotBeBoughtSaysWhyAndOpensNothing) {
    // The dialog does open in the guild for a product on sale, so its absence below comes from the
    // product and not from the stage.
    NSession::sm_Session()->SetCurrentStage(NSceneStage::SceneStage_Guild);
    struct Case {
        NSellingState state;
        int bought;
        std::string message;
    };
    // With m_maxBuy at 3, a count of 3 reaches the limit in both on-sale states, while 0 leaves
    // room, so the first two messages come from the state alone. The None case expects empty text:
    // the click stays silent.
    const Case cases[] = {
        {NSellingState::Ready, 0, "This is not on sale yet."},
        {NSellingState::SoldOut, 0, "Sold out."},
        {NSellingState::Selling, 3, "The limit is reached."},
        {NSellingState::ApproachingSoldOut, 3, "The limit is reached."},
        {NSellingState::None, 0, ""},
    };
    for (const Case& c : cases) {
        NProductData row;
        row.m_ProductIndex = 8;
        row.m_SellingState = c.state;
        row.m_JewelPrice = 100;
        row.m_maxBuy = 3;
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, {row},
                                  &NProductData::m_ProductIndex);
        auto* widget = eng::SceneObject::Create("Product")->AddComponent<NShopProductGui>();
        widget->m_ProductInst = std::make_shared<NProductInstance>(m_Data->FindProductData(8));
        NetShopInfo held;
        held.ProductId = 8;
        held.BuyCount = static_cast<std::uint16_t>(c.bought);
        // The buy count must be in the catalogue before the click, which compares it with the
        // row's m_maxBuy.
        NShopInven::Instance().ApplyShopInfo({held}, {}, {});
        widget->OnClick_Purchase();
        eng::testing::RunFrames(1);
        EXPECT_EQ(testsupport::OkBoxText(), c.message) << static_cast<int>(c.state);
        EXPECT_EQ(NPanelProductPurchaseGui::sm_Instance.Get(), nullptr) << static_cast<int>(c.state);
        // A box left open would still be found by the next case, and the last case expects no text
        // at all. It is destroyed at once so that nothing of it remains when the loop goes on.
        if (NOkMessageBox::sm_OkMessageBox) {
            eng::World::DestroyImmediate(NOkMessageBox::sm_OkMessageBox.Get());
        }
    }
    // Product 8 is used by other tests too, and its count of 3 would make it unbuyable there. The
    // loop has no fatal assertion, so a failed expectation still reaches this line.
    NShopInven::Instance() = NShopInven();
}

TEST_F(ShopProductTest, TheContentsButtonFillsTheOpenTableOrOpensOne) {
    NShopProductGui* widget = Product(8, NSellingState::Selling, {});
    widget->OnClick_ShowList();
    NProductTableGui* table = NProductTableGui::sm_Instance.Get();
    ASSERT_NE(table, nullptr);
    eng::testing::RunFrames(1);
    Product(9, NSellingState::Selling, {})->OnClick_ShowList();
    EXPECT_EQ(NProductTableGui::sm_Instance.Get(), table) << "the open table is filled again";
    // The count catches a second table that did not take over sm_Instance, which the pointer
    // comparison alone would miss.
    EXPECT_EQ(eng::World::Get().FindObjectsOfType<NProductTableGui>(true).size(), 1u);
}

TEST_F(ShopProductTest, NoDialogOpensOutsideTheShopScenesAndTheGuild) {
    NSession::sm_Session()->SetCurrentStage(NSceneStage::SceneStage_Lobby);
    // This is the same product and state that opens the dialog in the guild, so the stage is what
    // makes the difference.
    Product(8, NSellingState::Selling, {})->OnClick_Purchase();
    eng::testing::RunFrames(1);
    EXPECT_EQ(NPanelProductPurchaseGui::sm_Instance.Get(), nullptr);
}

}  // namespace shopproduct

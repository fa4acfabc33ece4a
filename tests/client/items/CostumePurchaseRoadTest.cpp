// A costume set bought against the stand-in: the set screen asks which costumes the account owns, shows the
// final price of the missing ones, and its purchase goes through the shop's dialog to the stand-in, which
// charges that price; the answer files the costumes and the screen shows nothing left to buy.
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/costumes/NCostumeObjGui.h"
#include "client/items/costumes/NCostumeSetManager.h"
#include "client/items/costumes/NSceneCostumeSetRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NCostumeInven.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "testing/gameserver/CardGroups.h"
#include "testing/gameserver/ShopRules.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/CostumeRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

namespace costumeroad {

// Runs one purchase of a discounted set from the screen to the server and back. The fixture writes
// the same products, prices, discount and costume families twice, into the client's tables and
// into the server's shop rules, and the test holds only while both copies agree. Open wires a bare
// screen for the set named in a static id. The first queue run fetches the owned costumes, the
// second carries the purchase, and the last checks compare the price shown, the rubies on both
// sides and the costumes filed.
constexpr int kSet = 30;

// Costumes 11 (family 5), 12 and 13 (family 7) at 300 rubies each, set 30 of all three at 0.2 off, on both
// sides; the account has one hero of each family and owns costume 11.
class CostumePurchaseRoadTest : public modestest::ModeServerTest {
protected:
    void SetUp() override {
        ModeServerTest::SetUp();
        testsupport::SetCostumeRows(*m_Data, {{11, 5}, {12, 7}, {13, 7}});
        std::vector<NProductData> products;
        testing_gameserver::ShopRules rules;
        // Product 21 + n sells costume 11 + n, so n = 1 pairs product 22 with costume 12. The set
        // further down lists the product ids, not the costume ids.
        for (int n = 0; n < 3; ++n) {
            // The reference holds only until the next emplace_back, which may move the rows, so
            // each row is filled within its own pass.
            NProductData& single = products.emplace_back();
            single.m_ProductIndex = 21 + n;
            single.m_Costume = 11 + n;
            single.m_JewelPrice = 300;
            single.m_SellingState = NSellingState::Selling;
            testing_gameserver::ShopRules::Product& sold = rules.products[21 + n];
            sold.id = 21 + n;
            sold.wealth = WealthType::Ruby;
            sold.jewelPrice = 300;
            sold.selling = true;
            sold.costume = 11 + n;
        }
        NProductData& set = products.emplace_back();
        set.m_ProductIndex = kSet;
        set.m_CostumeSet = {21, 22, 23};
        set.m_SerialSale = 0.2f;
        set.m_JewelPrice = 900;
        set.m_SellingState = NSellingState::Selling;
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(products),
                                  &NProductData::m_ProductIndex);
        testing_gameserver::ShopRules::Product& sold = rules.products[kSet];
        sold.id = kSet;
        sold.wealth = WealthType::Ruby;
        sold.jewelPrice = 900;
        sold.selling = true;
        // This fraction has to equal the one in the client's row: the server charges from its own
        // rules, and the ruby checks fail once the two differ.
        sold.serialSale = 0.2f;
        sold.costumeSet = {21, 22, 23};
        rules.costumeGroups = {{11, 5}, {12, 7}, {13, 7}};
        // The rules are moved away here, so all products and families have to be entered before
        // this call.
        m_Server->SetShopRules(std::move(rules));
        std::vector<NCardData> cards(2);
        cards[0].m_CardIndex = 105;
        cards[0].m_CardGroup = 5;
        cards[1].m_CardIndex = 107;
        cards[1].m_CardGroup = 7;
        heroes::SetCardRows(*m_Data, std::move(cards));
        testing_gameserver::CardGroups groups;
        groups.Add(105, 5);
        groups.Add(107, 7);
        m_Server->SetCardGroups(groups);
        std::vector<NetCardInfo> heroes = {NetCardInfo(105u), NetCardInfo(107u)};
        // The sequence numbers are set before the list goes to the server and to the client's
        // troop, so both hold the same two heroes.
        heroes[0].card_seq = 1;
        heroes[1].card_seq = 2;
        m_Server->SetHeroes("mode", heroes);
        NCardTroopInven::TroopDic().PlacementCard(heroes);
        // Only the server hears of costume 11; the client's inventory learns of it from the list
        // that the screen asks for.
        m_Server->SetCostumes("mode", {{5, {11}}});
        m_Costumes = eng::SceneObject::Create("Costumes")->AddComponent<NCostumeInven>();
    }
    void TearDown() override {
        // The id is static and outlives the test, so it is put back to keep set 30 out of the next
        // one.
        NCostumeSetManager::ProductID = 0;
        ModeServerTest::TearDown();
    }

    NSceneCostumeSetRootGui* Open() {
        // Open passes the set to the screen through this static alone, so it is written before the
        // component exists and gets its first frame.
        NCostumeSetManager::ProductID = kSet;
        eng::SceneObject* root = eng::SceneObject::Create("SetRoot");
        auto* screen = root->AddComponent<NSceneCostumeSetRootGui>();
        screen->m_UIGrid = eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", root)->AddComponent<eng::GuiGrid>());
        screen->m_Prefab = NObjectTemplate::Find(NCostumeObjGui::kSetSlotPath);
        screen->m_lbFinalPriceRuby = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*root, "Final", 0.0f));
        screen->m_BuyButton =
            eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(*root, "Buy", 0.0f, 0.0f, screen, "OnClick_Purchase", "Buy"));
        // The frame runs after the wiring, so the screen's first update finds its grid, label and
        // button in place.
        eng::testing::RunFrames(1);
        return screen;
    }

    NCostumeInven* m_Costumes = nullptr;
};

TEST_F(CostumePurchaseRoadTest, ASetIsBoughtAtItsFinalPrice) {
    NSceneCostumeSetRootGui* screen = Open();
    ASSERT_TRUE(RunQueue());  // the costume list of both families
    // 900 listed, two missing: 720 after the discount, less the owned costume's 240.
    EXPECT_EQ(screen->m_lbFinalPriceRuby->Text(), "480");
    EXPECT_TRUE(screen->m_BuyButton->IsEnabled());

    screen->OnClick_Purchase();
    eng::testing::RunFrames(1);
    NPanelProductPurchaseGui* dialog = NPanelProductPurchaseGui::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_TxPrice->Text(), "Ruby 480");
    dialog->OnClick_Yes();
    ASSERT_TRUE(RunQueue());

    // The server's balance shows what was charged, the client's shows that the answer was applied;
    // neither check covers the other.
    EXPECT_EQ(m_Server->FindAccount("mode")->userInfo.ruby, kRuby - 480);
    EXPECT_EQ(m_User->Ruby(), kRuby - 480);
    EXPECT_TRUE(m_Costumes->ExistCostume(12));
    EXPECT_TRUE(m_Costumes->ExistCostume(13));
    EXPECT_EQ(screen->m_lbFinalPriceRuby->Text(), "0") << "the purchase answer redraws the set";
    EXPECT_FALSE(screen->m_BuyButton->IsEnabled());
}

}  // namespace costumeroad

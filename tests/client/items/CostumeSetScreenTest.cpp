// The costume set screen: the set's costume products once each in set order, the set's prices against the
// owned costumes, the selection previewing a costume with its group's hero card, and a set without costume
// products, and the set's purchase: its sale state and limit, the dialog's price and the heroes who can wear
// the costumes.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/costumes/NCostumeObjGui.h"
#include "client/items/costumes/NCostumeSetManager.h"
#include "client/items/costumes/NSceneCostumeSetRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NCostumeInven.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/CostumeRows.h"
#include "tests/support/DialogStack.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace costumeset {

NProductData Product(int id, int costume, int ruby) {
    NProductData row;
    row.m_ProductIndex = id;
    row.m_Costume = costume;
    row.m_JewelPrice = ruby;
    row.m_SellingState = NSellingState::Selling;
    return row;
}

// Costumes 11 (group 5), 12 and 13 (group 7) sold as products 1-3 (on sale) at 300 rubies; set 900 lists 1, 2, 3 and 2
// again with a 0.2 discount, set 901 lists nothing. The account owns costume 12.
class CostumeSetScreenTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        std::vector<NCostumeData> costumes;
        for (const auto& [index, group, product] : {std::tuple{11, 5, 1}, std::tuple{12, 7, 2}, std::tuple{13, 7, 3}}) {
            NCostumeData row;
            row.m_CostumeIndex = index;
            row.m_CardGroup = group;
            row.m_ProductId = product;
            costumes.push_back(row);
        }
        testsupport::SetTableRows(m_Data->m_CostumeDataLoad, m_Data->m_CostumeDataMap, std::move(costumes),
                                  &NCostumeData::m_CostumeIndex);
        std::vector<NProductData> products = {Product(1, 11, 300), Product(2, 12, 300), Product(3, 13, 300)};
        NProductData set;
        set.m_ProductIndex = 900;
        set.m_CostumeSet = {1, 2, 3, 2};
        set.m_SerialSale = 0.2f;
        products.push_back(set);
        set.m_ProductIndex = 901;
        set.m_CostumeSet = {};
        products.push_back(set);
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(products),
                                  &NProductData::m_ProductIndex);
        std::vector<NCardData> cards(2);
        // A group's number is no card index of it, as in the sample tables (group 1 is hero 1001).
        cards[0].m_CardIndex = 1005;
        cards[0].m_CardGroup = 5;
        cards[0].m_CardNameNsId = "Kaya";
        cards[1].m_CardIndex = 1007;
        cards[1].m_CardGroup = 7;
        cards[1].m_CardNameNsId = "Oren";
        heroes::SetCardRows(*m_Data, std::move(cards));
        m_Costumes = eng::SceneObject::Create("Costumes")->AddComponent<NCostumeInven>();
        m_Costumes->SetCostumeData(12u);
    }

    void TearDown() override {
        NShopInven::Instance().Clear();
        NShopInven::Instance().SetNetCashProductInfoList({});
        NCardTroopInven::Clear();
        ClientTest::TearDown();
    }

    // The set row 900 in that sale state with that limit, bought that often.
    void SellSetAs(NSellingState state, int maxBuy, std::uint16_t bought) {
        NProductData set = *m_Data->FindProductData(900);
        set.m_SellingState = state;
        set.m_maxBuy = maxBuy;
        std::vector<NProductData> rows;
        for (const auto& [index, row] : m_Data->m_ProductDataMap) {
            rows.push_back(index == 900 ? set : *row);
        }
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(rows),
                                  &NProductData::m_ProductIndex);
        NShopInven::Instance().Clear();
        if (bought > 0) {
            NetShopInfo info;
            info.ProductId = 900;
            info.BuyCount = bought;
            NShopInven::Instance().m_ProductInstMap[static_cast<int>(info.ProductId)] = std::make_shared<NProductInstance>(info);
        }
    }
    void JoinHero(std::uint32_t row, std::uint64_t seq) {
        NetCardInfo record;
        record.card_seq = seq;
        record.card_index = row;
        NCardTroopInven::TroopDic().TroopJoin(std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record)));
    }

    NSceneCostumeSetRootGui* Open(int product) {
        NCostumeSetManager::ProductID = product;
        eng::SceneObject* root = eng::SceneObject::Create("SetRoot");
        auto* screen = root->AddComponent<NSceneCostumeSetRootGui>();
        screen->m_UIGrid = eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", root)->AddComponent<eng::GuiGrid>());
        screen->m_Prefab = NObjectTemplate::Find(NCostumeObjGui::kPath);
        screen->m_SelectCostume = eng::Ref<NCostumeObjGui>(
            NObjectTemplate::Find(NCostumeObjGui::kPath)->Instantiate()->GetComponent<NCostumeObjGui>());
        screen->m_CardInfo = eng::Ref<NUpdateCardInstInfo>(
            eng::SceneObject::Create("Card", root)->AddComponent<NUpdateCardInstInfo>());
        screen->m_SaleObject = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Sale", root));
        screen->m_NoneSaleObject = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("NoSale", root));
        screen->m_lbCutPriceRuby = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*root, "Cut", 0.0f));
        screen->m_lbFinalPriceRuby = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*root, "Final", 0.0f));
        screen->m_lbExistDeductionPriceRuby.emplace_back(NMessageBoxSlots::AddLabel(*root, "Deduction", 0.0f));
        screen->m_lbPricePerUnitRuby.emplace_back(nullptr);
        eng::testing::RunFrames(1);
        return screen;
    }

    // The slots' costumes, the selected one starred.
    static std::vector<std::string> Slots(const NSceneCostumeSetRootGui& screen) {
        std::vector<std::string> out;
        for (const auto& held : screen.m_NCostumeObjGuis) {
            out.push_back(std::to_string(held->CostumeData()->m_CostumeIndex) + (held->IsSelected() ? "*" : ""));
        }
        return out;
    }

    NDataManager* m_Data = nullptr;
    NCostumeInven* m_Costumes = nullptr;
};

TEST_F(CostumeSetScreenTest, TheSetShowsItsCostumesOnceWithItsPricesAndTheFirstSelected) {
    NSceneCostumeSetRootGui* screen = Open(900);
    EXPECT_EQ(Slots(*screen), (std::vector<std::string>{"11*", "12", "13"}));
    ASSERT_TRUE(screen->m_CardInfo->Card_Data()) << "the hero card shows the costume's hero";
    EXPECT_EQ(screen->m_CardInfo->Card_Data()->m_CardIndex, 1005);
    // 900 listed, 720 after the discount (two missing), 240 taken off for the owned one, 480 to pay.
    EXPECT_EQ(screen->m_lbCutPriceRuby->Text(), "720");
    EXPECT_EQ(screen->m_lbExistDeductionPriceRuby[0]->Text(), "-240");
    EXPECT_EQ(screen->m_lbFinalPriceRuby->Text(), "480");
    EXPECT_TRUE(screen->m_SaleObject->ActiveSelf());
    EXPECT_FALSE(screen->m_NoneSaleObject->ActiveSelf());

    // A slot's tap selects its costume and switches the hero card to its group.
    screen->m_NCostumeObjGuis[2]->OnClick_SelectSet();
    EXPECT_EQ(Slots(*screen), (std::vector<std::string>{"11", "12", "13*"}));
    ASSERT_TRUE(screen->m_CardInfo->Card_Data());
    EXPECT_EQ(screen->m_CardInfo->Card_Data()->m_CardIndex, 1007);

    // Once every costume is owned nothing is left to pay and the discount does not apply.
    NCostumeObjGui* large = screen->m_SelectCostume.Get();
    ASSERT_TRUE(large->m_btnBuy->ActiveSelf()) << "the large costume is on sale before the purchase";
    m_Costumes->SetCostumeData(std::vector<std::uint32_t>{5, 7}, std::vector<std::uint32_t>{11, 12, 13});
    screen->UpdateGui();
    EXPECT_EQ(screen->m_lbFinalPriceRuby->Text(), "0");
    EXPECT_FALSE(screen->m_SaleObject->ActiveSelf());
    EXPECT_EQ(screen->m_SelectCostumeIndex, 2) << "a redraw keeps the selection";
    EXPECT_EQ(Slots(*screen), (std::vector<std::string>{"11", "12", "13*"})) << "and its mark";
    // The large slot reads owned like the small ones, with no Buy left.
    EXPECT_FALSE(large->m_btnBuy->ActiveSelf());
    EXPECT_TRUE(large->m_lbState->Owner().ActiveSelf());
    EXPECT_EQ(large->m_lbState->Text(), screen->m_NCostumeObjGuis[2]->m_lbState->Text());
}

TEST_F(CostumeSetScreenTest, ASetWithoutCostumeProductsSelectsNothing) {
    // The first position of an empty set had been read from an empty list.
    NSceneCostumeSetRootGui* screen = Open(901);
    EXPECT_TRUE(screen->m_NCostumeObjGuis.empty());
    EXPECT_EQ(screen->m_SelectCostumeIndex, 0);
    EXPECT_FALSE(screen->m_CardInfo->Card_Data());
}

TEST_F(CostumeSetScreenTest, ThePurchaseIsRefusedOffSaleAndAtTheLimit) {
    struct Case {
        NSellingState state;
        int maxBuy;
        std::uint16_t bought;
        bool cashLimit;       // the limit is the real-money record's, not the row's
        const char* message;  // null: the purchase dialog opens
    };
    m_Costumes->SetCardGroup(5);  // both groups known: the screen asks nothing
    // The dialog's own case last: a closed dialog goes at the end of its close.
    const Case cases[] = {
        {NSellingState::Selling, 1, 1, false, "The limit is reached."},
        {NSellingState::ApproachingSoldOut, 0, 1, true, "The limit is reached."},
        {NSellingState::Ready, 0, 0, false, "This is not on sale yet."},
        {NSellingState::SoldOut, 0, 0, false, "Sold out."},
        {NSellingState::None, 0, 0, false, ""},
        {NSellingState::Selling, 2, 1, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.state) + " bought " + std::to_string(c.bought));
        SellSetAs(c.state, c.maxBuy, c.bought);
        NShopInven::Instance().SetNetCashProductInfoList({});
        if (c.cashLimit) {
            NetCashProductInfo cash;
            cash.shop_index = 900;
            cash.sell_restrict = 1;
            cash.sell_restrict_cnt = 1;
            NShopInven::Instance().SetNetCashProductInfoList({cash});
        }
        NSceneCostumeSetRootGui* screen = Open(900);
        screen->OnClick_Purchase();
        eng::testing::RunFrames(1);
        testsupport::ExpectRefusalOrPurchase(c.message, "NPurchaseGuiPreFab", 900);
        eng::World::DestroyImmediate(&screen->Owner());
        eng::testing::RunFrames(2);
    }
}

TEST_F(CostumeSetScreenTest, TheDialogChargesTheFinalPriceOfTheSetBought) {
    SellSetAs(NSellingState::Selling, 0, 0);
    Open(900);
    // Another set's price was worked out last; the dialog must not show it.
    m_Costumes->ReprocessSetProductPrice(m_Data->FindProductData(901).get());
    ASSERT_EQ(NCostumeInven::Final_Price_Ruby(), 0);
    NSceneCostumeSetRootGui::sm_Instance->OnClick_Purchase();
    eng::testing::RunFrames(1);
    NPanelProductPurchaseGui* dialog = NPanelProductPurchaseGui::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_TxPrice->Text(), "Ruby 480");

    // Nobody can wear group 7's costumes yet: the purchase is refused, naming the hero.
    JoinHero(1005, 1);
    dialog->OnClick_Yes();
    eng::testing::RunFrames(1);
    EXPECT_EQ(testsupport::OkBoxText(), "You have no hero who can wear this costume.\n(Oren)");
    EXPECT_NE(NPanelProductPurchaseGui::sm_Instance.Get(), nullptr) << "the dialog stays open";
}

}  // namespace costumeset

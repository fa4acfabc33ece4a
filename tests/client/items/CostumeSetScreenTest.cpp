// The costume set screen: the set's costume products once each in set order, the set's prices against the
// owned costumes, the selection previewing a costume with its group's hero card, and a set without costume
// products.
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/items/costumes/NCostumeObjGui.h"
#include "client/items/costumes/NCostumeSetManager.h"
#include "client/items/costumes/NSceneCostumeSetRootGui.h"
#include "client/model/items/NCostumeInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/CostumeRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace costumeset {

NProductData Product(int id, int costume, int ruby) {
    NProductData row;
    row.m_ProductIndex = id;
    row.m_Costume = costume;
    row.m_JewelPrice = ruby;
    return row;
}

// Costumes 11 (group 5), 12 and 13 (group 7) sold as products 1-3 at 300 rubies; set 900 lists 1, 2, 3 and 2
// again with a 0.2 discount, set 901 lists nothing. The account owns costume 12.
class CostumeSetScreenTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        testsupport::SetCostumeRows(*m_Data, {{11, 5}, {12, 7}, {13, 7}});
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
        cards[0].m_CardIndex = 5;
        cards[1].m_CardIndex = 7;
        heroes::SetCardRows(*m_Data, std::move(cards));
        m_Costumes = eng::SceneObject::Create("Costumes")->AddComponent<NCostumeInven>();
        m_Costumes->SetCostumeData(12u);
    }

    NSceneCostumeSetRootGui* Open(int product) {
        NCostumeSetManager::ProductID = product;
        eng::SceneObject* root = eng::SceneObject::Create("SetRoot");
        auto* screen = root->AddComponent<NSceneCostumeSetRootGui>();
        screen->m_UIGrid = eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", root)->AddComponent<eng::GuiGrid>());
        screen->m_Prefab = NObjectTemplate::Find(NCostumeObjGui::kPath);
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
    EXPECT_EQ(screen->m_CardInfo->Card_Data()->m_CardIndex, 5);
    // 900 listed, 720 after the discount (two missing), 240 taken off for the owned one, 480 to pay.
    EXPECT_EQ(screen->m_lbCutPriceRuby->Text(), "720");
    EXPECT_EQ(screen->m_lbExistDeductionPriceRuby[0]->Text(), "-240");
    EXPECT_EQ(screen->m_lbFinalPriceRuby->Text(), "480");
    EXPECT_TRUE(screen->m_SaleObject->ActiveSelf());
    EXPECT_FALSE(screen->m_NoneSaleObject->ActiveSelf());

    // A slot's tap selects its costume and switches the hero card to its group.
    screen->m_NCostumeObjGuis[2]->OnClick_SelectSet();
    EXPECT_EQ(Slots(*screen), (std::vector<std::string>{"11", "12", "13*"}));
    EXPECT_EQ(screen->m_CardInfo->Card_Data()->m_CardIndex, 7);

    // Once every costume is owned nothing is left to pay and the discount does not apply.
    m_Costumes->SetCostumeData(std::vector<std::uint32_t>{5, 7}, std::vector<std::uint32_t>{11, 12, 13});
    screen->UpdateGui();
    EXPECT_EQ(screen->m_lbFinalPriceRuby->Text(), "0");
    EXPECT_FALSE(screen->m_SaleObject->ActiveSelf());
    EXPECT_EQ(screen->m_SelectCostumeIndex, 2) << "a redraw keeps the selection";
}

TEST_F(CostumeSetScreenTest, ASetWithoutCostumeProductsSelectsNothing) {
    // The first position of an empty set had been read from an empty list.
    NSceneCostumeSetRootGui* screen = Open(901);
    EXPECT_TRUE(screen->m_NCostumeObjGuis.empty());
    EXPECT_EQ(screen->m_SelectCostumeIndex, 0);
    EXPECT_FALSE(screen->m_CardInfo->Card_Data());
}

}  // namespace costumeset
